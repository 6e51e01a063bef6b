#include "support/PackFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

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
