#pragma once

#include "app/ConfigItem.h"
#include "games/GameEngine.h"

#include <QSet>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

// Writes one item as the line that the game of a setup runs as that item and nothing more:
// "bind", "alias" and "//" lines; a Quake setting as "set name value", or as "name value" in Quake 1,
// which has no set command; a Quake setting whose name is a console command of the game (or an alias
// of the setup, in the games that have aliases) as that command with its arguments.
//
// The configuration goes between double quotes; a quote is closed at the end only when it is still
// open there, so a value such as `say "hi"` keeps its quotes paired and a trailing `// note` after a
// closed value stays a comment. No line lets a ";" or a quote of the item end the command early.
class GameLine
{
public:
    explicit GameLine(GameEngine game, QSet<QString> aliasNames = {});
    // The alias names (lower case) are found by findAliasNames, and only when a line first needs them:
    // most lines do not.
    GameLine(GameEngine game, std::function<QSet<QString>()> findAliasNames);

    QString line(const ConfigItem &item) const;
    // Most items are a plain word and a value without quotes or line breaks: their line is the lead
    // ("bind ", "set ", ...), the name, a space and the value between quotes. A comment without ";" or
    // line breaks is "//", its text, a space and the rest, unquoted. Nothing for other items.
    struct PlainLine
    {
        QStringView lead;
        QStringView name;
        QStringView value;
        bool quoted = true;

        qsizetype size() const { return lead.size() + name.size() + 1 + value.size() + (quoted ? 2 : 0); }
    };
    std::optional<PlainLine> plainLine(const ConfigItem &item) const;
    // The plain line of the item in the code page of the files (Cp1252), put at out, which has room for
    // PlainLineRoom bytes more than the item and its configuration have characters. Nothing where the
    // item has no plain line. Most items take one pass over each of their texts.
    static constexpr qsizetype PlainLineRoom = 9;
    struct EncodedLine
    {
        qsizetype bytes;
        qsizetype length; // in characters, as PlainLine::size()
    };
    std::optional<EncodedLine> encodePlainLine(const ConfigItem &item, char *out) const;
    // Whether the item's line had to be changed to keep it to its one command (a ";" outside quotes
    // gets a quote in front, a line break becomes a space, an open quote in a trailing note is closed
    // so that Quake II runs the line): such an item does not read back exactly.
    bool altersItem(const ConfigItem &item) const;

    // What keeps the line of an item out of a game file: a line longer than the game runs as one command
    // (Quake III runs the rest as a command of its own), or one that the game would not run as exactly
    // the item's one command (none for a comment). A nameless setting written as it stands runs what it
    // holds, as the player's own line did. Nothing when the game runs the line as the item.
    enum class Fault { TooLong, RunsOtherCommands };
    std::optional<Fault> fault(const ConfigItem &item, const QString &line) const;
    std::optional<Fault> fault(const ConfigItem &item) const { return fault(item, line(item)); }

    // The command a setting made in the program is written with (SettingCommand::Game): the game's own
    // form for a setting the player wants kept, or Bare where the name is a console command or an
    // alias, which is written as that command with its arguments.
    SettingCommand keptSettingCommand(const QString &name) const;
    // What a line of the command begins with: "seta " for seta, nothing for Game and Bare.
    static QStringView commandLead(SettingCommand command);

    // Whether a nameless Quake setting written as its configuration alone reads back as the same item:
    // one word without a ";" at its end that no rule of the reader takes for anything else.
    static bool readsBackBare(QStringView configuration);

private:
    // The plain line the item has if its texts hold none of the characters that keep a line from
    // being plain.
    std::optional<PlainLine> plainShape(const ConfigItem &item) const;
    // The line before it is made safe to run; nothing for a nameless setting written as it stands.
    std::optional<QString> rawLine(const ConfigItem &item) const;
    bool isCommand(const QString &name) const;
    // Whether the game runs no command at all from the line, which holds no line break and no NUL.
    bool runsNothing(const QString &line) const;
    // Whether text typed in the program holds what the game would not take literally outside quotes:
    // a ";", or in Quake II a "$", which expands a variable there.
    bool hasTypedSpecials(QStringView text) const;
    // What goes before the name of a variable made in the program: the command of the game's own form
    // for a setting the player wants kept ("seta " in Quake III, "set " in Quake II), or nothing for a
    // variable that id's Quake knows.
    QStringView setLead(const QString &name) const;
    QString commandLine(const ConfigItem &item) const;

    const QSet<QString> &aliasNames() const;

    GameEngine m_game;
    mutable QSet<QString> m_aliasNames; // lower case
    mutable std::function<QSet<QString>()> m_findAliasNames;
};
