#pragma once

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
};
