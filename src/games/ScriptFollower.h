#pragma once

#include "app/Game.h"
#include "games/ScriptState.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the game comes to when it runs a piece of script text: the commands and settings of its own that it
// runs, in order, and what goes wrong on the way.
struct ScriptRun
{
    struct Problem
    {
        enum Kind {
            // An alias or a vstr variable runs itself again with nothing changed: Quake and Quake III
            // hang, Quake II stops at its alias count. chain: what runs, from the first that comes back.
            Loop,
            // Quake II runs no more than 15 aliases in one go: the 16th is dropped with "ALIAS_LOOP_COUNT".
            AliasCount,
            // A name that is no command, alias or variable the game knows: "Unknown command".
            UnknownName,
            // vstr of a variable that holds nothing.
            UnsetVariable,
        };
        Kind kind;
        QString name;
        QStringList chain;

        friend bool operator==(const Problem &, const Problem &) = default;
    };

    // The game's own commands and settings, each as its words joined by spaces (a word with a space or a
    // ";" in it between quotes): "+attack", "fov 50", "say \"well done\"". Defining an alias, binding a
    // key, setting a variable the game does not have and calling an alias or vstr are the script's own
    // steps and stand here as what they come to.
    QStringList commands;
    QList<Problem> problems;
    // Whether the run was stopped: a loop, or more commands or aliases within aliases than are followed.
    bool cut = false;
    // Whether it runs itself again a frame later without end (a loop with wait in it): a repeating script.
    bool repeatsEachFrame = false;

    bool has(Problem::Kind kind) const;
};

// Follows script text through a setup's aliases and vstr variables to the game's own commands, as the game
// runs it: a command of the game first, then an alias (Quake, Quake II), then a variable; an alias or a
// variable run by vstr puts its text in place of the command; "alias", "bind" and "set" in a script change
// what later commands and key presses run. Text is split into commands and words as the game splits it
// (GameConsole).
class ScriptFollower
{
public:
    // How far a run is followed: commands in all, and aliases within aliases.
    static constexpr int MostCommands = 4096;
    static constexpr int MostNesting = 64;
    // How many presses of one key are followed to find where a toggle starts over.
    static constexpr int MostPresses = 8;

    explicit ScriptFollower(Game game);

    // Runs the text in the state, which the text's alias, bind and set commands change.
    ScriptRun run(const QString &text, ScriptState &state) const;

    // What a press of a key bound to binding runs when it is let go: in Quake and Quake II the binding with
    // its leading "+" made a "-", in Quake III each of its commands that begins with "+" so made, and
    // after the first of them its other commands once more. Nothing when a release runs nothing.
    std::optional<QString> releaseText(const QString &binding) const;

    // One press of a key and its release.
    struct KeyPress
    {
        ScriptRun press;
        std::optional<ScriptRun> release;
    };
    // The presses of a key from the state on, until the game holds what it held before an earlier press:
    // againFrom is that press (0: the first, for a key that does the same each time, or a toggle that
    // starts over), or -1 when it did not come back within MostPresses or a press was cut. Empty for a key
    // bound to nothing.
    struct KeyPresses
    {
        QList<KeyPress> presses;
        int againFrom = -1;
    };
    KeyPresses presses(const QString &key, const ScriptState &state) const;

    // Whether the game runs name as a command of its own (letter case does not count).
    bool isCommand(const QString &name) const;

private:
    struct Context;
    void runText(const QString &text, Context &context) const;
    void runCommand(const QStringList &words, Context &context) const;
    void enter(const QString &what, const QString &text, Context &context) const;

    Game m_game;
    bool m_hasAlias;
    bool m_setTakesOneValue;
    bool m_hasVstr;
    bool m_releasesEachCommand;
    int m_aliasCount;
};
