#pragma once

#include "app/CheckFinding.h"
#include "app/Game.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

class ItemBuffer;
class UserInteraction;

// Writes a setup's items as a game file (autoexec.cfg, an exported .cfg) for the setup's game: in one
// file when the game's command buffer takes its lines at once, otherwise in parts beside it
// ("autoexec-2.cfg", ...) that run each other in turn, so that the game runs every line in order.
class GameFileWriter
{
    Q_DECLARE_TR_FUNCTIONS(GameFileWriter)

public:
    // How the items at positions 1 to the item count of the buffer go into files.
    struct Plan
    {
        QString fileName;      // part 1, without folder
        QList<int> partLines;  // the number of items in each part; one part when they fit one file
        qsizetype bytes = 0;   // the bytes of all lines as one file, header included
        bool tooLarge = false; // more than the game runs from one file
        bool canSplit = true;  // the game can exec parts named after the file
        // Where the game finds the parts: the folder of the file relative to its mod folder ("cfgs/"),
        // empty for the mod folder itself; nothing when the program cannot tell the mod folder.
        std::optional<QString> execFolder = QString();

        int partCount() const { return int(partLines.size()); }
    };
    // execFolder: as in the plan; ExecName finds it for a path.
    static Plan plan(const ItemBuffer &buffer, const QString &fileName, Game game,
                     const std::optional<QString> &execFolder = QString());
    // What the check says about the plan: nothing when the lines fit one file.
    static std::optional<CheckFinding> finding(const Plan &plan, Game game);
    // What the check says when the file is written in parts but the program cannot tell the mod folder
    // from which the game finds them: the parts are then exec'd by their bare names. gameFolder is the
    // setup's game's folder.
    static std::optional<CheckFinding> execFolderFinding(const Plan &plan, Game game,
                                                         const QString &gameFolder);

    // Writes the file at path, whose name is the plan's, and its parts beside it, each under a header
    // line of the moment it is written. A file or part that Kelvantrix did not write is first kept as
    // ".bak"; parts of ours that an earlier, longer write left behind are removed. The writer's own boxes
    // report failed writes. Returns the file that could not be kept as ".bak", which is left as it was,
    // with the parts after it not written.
    static std::optional<QString> write(UserInteraction &interaction, const ItemBuffer &buffer,
                                        const QString &path, const Plan &plan, Game game);

    // The name a copy of a file that Kelvantrix did not write gets: the file's name and this.
    static QString backupSuffix() { return QStringLiteral(".bak"); }
    // Copies a file that exists, holds something and does not begin with an export header line to the
    // same name with ".bak" added, replacing an older copy. Where the folder takes no new file, an older
    // copy is written over only when the player agrees. False when that copy could not be made.
    static bool keepHandWritten(UserInteraction &interaction, const QString &file);
    // Whether the file exists and begins with an export header line: a file Kelvantrix wrote.
    static bool isOurs(const QString &file);
    // Removes the parts of ours after part lastPart of the file at path, up to the first part missing.
    static void removePartsAfter(const QString &path, int lastPart);
};
