#pragma once

#include <QCoreApplication>

class UserInteraction;
struct AppContext;

// Update of autoexec.cfg: after one question, the whole item list is written as "autoexec.cfg" into
// every configuration folder, for the setup's game, each file under a header line of its own. A
// folder that fails gets the writer's box and the others are still written; there is no summary.
// An autoexec.cfg that Kelvantrix did not write is kept as "autoexec.cfg.bak" before it is replaced.
// Leaves the item buffer empty.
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
    // Copies a file that exists, holds something and does not begin with an export header line to
    // the same name with ".bak" added, replacing an older copy. Where the folder takes no new file, an
    // older copy is written over only when the player agrees. False when that copy could not be made.
    static bool keepHandWritten(UserInteraction &interaction, const QString &file);
};
