#include "formats/FileFailure.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QSaveFile>

FailureKind openFailureKind(const QFileDevice &file, const QString &path)
{
    const QFileInfo info(path);
    if (file.error() == QFileDevice::PermissionsError)
        return FailureKind::PermissionDenied;
    if (info.isDir())
        return FailureKind::FileAccess;
    if (!info.absoluteDir().exists())
        return FailureKind::PathNotFound;
    // A save that could not begin tells neither why nor that it was writing: a folder or a file the
    // player may not write is a refused permission, not a missing file.
    const bool writing = qobject_cast<const QSaveFile *>(&file) || (file.openMode() & QIODevice::WriteOnly);
    if (writing && (!QFileInfo(info.absolutePath()).isWritable() || (info.exists() && !info.isWritable())))
        return FailureKind::PermissionDenied;
    if (!info.exists() && !(file.openMode() & QIODevice::WriteOnly))
        return FailureKind::FileNotFound;
    return FailureKind::FileAccess;
}
