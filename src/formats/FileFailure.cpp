#include "formats/FileFailure.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

FailureKind openFailureKind(const QFileDevice &file, const QString &path)
{
    const QFileInfo info(path);
    if (file.error() == QFileDevice::PermissionsError)
        return FailureKind::PermissionDenied;
    if (info.isDir())
        return FailureKind::FileAccess;
    if (!info.absoluteDir().exists())
        return FailureKind::PathNotFound;
    if (!info.exists() && !(file.openMode() & QIODevice::WriteOnly))
        return FailureKind::FileNotFound;
    return FailureKind::FileAccess;
}
