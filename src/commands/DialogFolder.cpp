/*
 * Returns the setup folder when it is a writable directory other than the program's folder.
 * Otherwise it returns the documents folder, in native form with a trailing separator.
 */
#include "commands/DialogFolder.h"

#include "app/PathHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString DialogFolder::forSetupFolder(const QString &folder)
{
    if (folder.isEmpty())
        return folder;
    const QFileInfo info(folder);
    // cleanPath on both sides lets paths that differ only by a trailing separator compare equal.
    const bool programFolder =
        QDir::cleanPath(info.absoluteFilePath()) == QDir::cleanPath(QCoreApplication::applicationDirPath());
    if (!programFolder && info.isDir() && info.isWritable())
        return folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return folder;
    return PathHelpers::withTrailingSeparator(QDir::toNativeSeparators(documents));
}
