#pragma once

#include "app/Game.h"
#include <QString>
#include <QStringList>

// The "sets" file beside the program: the known Quake setting names, one entry a line, each a name
// that may be followed by a space and a remark or a sample value. After the English entry a line may hold
// the remark in other languages, each in a column of its own after a tab: the language, a colon, a space
// and the text ("<tab>de: Sichtfeld in Grad").
class SetsFile
{
public:
    static constexpr const char *FileName = "sets";

    struct Result
    {
        QStringList entries;   // every line in file order, empty ones too, nothing trimmed or sorted
        bool complete = false; // false when the file was missing or reading stopped on a failure
    };

    // Reads the file named "sets" in the folder, each entry with its remark in the language ("de"), where
    // the line has one in it, and in English otherwise. What was read before a failure stays in the
    // entries.
    static Result read(const QString &folder, const QString &language = QString());
    // The entry a line of the file gives: the English entry, with its remark in the language where the
    // line has one; the games' tag stays at its end.
    static QString entryIn(const QString &line, const QString &language);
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
