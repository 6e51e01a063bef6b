#include "formats/PackFile.h"

#include "formats/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace {

constexpr qint64 HeaderSize = 12;
constexpr qint64 NameSize = 56;

qint32 int32At(const char *bytes)
{
    return qFromLittleEndian<qint32>(bytes);
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

bool PackFile::fail(const QString &error)
{
    m_error = error;
    return false;
}

bool PackFile::open(const QString &path, int largestDirectory)
{
    m_path = path;
    m_entries.clear();
    m_error.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(tr("%1 cannot be read: %2").arg(shown(path), file.errorString()));
    m_fileSize = file.size();
    const QByteArray header = file.read(HeaderSize);
    if (header.size() < HeaderSize || !header.startsWith("PACK"))
        return fail(tr("%1 is not a pack file.").arg(shown(path)));
    const qint64 directoryStart = int32At(header.constData() + 4);
    const qint64 directorySize = int32At(header.constData() + 8);
    if (directoryStart < HeaderSize || directorySize < 0 || directorySize % EntrySize != 0 ||
        directoryStart + directorySize > m_fileSize)
        return fail(tr("%1 is damaged: its directory lies outside the file.").arg(shown(path)));
    const qint64 count = directorySize / EntrySize;
    if (largestDirectory > 0 && count > largestDirectory)
        return fail(tr("%1 holds %2 files, more than the game takes (%3).")
                        .arg(shown(path))
                        .arg(count)
                        .arg(largestDirectory));
    if (!file.seek(directoryStart))
        return fail(tr("%1 cannot be read: %2").arg(shown(path), file.errorString()));
    const QByteArray directory = file.read(directorySize);
    if (directory.size() != directorySize)
        return fail(tr("%1 cannot be read: %2").arg(shown(path), file.errorString()));
    m_entries.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        const char *entry = directory.constData() + i * EntrySize;
        const qsizetype nameLength = qstrnlen(entry, NameSize);
        m_entries.append({Cp1252::decode(entry, nameLength), int32At(entry + NameSize),
                          int32At(entry + NameSize + 4)});
    }
    return true;
}

std::optional<PackFile::Entry> PackFile::find(const QString &name, Qt::CaseSensitivity sensitivity) const
{
    for (const Entry &entry : m_entries) {
        if (entry.name.compare(name, sensitivity) == 0)
            return entry;
    }
    return std::nullopt;
}

std::optional<QByteArray> PackFile::read(const Entry &entry)
{
    m_error.clear();
    if (entry.offset < 0 || entry.size < 0 || entry.offset + entry.size > m_fileSize) {
        fail(tr("%1 is damaged: %2 lies outside the file.").arg(shown(m_path), entry.name));
        return std::nullopt;
    }
    if (entry.size > LargestRead) {
        fail(tr("%1: %2 is too large for a config (%3 bytes).").arg(shown(m_path), entry.name).arg(entry.size));
        return std::nullopt;
    }
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(entry.offset)) {
        fail(tr("%1 cannot be read: %2").arg(shown(m_path), file.errorString()));
        return std::nullopt;
    }
    QByteArray bytes = file.read(entry.size);
    if (bytes.size() != entry.size) {
        // The file changed under us since its directory was read.
        fail(tr("%1 is damaged: %2 lies outside the file.").arg(shown(m_path), entry.name));
        return std::nullopt;
    }
    return bytes;
}
