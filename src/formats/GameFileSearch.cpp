/*
 * Turns a list of folders into one ordered list of places, each an archive or a folder's loose
 * files, then answers lookups by walking that list and returning the first readable hit. The
 * constructor fills m_places once, so every later find and searchOrder call sees the same order.
 * Failures to open an archive or read an entry go into m_problems without duplicates and never
 * stop the search.
 */
#include "formats/GameFileSearch.h"

#include "games/GameProfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Names the games themselves refuse, or that would lead out of their folders.
bool isSafeName(const QString &name)
{
    // A leading slash or backslash makes a full path, and a colon is refused anywhere, so a drive
    // such as "C:" cannot be named.
    if (name.isEmpty() || name.startsWith(u'/') || name.startsWith(u'\\') || name.contains(u':'))
        return false;
    // Backslashes count as separators here, so "a\..\b" is refused like "a/../b"; only a whole
    // ".." part is refused, so "..cfg" passes.
    const QStringList parts = QString(name).replace(u'\\', u'/').split(u'/');
    return !parts.contains(QStringLiteral(".."));
}

} // namespace

GameFileSearch::GameFileSearch(Game game, const QString &gameFolder, const QStringList &folders)
    : m_game(game), m_gameFolder(gameFolder)
{
    for (const QString &folder : folders)
        addFolder(folder);
}

void GameFileSearch::addProblem(const QString &problem)
{
    if (!m_problems.contains(problem))
        m_problems.append(problem);
}

void GameFileSearch::addFolder(const QString &folder)
{
    const FileSearchTraits &traits = GameProfile::of(m_game).files;
    const QDir dir(folder);
    QStringList packs;
    switch (traits.packs) {
    // Probes pak0, pak1, ... and stops at the first missing number; prepending puts higher numbers
    // first. With pak0, pak1 and pak3 present the order is pak1, pak0, and pak3 is never looked
    // at.
    case FileSearchTraits::Packs::NumberedUntilGap:
        for (int i = 0;; ++i) {
            const QString name = QStringLiteral("pak%1.pak").arg(i);
            if (!QFileInfo(dir.filePath(name)).isFile())
                break;
            packs.prepend(name);
        }
        break;
    // Checks pak0 to pak9 whatever the gaps: with pak0, pak1 and pak3 present the order is pak3,
    // pak1, pak0.
    case FileSearchTraits::Packs::NumberedFirstTen:
        for (int i = 0; i < 10; ++i) {
            const QString name = QStringLiteral("pak%1.pak").arg(i);
            if (QFileInfo(dir.filePath(name)).isFile())
                packs.prepend(name);
        }
        break;
    case FileSearchTraits::Packs::ZipByName: {
        packs = dir.entryList({QStringLiteral("*.pk3")}, QDir::Files);
        // Descending and ignoring case, so "zz.pk3" is searched before "pak0.pk3" and overrides
        // it.
        std::sort(packs.begin(), packs.end(), [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) > 0;
        });
        for (const QString &name : std::as_const(packs)) {
            auto zip = std::make_shared<ZipFile>();
            if (!zip->open(dir.filePath(name))) {
                addProblem(zip->errorString());
                continue;
            }
            m_places.append({folder, nullptr, zip});
        }
        // The folder's loose files come after its zips; returning here skips the pack loop below.
        m_places.append({folder, nullptr, nullptr});
        return;
    }
    }
    for (const QString &name : std::as_const(packs)) {
        auto pack = std::make_shared<PackFile>();
        if (!pack->open(dir.filePath(name), traits.largestPackDirectory)) {
            addProblem(pack->errorString());
            continue;
        }
        m_places.append({folder, pack, nullptr});
    }
    m_places.append({folder, nullptr, nullptr});
}

std::optional<GameFileSearch::Found> GameFileSearch::find(const QString &name)
{
    if (!isSafeName(name))
        return std::nullopt;
    // The game's case rule reaches only pack lookups; zip and loose-file lookups pass the name as
    // given.
    const Qt::CaseSensitivity sensitivity =
        GameProfile::of(m_game).files.packNamesFoldCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (Place &place : m_places) {
        if (place.zip) {
            const std::optional<QString> entry = place.zip->find(name);
            if (!entry)
                continue;
            const std::optional<QByteArray> bytes = place.zip->read(*entry);
            // An entry found but not readable falls through to later places, so a lower copy of
            // the same name may be returned.
            if (!bytes) {
                addProblem(place.zip->errorString());
                continue;
            }
            return Found{place.zip->path(), label(m_gameFolder, place.zip->path()) + QStringLiteral(": ") + *entry,
                         *bytes};
        }
        if (place.pack) {
            const std::optional<PackFile::Entry> entry = place.pack->find(name, sensitivity);
            if (!entry)
                continue;
            const std::optional<QByteArray> bytes = place.pack->read(*entry);
            if (!bytes) {
                // The game would stop here too, or run garbage: say so and look on.
                addProblem(place.pack->errorString());
                continue;
            }
            return Found{place.pack->path(), label(m_gameFolder, place.pack->path()) + QStringLiteral(": ") + entry->name,
                         *bytes};
        }
        const QString path = QDir(place.folder).filePath(name);
        if (!QFileInfo(path).isFile())
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            addProblem(tr("%1 cannot be read: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
            continue;
        }
        // A larger loose file is reported and skipped rather than read, and the search goes on to
        // later places.
        if (file.size() > PackFile::LargestRead) {
            addProblem(tr("%1 is too large for a config (%2 bytes).")
                           .arg(QDir::toNativeSeparators(path))
                           .arg(file.size()));
            continue;
        }
        return Found{path, label(m_gameFolder, path), file.readAll()};
    }
    return std::nullopt;
}

bool GameFileSearch::hasLooseFile(const QString &folder, const QString &name)
{
    return isSafeName(name) && QFileInfo(QDir(folder).filePath(name)).isFile();
}

QStringList GameFileSearch::searchOrder() const
{
    QStringList result;
    for (const Place &place : m_places)
        result.append(label(m_gameFolder, place.pack  ? place.pack->path()
                                          : place.zip ? place.zip->path()
                                                      : place.folder));
    return result;
}

QString GameFileSearch::label(const QString &gameFolder, const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    if (!gameFolder.isEmpty()) {
        const QString base = QDir::cleanPath(gameFolder);
        const QString relative = QDir(base).relativeFilePath(clean);
        // Refuses a relative path that climbs out of the game folder, an absolute result, and "."
        // for the game folder itself. With gameFolder "/g", "/g/baseq2/pak0.pak" gives
        // "baseq2/pak0.pak", while "/g" and "/other/x" fall through to their native full forms.
        if (!relative.startsWith(QStringLiteral("..")) && !QDir::isAbsolutePath(relative) && relative != u".")
            return relative;
    }
    return QDir::toNativeSeparators(clean);
}
