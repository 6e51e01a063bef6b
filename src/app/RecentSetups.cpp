#include "app/RecentSetups.h"

#include "app/SettingsStore.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString Section = QStringLiteral("RecentSetups");

QString valueName(int index)
{
    return QStringLiteral("File") + QString::number(index + 1);
}

// One spelling per file, so that "a/../b.kx" and "b.kx" count as the same setup.
QString normalised(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// On Windows a file name names the same file in any case: C:\Games\Duel.kx is c:\games\duel.kx.
constexpr Qt::CaseSensitivity FileNameCase =
#ifdef Q_OS_WIN
    Qt::CaseInsensitive;
#else
    Qt::CaseSensitive;
#endif

// Takes every spelling of the file off the list; how many went.
qsizetype removeFile(QStringList &files, const QString &file)
{
    return files.removeIf([&](const QString &listed) { return listed.compare(file, FileNameCase) == 0; });
}

void store(const QStringList &files)
{
    QList<std::pair<QString, QString>> values;
    for (int i = 0; i < RecentSetups::Limit; ++i)
        values.append({valueName(i), files.value(i)});
    SettingsStore::write(Section, values);
}

} // namespace

QStringList RecentSetups::list()
{
    QStringList files;
    for (int i = 0; i < Limit; ++i) {
        const QString file = SettingsStore::read(Section, valueName(i), QString());
        if (!file.isEmpty() && !files.contains(file, FileNameCase))
            files.append(file);
    }
    return files;
}

void RecentSetups::add(const QString &path)
{
    const QString file = normalised(path);
    QStringList files = list();
    removeFile(files, file);
    files.prepend(file);
    store(files.mid(0, Limit));
}

void RecentSetups::remove(const QString &path)
{
    QStringList files = list();
    if (removeFile(files, path) + removeFile(files, normalised(path)) > 0)
        store(files);
}

QStringList RecentSetups::folders()
{
    QStringList result;
    for (const QString &file : list()) {
        const QString folder = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
        if (!result.contains(folder, FileNameCase))
            result.append(folder);
    }
    return result;
}
