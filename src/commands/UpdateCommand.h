#pragma once

#include "app/Game.h"

#include <QCoreApplication>

class UserInteraction;
struct AppContext;

// Update of autoexec.cfg: after one question that lists every file it writes, the whole item list is
// written as "autoexec.cfg" into every configuration folder, for the setup's game, each file under a
// header line of its own. A folder that fails gets the writer's box and the others are still written; a
// box at the end names each folder not written. An autoexec.cfg that Kelvantrix did not write is kept as
// "autoexec.cfg.bak" (or ".bak2", ... beside an older copy) before it is replaced. Leaves the item buffer
// empty.
class UpdateCommand
{
    Q_DECLARE_TR_FUNCTIONS(UpdateCommand)

public:
    static void run(AppContext &context);

    // The folder of a configuration folder entry, with a separator at its end: a full path stands for
    // itself, anything else (the empty entry too) is taken below the game folder.
    static QString folderPath(const QString &gameFolder, const QString &entry);
    // The autoexec.cfg of a configuration folder entry: a full path stands for itself, anything else
    // (the empty entry too) is taken below the game folder. The entry is used as it stands.
    static QString targetFile(const QString &gameFolder, const QString &entry);
    // Whether a configuration folder entry is a full path: on Windows a drive letter and a colon, on
    // other systems a path from the root.
    static bool isFullPath(const QString &entry);
    // Says that the setup's game is one this version does not know, so no game file is written for it.
    static void refuseUnknownGame(UserInteraction &interaction, Game game, const QString &title);
};
