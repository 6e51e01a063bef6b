#pragma once

#include "app/Game.h"
#include <QString>
#include <QStringList>

// The "sets" file beside the program: the known Quake setting names, one entry a line, each a name
// that may be followed by a space and a remark or a sample value.
class SetsFile
{
public:
    static constexpr const char *FileName = "sets";

    struct Result
    {
        QStringList entries;   // every line in file order, empty ones too, nothing trimmed or sorted
        bool complete = false; // false when the file was missing or reading stopped on a failure
    };

    // Reads the file named "sets" in the folder. What was read before a failure stays in the entries.
    static Result read(const QString &folder);
    // The setting name of an entry: its text up to the first space, or the whole entry without one.
    static QString settingName(const QString &entry);
    // What an entry says about its setting: the text after the name, without the games' tag at its end.
    static QString description(const QString &entry);
    // Whether the entry's setting belongs to the game of that version. An entry may end in a tag of the
    // games that have the setting, such as "[Q1 QW Q2]" (QW, QuakeWorld, counts as Quake 1); an entry
    // without a tag is taken to belong to every game.
    static bool isForGame(const QString &entry, Game game);
    // Whether the entry names the games its setting belongs to.
    static bool hasGameTag(const QString &entry);
};
