#include "games/GameCommands.h"

#include "games/GameProfile.h"
#include "games/GameVariables.h"

#include <algorithm>
#include <array>
#include <map>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Longer names are no command of any game.
constexpr qsizetype LongestName = 40;

// The name in lower case into buffer; false when it can be no command (too long, not ASCII).
bool lowered(QStringView name, char (&buffer)[LongestName], qsizetype &length)
{
    if (name.isEmpty() || name.size() > LongestName)
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t u = name[i].unicode();
        if (u >= 0x80)
            return false;
        buffer[i] = char(u >= u'A' && u <= u'Z' ? u + (u'a' - u'A') : u);
    }
    length = name.size();
    return true;
}

using Table = std::vector<std::string>;

Table build(NameList commands, NameList familyCommands, NameList held)
{
    Table table;
    std::vector<const char *> names(commands.begin(), commands.end());
    names.insert(names.end(), familyCommands.begin(), familyCommands.end());
    for (const char *name : names) {
        std::string lower(name);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        table.push_back(lower);
    }
    for (const char *name : held) {
        table.push_back(std::string("+") + name);
        table.push_back(std::string("-") + name);
    }
    std::sort(table.begin(), table.end());
    table.erase(std::unique(table.begin(), table.end()), table.end());
    return table;
}

// The table of each game in each of its families of engines, made once.
const std::map<const EngineFamily *, Table> &tables()
{
    static const std::map<const EngineFamily *, Table> all = [] {
        std::map<const EngineFamily *, Table> result;
        for (const GameProfile *profile : GameProfile::all()) {
            for (const EngineFamily *family : profile->families)
                result[family] = build(profile->commands, family->commands, profile->heldCommands);
        }
        return result;
    }();
    return all;
}

const Table *tableOf(GameEngine game)
{
    if (!isKnownGame(game.game()))
        return nullptr;
    const auto found = tables().find(&game.family());
    return found == tables().end() ? nullptr : &found->second;
}

} // namespace

bool GameCommands::isCommand(QStringView name, GameEngine game)
{
    char buffer[LongestName];
    qsizetype length = 0;
    const Table *table = tableOf(game);
    if (!table || !lowered(name, buffer, length))
        return false;
    return std::binary_search(table->begin(), table->end(), std::string_view(buffer, std::size_t(length)));
}

bool GameCommands::isCommandOfAnyGame(QStringView name)
{
    // The games in their own engines: what the reader takes for a command does not hang on an option.
    for (const Game game : Games) {
        if (isCommand(name, game))
            return true;
    }
    return false;
}

SettingCommand GameCommands::keptSettingCommand(QStringView name, GameEngine game)
{
    const ConsoleTraits &console = game.console();
    if (console.hasSeta)
        return SettingCommand::Seta;
    if (console.hasSet)
        return SettingCommand::Set;
    // id's Quake has no set command: a variable it knows is set by its bare name. A variable the player
    // makes up needs the set of the QuakeWorld engines, which id's Quake refuses either way.
    return GameVariables::isVariable(name, game.game()) ? SettingCommand::Bare : SettingCommand::Set;
}

QStringList GameCommands::names(GameEngine game)
{
    QStringList result;
    if (const Table *table = tableOf(game)) {
        for (const std::string &name : *table)
            result.append(QString::fromLatin1(name.data(), qsizetype(name.size())));
    }
    return result;
}
