#pragma once

#include "app/Game.h"
#include "formats/PackFile.h"
#include "formats/ZipFile.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// Finds a file the way a game's file system does: through its folders, the mod folder before the base
// folder, and in each folder through its pack files before its loose files, in the game's own order.
// Only the directories of the pack files and the files asked for are read; nothing is ever written.
// A pack file that cannot be read or is damaged is left out of the search and named in problems().
class GameFileSearch
{
    Q_DECLARE_TR_FUNCTIONS(GameFileSearch)

public:
    struct Found
    {
        // The loose file, or the pack file that holds it.
        QString path;
        // How the player reads where it came from: "baseq2/pak0.pak: default.cfg", "ctf/config.cfg".
        QString label;
        QByteArray bytes;
    };

    // folders: full paths, searched in this order. gameFolder only shortens the labels.
    GameFileSearch(Game game, const QString &gameFolder, const QStringList &folders);

    // The first file of that name on the search path; nothing when there is none, or the name leaves
    // the game's folders ("..", a full path).
    std::optional<Found> find(const QString &name);
    // Whether the folder holds the file as a loose file.
    static bool hasLooseFile(const QString &folder, const QString &name);

    // Where the search looks, in order, as labels: "baseq2/pak1.pak", "baseq2/pak0.pak", "baseq2".
    QStringList searchOrder() const;
    // What could not be searched or read, each a sentence naming the file.
    const QStringList &problems() const { return m_problems; }

    // The label of a path below the game folder ("baseq2/pak0.pak"); other paths as they stand.
    static QString label(const QString &gameFolder, const QString &path);

private:
    struct Place
    {
        QString folder;
        // A pack file, a zip file, or neither for the folder's loose files.
        std::shared_ptr<PackFile> pack;
        std::shared_ptr<ZipFile> zip;
    };
    void addFolder(const QString &folder);
    void addProblem(const QString &problem);

    Game m_game;
    QString m_gameFolder;
    QList<Place> m_places;
    QStringList m_problems;
};
