/*
 * Reads a pack file's header and directory once, and later single files by their entries. open()
 * checks the header and that the directory lies within the file before keeping the directory's raw
 * bytes; entry() and find() read names, places and sizes out of those bytes only when asked, and
 * read() opens the file anew at the path open() kept and checks an entry against the size open()
 * saw. Every failure sets m_error through fail().
 */
#include "formats/PackFile.h"

#include "formats/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace {

// Four bytes PACK and two 32-bit values: where the directory starts and how many bytes it takes.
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

// Returns false so that open() can end with return fail(...).
bool PackFile::fail(const QString &error)
{
    m_error = error;
    return false;
}

bool PackFile::open(const QString &path, int largestDirectory)
{
    // Reset first, so after a failed open count() is 0 and nothing of an earlier pack remains.
    m_path = path;
    m_directory.clear();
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
    // Both values come from 32-bit fields, so their sum in qint64 cannot overflow. A directory of
    // 128 bytes gives two entries; one of 100 is refused as no whole number of entries.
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
    m_directory = directory;
    return true;
}

PackFile::Entry PackFile::entry(qsizetype index) const
{
    // index must lie in 0 to count() - 1. qstrnlen stops at 56, so a name that fills its field
    // without a NUL takes all 56 bytes.
    const char *raw = m_directory.constData() + index * EntrySize;
    return {Cp1252::decode(raw, qstrnlen(raw, NameSize)), int32At(raw + NameSize), int32At(raw + NameSize + 4)};
}

std::optional<PackFile::Entry> PackFile::find(const QString &name, Qt::CaseSensitivity sensitivity) const
{
    // The games compare the bytes of the names, folding only the letters A to Z where they fold case.
    const QByteArray wanted = Cp1252::encode(name);
    // A name of 56 bytes or more leaves no room for its NUL, and one with a NUL inside could never
    // match, so neither is searched for.
    if (wanted.size() >= NameSize || wanted.contains('\0'))
        return std::nullopt;
    // Comparing the NUL too keeps a prefix from matching: autoexec.cfg compares 13 bytes and so
    // differs from autoexec.cfg.bak at its last one.
    const qsizetype length = wanted.size() + 1; // with the NUL that ends a name
    for (qsizetype i = 0, n = count(); i < n; ++i) {
        const char *raw = m_directory.constData() + i * EntrySize;
        const bool same = sensitivity == Qt::CaseSensitive ? qstrncmp(raw, wanted.constData(), length) == 0
                                                           : qstrnicmp(raw, wanted.constData(), length) == 0;
        if (same)
            return entry(i);
    }
    return std::nullopt;
}

std::optional<QByteArray> PackFile::read(const Entry &entry)
{
    m_error.clear();
    // m_fileSize is the size open() saw; a file that shrank since is caught by the short read
    // below.
    if (entry.offset < 0 || entry.size < 0 || entry.offset + entry.size > m_fileSize) {
        fail(tr("%1 is damaged: %2 lies outside the file.").arg(shown(m_path), entry.name));
        return std::nullopt;
    }
    if (entry.size > LargestRead) {
        fail(tr("%1: %2 is too large for a config (%3 bytes).").arg(shown(m_path), entry.name).arg(entry.size));
        return std::nullopt;
    }
    // Opened anew for each read, from the path open() kept.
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
