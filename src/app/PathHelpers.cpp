#include "app/PathHelpers.h"

#include "app/UserInteraction.h"

#include <QDir>
#include <QFileInfo>

QChar PathSeparator()
{
    return QDir::separator();
}

QString AddBackslash(const QString &text)
{
    if (text.endsWith(PathSeparator()))
        return text;
    return text + PathSeparator();
}

int FindLast(const QString &text, const QString &find)
{
    if (find.isEmpty())
        return 0;
    int result = 0;
    for (;;) {
        // Each search starts one character after the previous hit, so overlapping hits are found.
        const qsizetype hit = text.indexOf(find, result);
        if (hit < 0)
            return result;
        result = int(hit) + 1;
    }
}

bool FileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    if (path.endsWith(PathSeparator()) || path.endsWith(QLatin1Char('/'))) {
        const QDir folder(path);
        return !folder.entryList(QDir::Files, QDir::NoSort).isEmpty();
    }
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}

QString BrowseForFolder(UserInteraction &interaction, QWidget *owner)
{
    const QString chosen =
        interaction.browseForFolder(owner, QStringLiteral("Choose a directory from the list"));
    if (chosen.isEmpty())
        return {};
    return AddBackslash(QDir::toNativeSeparators(chosen));
}

bool OpenWithShell(UserInteraction &interaction, const QString &document, QWidget *owner,
                   const QString &folder)
{
    Q_UNUSED(owner);
    QString path = document.trimmed();
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = path.mid(1, path.size() - 2);
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).isRelative())
        path = QDir(folder.isEmpty() ? QDir::rootPath() : folder).filePath(path);
    return interaction.openDocument(QDir::cleanPath(path));
}
