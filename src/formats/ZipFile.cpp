/*
 * Opens the zip file anew with minizip in each call. open checks only that the central directory
 * can be read, and counts its entries. find and read each locate an entry by its CP1252 bytes,
 * using minizip's case-insensitive comparison. read inflates into a buffer one byte larger than
 * the directory's size, so extra bytes, a failed inflate, a short entry or a failed close all end
 * in the one damage message kept in m_error.
 */
#include "formats/ZipFile.h"

#include "formats/Cp1252.h"

#include <QDir>
#include <QFile>

#include <unzip.h>
#ifdef Q_OS_WIN
#include <iowin32.h>
#include <string>
#endif

#include <memory>

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Lets unique_ptr close a minizip handle on every return path; a null handle is never passed to
// it.
struct ZipCloser
{
    void operator()(void *zip) const { unzClose(static_cast<unzFile>(zip)); }
};
using ZipHandle = std::unique_ptr<void, ZipCloser>;

// Opens the zip file, Unicode paths on Windows too.
ZipHandle openZip(const QString &path)
{
#ifdef Q_OS_WIN
    zlib_filefunc64_def functions;
    fill_win32_filefunc64W(&functions);
    const std::wstring wide = QDir::toNativeSeparators(path).toStdWString();
    return ZipHandle(unzOpen2_64(wide.c_str(), &functions));
#else
    // Elsewhere the path goes to minizip in the file system's 8-bit encoding.
    return ZipHandle(unzOpen64(QFile::encodeName(path).constData()));
#endif
}

// minizip's own comparison that ignores the letter case of A to Z.
constexpr int CaseInsensitive = 2;

} // namespace

bool ZipFile::open(const QString &path)
{
    // Reset first, so a failed open leaves count() at 0 and no earlier error behind.
    m_path = path;
    m_count = 0;
    m_error.clear();
    // Checked apart so a missing file gets its own reason, not the not-a-zip sentence.
    if (!QFile::exists(path)) {
        m_error = tr("%1 cannot be read: %2").arg(shown(path), tr("No such file"));
        return false;
    }
    const ZipHandle zip = openZip(path);
    unz_global_info64 info{};
    if (!zip || unzGetGlobalInfo64(zip.get(), &info) != UNZ_OK) {
        m_error = tr("%1 is not a zip file, or its directory is damaged.").arg(shown(path));
        return false;
    }
    m_count = qint64(info.number_entry);
    return true;
}

std::optional<QString> ZipFile::find(const QString &name) const
{
    const QByteArray wanted = Cp1252::encode(name);
    const ZipHandle zip = openZip(m_path);
    if (!zip || unzLocateFile(zip.get(), wanted.constData(), CaseInsensitive) != UNZ_OK)
        return std::nullopt;
    // The last byte is never written and stays zero, so the name ends even when minizip cuts it at
    // 255 bytes.
    char found[256] = {};
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip.get(), &info, found, sizeof found - 1, nullptr, 0, nullptr, 0) != UNZ_OK)
        return std::nullopt;
    return Cp1252::decode(found, qstrnlen(found, sizeof found));
}

std::optional<QByteArray> ZipFile::read(const QString &name)
{
    m_error.clear();
    const QByteArray wanted = Cp1252::encode(name);
    const ZipHandle zip = openZip(m_path);
    const auto damaged = [this, &name] {
        m_error = tr("%1 is damaged: %2 cannot be read from it.").arg(shown(m_path), name);
        return std::nullopt;
    };
    if (!zip || unzLocateFile(zip.get(), wanted.constData(), CaseInsensitive) != UNZ_OK)
        return damaged();
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return damaged();
    // Refused by the size the directory claims, before anything is allocated for it.
    if (info.uncompressed_size > quint64(LargestRead)) {
        m_error = tr("%1: %2 is too large for a config (%3 bytes).")
                      .arg(shown(m_path), name)
                      .arg(info.uncompressed_size);
        return std::nullopt;
    }
    if (unzOpenCurrentFile(zip.get()) != UNZ_OK)
        return damaged();
    // The directory's size is checked against what comes out: one byte more than it says is damage.
    QByteArray bytes(qsizetype(info.uncompressed_size) + 1, Qt::Uninitialized);
    qsizetype done = 0;
    // An entry listed as 10 bytes gets an 11-byte buffer: filling all 11 is damage, and stopping
    // at 9 fails the size check below.
    for (;;) {
        const int got = unzReadCurrentFile(zip.get(), bytes.data() + done, unsigned(bytes.size() - done));
        if (got < 0) {
            unzCloseCurrentFile(zip.get());
            return damaged();
        }
        if (got == 0)
            break;
        done += got;
        if (done == bytes.size()) {
            unzCloseCurrentFile(zip.get());
            return damaged();
        }
    }
    // Closing checks the CRC of what was read.
    if (unzCloseCurrentFile(zip.get()) != UNZ_OK || done != qsizetype(info.uncompressed_size))
        return damaged();
    bytes.truncate(done);
    return bytes;
}
