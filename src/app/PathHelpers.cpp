/*
 * Works on path text, where positions count from 1 and 0 means none, and checks files on disk;
 * choosing folders and opening documents are passed on to UserInteraction.
 */
#include "app/PathHelpers.h"

#include "app/UserInteraction.h"

#include <QDir>
#include <QFileInfo>

QChar PathHelpers::separator()
{
    return QDir::separator();
}

bool PathHelpers::isSeparator(QChar c)
{
#ifdef Q_OS_WIN
    return c == u'\\' || c == u'/';
#else
    return c == u'/';
#endif
}

bool PathHelpers::endsWithSeparator(const QString &text)
{
    return !text.isEmpty() && isSeparator(text.back());
}

QString PathHelpers::withTrailingSeparator(const QString &text)
{
    if (endsWithSeparator(text))
        return text;
    return text + separator();
}

int PathHelpers::findLastSeparator(const QString &text)
{
    // Counts down from the end, so the first hit is the last separator; returning i rather than i
    // - 1 gives the position from 1, so "a/b" gives 2.
    for (qsizetype i = text.size(); i > 0; --i) {
        if (isSeparator(text.at(i - 1)))
            return int(i);
    }
    return 0;
}

int PathHelpers::findLast(const QString &text, const QString &find)
{
    // Without this, an empty find would match at every position and the loop would return size +
    // 1.
    if (find.isEmpty())
        return 0;
    int result = 0;
    for (;;) {
        // Each search starts one character after the previous hit, so overlapping hits are found.
        const qsizetype hit = text.indexOf(find, result);
        if (hit < 0)
            return result;
        // hit counts from 0, so hit + 1 is both the position from 1 and the next search start:
        // "abab" and "ab" hit at 0 and 2, giving 3.
        result = int(hit) + 1;
    }
}

bool PathHelpers::fileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    // Only files directly in the folder count, not subfolders.
    if (endsWithSeparator(path)) {
        const QDir folder(path);
        return !folder.entryList(QDir::Files, QDir::NoSort).isEmpty();
    }
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}

QString PathHelpers::browseForFolder(UserInteraction &interaction, QWidget *owner)
{
    const QString chosen = interaction.browseForFolder(owner, tr("Choose a directory from the list"));
    if (chosen.isEmpty())
        return {};
    // Native separators come first, so the appended separator matches the rest of the path.
    return withTrailingSeparator(QDir::toNativeSeparators(chosen));
}

bool PathHelpers::openDocument(UserInteraction &interaction, const QString &document, QWidget *owner,
                               const QString &folder)
{
    Q_UNUSED(owner);
    QString path = document.trimmed();
    // Needs two characters, so a lone quote is not taken as both the opening and the closing
    // quote.
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = path.mid(1, path.size() - 2);
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).isRelative())
        path = QDir(folder.isEmpty() ? QDir::rootPath() : folder).filePath(path);
    // cleanPath folds "." and ".." parts and gives "/" separators.
    return interaction.openDocument(QDir::cleanPath(path));
}
