#include "games/GameKeyNames.h"

#include "games/GameProfile.h"

#include <array>

namespace {

// The named keys of each game's key table, in its order. Numbered runs (F1 to F12, JOY1 to JOY4, ...)
// are given by their stem and count.
struct NamedKeys
{
    std::initializer_list<const char *> before; // up to the function keys
    std::initializer_list<const char *> after;  // from the editing keys on
};

struct Run
{
    const char *stem;
    int count;
};

void addRun(QStringList &names, const Run &run)
{
    for (int i = 1; i <= run.count; ++i)
        names.append(QLatin1String(run.stem) + QString::number(i));
}

void addNames(QStringList &names, std::initializer_list<const char *> list)
{
    for (const char *name : list)
        names.append(QLatin1String(name));
}

constexpr std::initializer_list<const char *> Arrows = {"TAB",        "ENTER",   "ESCAPE",    "SPACE",
                                                        "BACKSPACE",  "UPARROW", "DOWNARROW", "LEFTARROW",
                                                        "RIGHTARROW", "ALT",     "CTRL",      "SHIFT"};
constexpr std::initializer_list<const char *> Editing = {"INS", "DEL", "PGDN", "PGUP", "HOME", "END"};
constexpr std::initializer_list<const char *> Keypad = {
    "KP_HOME", "KP_UPARROW", "KP_PGUP", "KP_LEFTARROW", "KP_5",     "KP_RIGHTARROW", "KP_END", "KP_DOWNARROW",
    "KP_PGDN", "KP_ENTER",   "KP_INS",  "KP_DEL",       "KP_SLASH", "KP_MINUS",      "KP_PLUS"};

QStringList quake1Names()
{
    // id's Quake and QuakeWorld share one table.
    QStringList names;
    addNames(names, Arrows);
    addRun(names, {"F", 12});
    addNames(names, Editing);
    addRun(names, {"MOUSE", 3});
    addRun(names, {"JOY", 4});
    addRun(names, {"AUX", 32});
    addNames(names, {"PAUSE", "MWHEELUP", "MWHEELDOWN", "SEMICOLON"});
    return names;
}

QStringList quake2Names()
{
    QStringList names;
    addNames(names, Arrows);
    addRun(names, {"F", 12});
    addNames(names, Editing);
    addRun(names, {"MOUSE", 3});
    addRun(names, {"JOY", 4});
    addRun(names, {"AUX", 32});
    addNames(names, Keypad);
    addNames(names, {"MWHEELUP", "MWHEELDOWN", "PAUSE", "SEMICOLON"});
    return names;
}

QStringList quake3Names()
{
    QStringList names;
    addNames(names, Arrows);
    addNames(names, {"COMMAND", "CAPSLOCK"});
    addRun(names, {"F", 12});
    addNames(names, Editing);
    addRun(names, {"MOUSE", 5});
    addNames(names, {"MWHEELUP", "MWHEELDOWN"});
    addRun(names, {"JOY", 32});
    addRun(names, {"AUX", 16});
    addNames(names, Keypad);
    addNames(names, {"KP_NUMLOCK", "KP_STAR", "KP_EQUALS", "PAUSE", "SEMICOLON"});
    return names;
}

const QStringList &namedKeys(KeyNameTable table)
{
    static const std::array<QStringList, KeyNameTableCount> tables = {
        {quake1Names(), quake2Names(), quake3Names()}};
    return tables.at(std::size_t(table));
}

// A key of a printable character other than the double quote, which no config line can hold unquoted
// or quoted. The semicolon's key has the name SEMICOLON, as a raw one ends a command.
bool isCharacterKey(QChar c)
{
    const char16_t u = c.unicode();
    return u > 32 && u < 127 && u != u'"';
}

// Quake 3 also takes any key by its number as "0x" and two hex digits, the way it writes keys it has
// no name for.
bool isHexName(QStringView name)
{
    if (name.size() != 4 || name[0] != u'0' || name[1].toLower() != u'x')
        return false;
    for (QChar c : name.mid(2)) {
        const char16_t u = c.toLower().unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f')))
            return false;
    }
    return true;
}

} // namespace

QString GameKeyNames::spelling(QStringView name, Game game)
{
    if (!isKnownGame(game) || name.isEmpty())
        return {};
    if (name.size() == 1) {
        const QChar c = name[0];
        if (c == u' ')
            return QStringLiteral("SPACE");
        if (c == u';')
            return QStringLiteral("SEMICOLON");
        if (isCharacterKey(c))
            return c.toLower();
        return {};
    }
    const GameProfile &profile = GameProfile::of(game);
    for (const QString &known : namedKeys(profile.keyNames)) {
        if (name.compare(known, Qt::CaseInsensitive) == 0)
            return known;
    }
    if (profile.hexKeyNames && isHexName(name))
        return name.toString().toLower();
    return {};
}

bool GameKeyNames::knows(QStringView name, Game game)
{
    return !spelling(name, game).isEmpty();
}

QStringList GameKeyNames::names(Game game)
{
    if (!isKnownGame(game))
        return {};
    QStringList names = namedKeys(GameProfile::of(game).keyNames);
    for (char16_t u = 33; u < 127; ++u) {
        const QChar c(u);
        if (isCharacterKey(c) && u != u';' && !c.isUpper())
            names.append(c);
    }
    return names;
}

bool GameKeyNames::isReserved(QStringView name, Game game)
{
    const QString key = spelling(name, game);
    if (key == QLatin1String("ESCAPE"))
        return true;
    const bool consoleKey = key == QLatin1String("`") || key == QLatin1String("~");
    return consoleKey && GameProfile::of(game).consoleKeyReserved;
}
