#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Pack files of Quake and Quake II made by the tests: a header, the files' bytes, then the directory.
struct PackFixture
{
    struct File
    {
        QByteArray name;
        QByteArray bytes;
    };
    static constexpr int EntrySizeBytes = 64;
    static QByteArray pack(const QList<File> &files);
    // A directory entry as it stands in the file: name, offset and size taken as given.
    static QByteArray entry(const QByteArray &name, qint32 offset, qint32 size);
    // A header with the directory's start and size taken as given.
    static QByteArray header(qint32 directoryStart, qint32 directorySize);
    // Writes the bytes to path, making its folder; false when that failed.
    static bool write(const QString &path, const QByteArray &bytes);
};

// Zip files (Quake III's pk3) made by the tests with minizip: each file stored or deflated.
struct ZipFixture
{
    struct File
    {
        QByteArray name;
        QByteArray bytes;
        bool deflated = true;
    };
    // Writes the zip file to path, making its folder; false when that failed.
    static bool write(const QString &path, const QList<File> &files);
};
