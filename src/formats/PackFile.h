#pragma once

#include <QCoreApplication>
#include <QByteArray>
#include <QString>

#include <optional>

// A pack file of Quake and Quake II (pak0.pak, ...): a header ("PACK", where the directory starts and
// how many bytes it takes), the files' bytes, and the directory of 64-byte entries (a name of up to 56
// bytes ended by a NUL, where the file starts and its size, little-endian). Pack files can be hundreds
// of MB: open() reads the header and the directory alone, read() the one file asked for.
//
// A damaged file is refused, never trusted: a directory or an entry that reaches outside the file, a
// negative place or size, more entries than the game takes.
class PackFile
{
    Q_DECLARE_TR_FUNCTIONS(PackFile)

public:
    struct Entry
    {
        QString name;
        qint64 offset = 0;
        qint64 size = 0;
    };

    // The size of a directory entry, and the most bytes read() takes for one file: far more than any
    // config a game runs, far less than a pack's largest files.
    static constexpr qint64 EntrySize = 64;
    static constexpr qint64 LargestRead = 4 * 1024 * 1024;

    // Reads the header and the directory of the file at path. largestDirectory is the most entries the
    // game takes (0: no limit). Returns false and sets errorString() when the file cannot be read or is
    // not a whole pack file.
    bool open(const QString &path, int largestDirectory = 0);

    QString path() const { return m_path; }
    // The entries of the directory, in its order; each is taken apart when asked for, as a pack holds
    // thousands of which a start-up needs two or three.
    qsizetype count() const { return m_directory.size() / EntrySize; }
    Entry entry(qsizetype index) const;
    // The entry of that name, the first in the directory as the games take it; nothing when none.
    std::optional<Entry> find(const QString &name, Qt::CaseSensitivity sensitivity) const;
    // The bytes of the entry. Returns nothing and sets errorString() when the entry reaches outside the
    // file, is larger than LargestRead, or the file cannot be read.
    std::optional<QByteArray> read(const Entry &entry);

    QString errorString() const { return m_error; }

private:
    bool fail(const QString &error);

    QString m_path;
    qint64 m_fileSize = 0;
    QByteArray m_directory;
    QString m_error;
};
