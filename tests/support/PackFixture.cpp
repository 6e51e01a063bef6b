/*
 * Builds pack and zip files for the tests. entry and header write a pack's parts exactly as given,
 * so tests can make broken ones too; pack joins them into a well-formed file.
 */
#include "support/PackFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <zip.h>

namespace {

void appendInt32(QByteArray &out, qint32 value)
{
    char bytes[4];
    qToLittleEndian<qint32>(value, bytes);
    out.append(bytes, 4);
}

} // namespace

QByteArray PackFixture::header(qint32 directoryStart, qint32 directorySize)
{
    QByteArray out("PACK");
    appendInt32(out, directoryStart);
    appendInt32(out, directorySize);
    return out;
}

QByteArray PackFixture::entry(const QByteArray &name, qint32 offset, qint32 size)
{
    // The name is cut or padded with NULs to 56 bytes, and the two 32-bit numbers bring each entry
    // to 64 bytes.
    QByteArray out = name.left(56);
    out.append(56 - out.size(), '\0');
    appendInt32(out, offset);
    appendInt32(out, size);
    return out;
}

QByteArray PackFixture::pack(const QList<File> &files)
{
    QByteArray body;
    QByteArray directory;
    for (const File &file : files) {
        // Offsets count from the file's start, past the 12-byte header; files of 3 and 5 bytes get
        // offsets 12 and 15, and the directory starts at 20.
        directory += entry(file.name, qint32(12 + body.size()), qint32(file.bytes.size()));
        body += file.bytes;
    }
    return header(qint32(12 + body.size()), qint32(directory.size())) + body + directory;
}

bool PackFixture::write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool ZipFixture::write(const QString &path, const QList<File> &files)
{
    QDir().mkpath(QFileInfo(path).path());
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    for (const File &file : files) {
        zip_fileinfo info{};
        // A method of 0 stores the bytes as they are; after a failure the && skips opening or
        // writing any later file.
        ok = ok &&
             zipOpenNewFileInZip64(zip, file.name.constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                   file.deflated ? Z_DEFLATED : 0, file.deflated ? Z_DEFAULT_COMPRESSION : 0,
                                   0) == ZIP_OK &&
             zipWriteInFileInZip(zip, file.bytes.constData(), unsigned(file.bytes.size())) == ZIP_OK &&
             zipCloseFileInZip(zip) == ZIP_OK;
    }
    // The zip is closed even when a file failed, and the result is false if either went wrong.
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}
