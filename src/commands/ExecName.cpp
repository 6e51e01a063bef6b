#include "commands/ExecName.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A full path in one spelling: absolute, "/" between folders, no "." or ".." steps, no "/" at its end.
QString normalPath(const QString &path)
{
    if (path.trimmed().isEmpty())
        return {};
    return QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
}

// The path of file below folder with "/" between its folders, or nothing when it does not lie below it.
std::optional<QString> below(const QString &file, const QString &folder)
{
    if (folder.isEmpty())
        return std::nullopt;
#ifdef Q_OS_WIN
    // Windows compares file names without letter case.
    constexpr Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity sensitivity = Qt::CaseSensitive;
#endif
    const QString start = folder.endsWith(u'/') ? folder : folder + u'/';
    if (!file.startsWith(start, sensitivity))
        return std::nullopt;
    return file.mid(start.size());
}

// The folder part of a relative file path, with its "/" at the end: "cfgs/" of "cfgs/mine.cfg".
QString folderPart(const QString &relative)
{
    return relative.left(relative.lastIndexOf(u'/') + 1);
}

} // namespace

std::optional<QString> ExecName::folderOf(const QString &path, const QStringList &modFolders,
                                          const QStringList &gameFolders)
{
    const QString file = normalPath(path);
    // The innermost configuration folder that holds the file.
    std::optional<QString> nearest;
    for (const QString &modFolder : modFolders) {
        const std::optional<QString> relative = below(file, normalPath(modFolder));
        if (relative && (!nearest || relative->size() < nearest->size()))
            nearest = relative;
    }
    if (nearest)
        return folderPart(*nearest);
    for (const QString &gameFolder : gameFolders) {
        const std::optional<QString> relative = below(file, normalPath(gameFolder));
        if (!relative)
            continue;
        const qsizetype modEnd = relative->indexOf(u'/');
        // A file in the game folder itself lies in no mod folder.
        if (modEnd < 0)
            return std::nullopt;
        return folderPart(relative->mid(modEnd + 1));
    }
    return std::nullopt;
}
