#include "app/FileSync.h"

#include <QFile>
#include <QFileDevice>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

bool FileSync::data(QFileDevice &file)
{
    if (!file.isOpen() || !file.flush())
        return false;
    const int handle = file.handle();
#ifdef Q_OS_WIN
    // Qt opens files on Windows by their system handle, which it does not hand out: there the file's own
    // commit (QSaveFile flushes with FlushFileBuffers before its rename) puts the data on the disk. A file
    // opened through the C runtime is flushed here with its commit, which is FlushFileBuffers too.
    return handle < 0 || ::_commit(handle) == 0;
#elif defined(Q_OS_LINUX)
    return handle >= 0 && ::fdatasync(handle) == 0;
#else
    return handle >= 0 && ::fsync(handle) == 0;
#endif
}

bool FileSync::folder(const QString &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return true;
#else
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    // Some file systems cannot flush a folder on its own; their entries are not ours to make safer.
    const bool synced = ::fsync(handle) == 0 || errno == EINVAL || errno == ENOTSUP;
    ::close(handle);
    return synced;
#endif
}
