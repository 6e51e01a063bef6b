#include "formats/FileFailure.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace {

// The nearest folder of path that is there to see, path itself included; empty when none is.
QFileInfo nearestExistingFolder(const QString &path)
{
    QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (;;) {
        const QFileInfo info(folder);
        if (info.exists())
            return info;
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            return QFileInfo();
        folder = parent;
    }
}

bool diskFull(const QString &folder, qint64 needed)
{
    const QStorageInfo storage(folder);
    return storage.isValid() && storage.bytesAvailable() < std::max<qint64>(needed, 1);
}

} // namespace

FailureKind openFailureKind(const QString &path, FileUse use)
{
    const QFileInfo info(path);
    if (info.isDir())
        return FailureKind::FileAccess;
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir()) {
        // A folder that cannot be seen may be there all the same, behind one the player may not enter.
        const QFileInfo seen = nearestExistingFolder(folder.absoluteFilePath());
        if (seen.isDir() && !seen.isExecutable())
            return FailureKind::PermissionDenied;
        return FailureKind::PathNotFound;
    }
    if (!folder.isExecutable())
        return FailureKind::PermissionDenied;
    if (use == FileUse::Reading) {
        if (!info.exists())
            return FailureKind::FileNotFound;
        return info.isReadable() ? FailureKind::FileAccess : FailureKind::PermissionDenied;
    }
    if (info.exists() && !info.isWritable())
        return FailureKind::PermissionDenied;
    if (use == FileUse::WritingInPlace) {
        if (!info.exists())
            return FailureKind::FileNotFound;
        // The old contents are read first, to be written back if the write fails.
        return info.isReadable() ? FailureKind::FileAccess : FailureKind::PermissionDenied;
    }
    // A safe save makes a new file in the folder.
    if (!folder.isWritable())
        return FailureKind::PermissionDenied;
    if (diskFull(folder.absoluteFilePath(), 0))
        return FailureKind::DiskFull;
    return FailureKind::FileAccess;
}

FailureKind writeFailureKind(const QFileDevice &file, const QString &path, qint64 unwritten)
{
    // Qt tells a full disk apart only when nothing at all could be written: the free space tells the rest.
    if (file.error() == QFileDevice::ResourceError || diskFull(QFileInfo(path).absolutePath(), unwritten))
        return FailureKind::DiskFull;
    return FailureKind::DeviceIO;
}
