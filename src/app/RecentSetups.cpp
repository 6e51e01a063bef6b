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

void store(const QStringList &files)
{
    for (int i = 0; i < RecentSetups::Limit; ++i)
        SettingsStore::write(Section, valueName(i), files.value(i));
}

} // namespace

QStringList RecentSetups::list()
{
    QStringList files;
    for (int i = 0; i < Limit; ++i) {
        const QString file = SettingsStore::read(Section, valueName(i), QString());
        if (!file.isEmpty() && !files.contains(file))
            files.append(file);
    }
    return files;
}

void RecentSetups::add(const QString &path)
{
    const QString file = normalised(path);
    QStringList files = list();
    files.removeAll(file);
    files.prepend(file);
    store(files.mid(0, Limit));
}

void RecentSetups::remove(const QString &path)
{
    QStringList files = list();
    if (files.removeAll(path) + files.removeAll(normalised(path)) > 0)
        store(files);
}

QStringList RecentSetups::folders()
{
    QStringList result;
    for (const QString &file : list()) {
        const QString folder = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
        if (!result.contains(folder))
            result.append(folder);
    }
    return result;
}
