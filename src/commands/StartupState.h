#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What a game holds once it has run its start-up files: every key binding, variable and alias, each with
// the file and line that set it last and what that replaced. StartupRun works it out.
struct StartupState
{
    // Where a value came from.
    struct Source
    {
        // How the player reads the file ("baseq2/pak0.pak: default.cfg", "ctf/autoexec.cfg").
        QString file;
        int line = 0;
        // Run from the setup's own autoexec.cfg in the configuration folder, or a file it runs.
        bool bySetup = false;
        // Run from the config the game writes at quit.
        bool writtenByGame = false;

        friend bool operator==(const Source &, const Source &) = default;
    };
    struct Value
    {
        QString value;
        Source source;

        friend bool operator==(const Value &, const Value &) = default;
    };
    struct Entry
    {
        // The key as the game writes it, the variable or alias as its winning line names it.
        QString name;
        Value current;
        // The value it overrode; none when nothing held it before.
        std::optional<Value> replaced;

        // The setup sets it at start over a different value the game wrote at quit: a change made in
        // the game's menu lasts only until the next start.
        bool setupOverridesGame() const
        {
            return current.source.bySetup && replaced && replaced->source.writtenByGame &&
                   replaced->value != current.value;
        }
    };
    // A file of the start-up, in the order the game ran it.
    struct FileRun
    {
        QString name;
        // Where it was found, or empty when the game finds no such file.
        QString file;
    };

    QList<Entry> keys;
    QList<Entry> variables;
    QList<Entry> aliases;
    QList<FileRun> filesRun;
    // What could not be read, each a sentence naming the file; the rest is shown all the same.
    QStringList problems;
};
