#include "commands/UpdateTarget.h"

#include "app/PathHelpers.h"
#include "commands/UpdateCommand.h"

#include <QDir>
#include <QFileInfo>

namespace {

Qt::CaseSensitivity pathCase()
{
#ifdef Q_OS_WIN
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

// The folder as the file system leads to it, for a folder that may not be there: the deepest part that
// is there resolved, the rest put after it.
QString resolvedFolder(const QString &folder)
{
    // Not cleaned first: a ".." after a link leads where the file system takes it, not where the text does.
    QString existing = QDir::fromNativeSeparators(QFileInfo(folder).absoluteFilePath());
    while (existing.size() > 1 && existing.endsWith(u'/'))
        existing.chop(1);
    QString rest;
    while (!QFileInfo::exists(existing)) {
        const qsizetype slash = existing.lastIndexOf(u'/');
        if (slash <= 0)
            break;
        rest = existing.mid(slash) + rest;
        existing = existing.left(slash);
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return QDir::cleanPath((canonical.isEmpty() ? existing : canonical) + rest);
}

bool isInside(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString withSlash = folder.endsWith(u'/') ? folder : folder + u'/';
    return path.startsWith(withSlash, pathCase());
}

} // namespace

QString UpdateTarget::resolved(const QString &file)
{
    const QFileInfo info(file);
    return QDir::toNativeSeparators(resolvedFolder(info.absolutePath()) + u'/' + info.fileName());
}

QList<UpdateTarget> UpdateTarget::of(const QStringList &entries, const QString &gameFolder,
                                     const GameFileWriter::Plan &plan)
{
    const QString gameRoot = gameFolder.isEmpty() ? QString() : resolvedFolder(gameFolder);
    QList<UpdateTarget> targets;
    for (const QString &entry : entries) {
        UpdateTarget target;
        target.entry = entry;
        if (!UpdateCommand::isFullPath(entry) && gameFolder.trimmed().isEmpty()) {
            // Taken from the root of the disk or from wherever the program was started, it would be a
            // folder no one meant.
            target.obstacle = tr("The configuration folder \"%1\" lies below the game folder, and the setup's "
                                 "game has no game folder: nothing is written for it. Set the game folder in "
                                 "the options, or enter the folder as a full path.")
                                  .arg(entry);
            targets.append(target);
            continue;
        }
        target.file = UpdateCommand::targetFile(gameFolder, entry);
        const QStringList files = GameFileWriter::files(target.file, plan);
        for (const QString &file : files) {
            target.resolvedFiles.append(resolved(file));
            const QFileInfo info(file);
            // Written through, a link would change the file it points to, wherever that is.
            if (info.isSymLink() && target.obstacle.isEmpty()) {
                target.obstacle = tr("%1 is a link to %2: Kelvantrix leaves it as it is and writes nothing "
                                     "into that folder.")
                                      .arg(QDir::toNativeSeparators(file),
                                           QDir::toNativeSeparators(info.symLinkTarget()));
            }
        }
        if (target.obstacle.isEmpty())
            target.obstacle = GameFileWriter::obstacle(target.file, plan);
        const QString resolvedFile = QDir::fromNativeSeparators(target.resolvedFiles.constFirst());
        target.outsideGameFolder = !gameRoot.isEmpty() && !isInside(resolvedFile, gameRoot);
        targets.append(target);
    }
    return targets;
}

QList<CheckFinding> UpdateTarget::findings(const QList<UpdateTarget> &targets, const QString &gameFolder)
{
    QList<CheckFinding> result;
    for (const UpdateTarget &target : targets) {
        if (!target.obstacle.isEmpty()) {
            result.append({0, target.obstacle,
                           tr("Write anyway writes the other folders; this one is left as it is.")});
            continue;
        }
        if (target.outsideGameFolder) {
            result.append(
                {0,
                 tr("%1 lies outside the game folder %2.")
                     .arg(target.resolvedFiles.constFirst(), QDir::toNativeSeparators(gameFolder)),
                 tr("Write anyway writes it there; Cancel writes nothing, and the folder can be changed in "
                    "the list.")});
        }
    }
    return result;
}
