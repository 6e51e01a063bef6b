#include "games/GameVariables.h"

#include "games/GameProfile.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

namespace {

// The tables are sorted: a name is found by a binary search.
bool contains(NameList table, std::string_view name)
{
    return std::binary_search(table.begin(), table.end(), name,
                              [](std::string_view a, std::string_view b) { return a < b; });
}

QStringList list(NameList table)
{
    QStringList result;
    result.reserve(qsizetype(table.size()));
    for (const char *name : table)
        result.append(QString::fromLatin1(name));
    return result;
}

// The name in lower case; empty when it can be no variable (too long, not ASCII).
std::string lowered(QStringView name)
{
    std::string result;
    if (name.size() > 64)
        return result;
    result.reserve(std::size_t(name.size()));
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return {};
        result.push_back(char(u >= u'A' && u <= u'Z' ? u + (u'a' - u'A') : u));
    }
    return result;
}

} // namespace

bool GameVariables::isVariable(QStringView name, Game game)
{
    const std::string lower = lowered(name);
    return !lower.empty() && contains(GameProfile::of(game).variables, lower);
}

QStringList GameVariables::names(Game game)
{
    return list(GameProfile::of(game).variables);
}
