#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <optional>

// A zip file read with minizip: Quake III's pk3 files. Like PackFile, it reads the directory and the one
// file asked for, never more than LargestRead bytes of it, and refuses a damaged file with a sentence
// naming it: not a zip file, an entry that does not inflate or whose checksum does not match, an entry
// larger than a config can be.
class ZipFile
{
    Q_DECLARE_TR_FUNCTIONS(ZipFile)

public:
    static constexpr qint64 LargestRead = 4 * 1024 * 1024;

    // Reads the end of the central directory. Returns false and sets errorString() when the file
    // cannot be read or is not a zip file.
    bool open(const QString &path);
    QString path() const { return m_path; }
    qint64 count() const { return m_count; }

    // The name as the directory spells it, for the first entry of that name; nothing when there is
    // none. Quake III compares names whatever their letter case.
    std::optional<QString> find(const QString &name) const;
    // The bytes of the entry of that name, inflated and checked. Returns nothing and sets errorString()
    // when the entry cannot be read whole.
    std::optional<QByteArray> read(const QString &name);

    QString errorString() const { return m_error; }

private:
    QString m_path;
    qint64 m_count = 0;
    QString m_error;
};
