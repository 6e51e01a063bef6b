/*
 * Writes a file over its own bytes when its folder takes no new file beside it. applies() and
 * confirm() decide whether to go that way; then open() keeps the old contents and write() puts the
 * new ones in through put(), or on failure puts the old ones back through the same put(). A failed
 * write leaves the file open with the first open's contents kept, so write() can be called again
 * without another open().
 */
#include "formats/InPlaceWrite.h"

#include "app/UserInteraction.h"
#include "formats/FileFailure.h"

#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

bool InPlaceWrite::applies(const QString &path)
{
    const QFileInfo link(path);
    // The file a link points to is the one written, in the folder it stands in.
    const QFileInfo file(link.isSymLink() ? link.canonicalFilePath() : link.absoluteFilePath());
    const QFileInfo folder(file.absolutePath());
    // A writable folder is left out, as a safe save can be made there instead.
    return file.isFile() && file.isReadable() && file.isWritable() && folder.isDir() && !folder.isWritable();
}

bool InPlaceWrite::confirm(UserInteraction &interaction, const QString &path)
{
    return interaction.message(
               tr("Writing %1").arg(QFileInfo(path).fileName()),
               tr("The folder does not allow a safe save of %1. Write over the file itself? If "
                  "the write fails, the file can be lost.")
                   .arg(path),
               MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes;
}

InPlaceWrite::InPlaceWrite(const QString &path) : m_path(path), m_file(path) {}

StepFailure InPlaceWrite::open()
{
    // Already open after a failed write: the contents kept by the first open stay, not the
    // half-written ones.
    if (m_file.isOpen())
        return std::nullopt;
    // Unbuffered, so that every write reaches the file at once and a failure shows where it happens.
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return openFailureKind(m_path, FileUse::WritingInPlace);
    m_old = m_file.readAll();
    // A read that came up short would leave too little to write back, so the write is not begun.
    if (m_file.error() != QFileDevice::NoError || m_old.size() != m_file.size()) {
        m_file.close();
        m_old.clear();
        return FailureKind::DeviceIO;
    }
    return std::nullopt;
}

StepFailure InPlaceWrite::write(const QByteArray &bytes)
{
    m_note.clear();
    if (!m_file.isOpen())
        return FailureKind::FileNotOpen;
    const StepFailure failure = put(bytes);
    if (!failure) {
        m_file.close();
        return std::nullopt;
    }
    // The failed write's error is cleared so that the write back is judged on its own.
    m_file.unsetError();
    const StepFailure restore = put(m_old);
    if (!restore) {
        m_note = tr("The file was restored as it was before.");
    } else {
        const FailureInfo info = failureInfo(*restore);
        m_note = tr("The file could not be restored (error %1: %2): it may be damaged.")
                     .arg(info.number)
                     .arg(info.description);
    }
    m_file.unsetError();
    // The failure returned is the write's, whatever became of the write back; the file stays open.
    return failure;
}

StepFailure InPlaceWrite::put(const QByteArray &bytes)
{
    if (!m_file.seek(0))
        return FailureKind::DeviceIO;
    const qint64 written = m_file.write(bytes);
    // The count of bytes not written: for 1000 bytes of which write() gave -1, max turns -1 into 0
    // and all 1000 are reported.
    if (written != bytes.size())
        return writeFailureKind(m_file, m_path, bytes.size() - std::max<qint64>(written, 0));
    if (m_file.size() != bytes.size() && !m_file.resize(bytes.size()))
        return FailureKind::DeviceIO;
#ifdef Q_OS_UNIX
    // A disk that takes the data only on its way to the device (a network share) fails here.
    if (::fsync(m_file.handle()) != 0)
        return writeFailureKind(m_file, m_path, 0);
#endif
    return std::nullopt;
}
