#pragma once

#include "app/CheckFinding.h"
#include "games/GameEngine.h"
#include "formats/ConfigFileParts.h"
#include "formats/ConfigFileWriter.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ItemBuffer;
class UserInteraction;

// Writes a setup's items as a game file (autoexec.cfg, an exported .cfg) for the setup's game: in one
// file when the game's command buffer takes its lines at once, otherwise in parts beside it
// ("autoexec-2.cfg", ...) that run each other in turn, so that the game runs every line in order.
//
// A file and its parts are one write: the new parts go in under names the chain the game runs now does
// not use, the file itself is swapped in last, and only then are the old parts removed. Whatever fails,
// and wherever the program is stopped, the game runs either the whole old chain or the whole new one.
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
    static Plan plan(const ItemBuffer &buffer, const QString &fileName, GameEngine game,
                     const std::optional<QString> &execFolder = QString());
    // What the check says about the plan: nothing when the lines fit one file. The parts are named from
    // the set given.
    static std::optional<CheckFinding> finding(const Plan &plan, GameEngine game,
                                               ConfigFileParts::NameSet set = ConfigFileParts::NameSet::First);
    // What the check says when the file is written in parts but the program cannot tell the mod folder
    // from which the game finds them: the parts are then exec'd by their bare names. gameFolder is the
    // setup's game's folder.
    static std::optional<CheckFinding> execFolderFinding(const Plan &plan, GameEngine game,
                                                         const QString &gameFolder);

    // The set of names the parts of a new chain take at path: the one the chain there now does not use.
    static ConfigFileParts::NameSet newPartSet(const QString &path);
    // Every file a write of the plan puts at path, the file itself first.
    static QStringList files(const QString &path, const Plan &plan);
    // Why the plan cannot be written at path at all, found before anything is written: a chain of parts
    // in a folder that takes no new file. Empty when it can be tried.
    static QString obstacle(const QString &path, const Plan &plan);

    // What became of the write of a file and its parts.
    struct Result
    {
        using Outcome = ConfigFileWriter::Result::Outcome;
        // Written: every file in place, every line in it. WrittenShort: in place, without the lines whose
        // write the player let go. NotWritten: the old files are as they were.
        Outcome outcome = Outcome::NotWritten;
        bool aborted = false;
        // The file a failure was about, and why, as a text for the player; empty when written.
        QString file;
        QString reason;
        // The copies kept of files Kelvantrix had not written, each by its full path.
        QStringList backups;

        bool isWritten() const { return outcome == Outcome::Written; }
    };

    // Writes the file at path, whose name is the plan's, and its parts beside it, each under a header
    // line of the moment it is written. A file to be replaced that Kelvantrix did not write is first kept
    // as a copy (".bak", or ".bak2" and on where an older copy is there). The writer's own boxes report
    // failed steps; Abort, or any part not written, leaves the old chain as it was and takes away the new
    // parts written so far.
    static Result write(UserInteraction &interaction, const ItemBuffer &buffer, const QString &path,
                        const Plan &plan, GameEngine game);

    // For tests of a program stopped half way: called with each file of a chain right after it is in
    // place, before the next one is written. Empty for none.
    static void setAfterFileHook(std::function<void(const QString &file)> hook);

    // The name a copy of a file that Kelvantrix did not write gets: the file's name and this.
    static QString backupSuffix() { return QStringLiteral(".bak"); }
    // What keepHandWritten() did.
    struct Kept
    {
        bool kept = true;     // the file may be replaced: it was ours, empty, absent, or it has its copy
        QString copy;         // the copy that holds it (new or already there), or the one that could not be made
        QString reason;       // why no copy could be made, for the player
    };
    // Keeps a file that exists, holds something and does not begin with an export header line as a copy
    // beside it: ".bak", or, where an older copy of other contents is there, the first of ".bak2", ".bak3",
    // ... that is free; an older copy is never written over. Where the folder takes no new file, the
    // ".bak" there is written over only when the player agrees.
    static Kept keepHandWritten(UserInteraction &interaction, const QString &file);
    // Whether the file exists and begins with an export header line: a file Kelvantrix wrote.
    static bool isOurs(const QString &file);
    // Removes the parts of ours after part lastPart of the file at path, of both sets of names, up to
    // the first part missing in each.
    static void removePartsAfter(const QString &path, int lastPart);

private:
    // The same for the parts of one set of names.
    static void removeSetAfter(const QString &path, int lastPart, ConfigFileParts::NameSet set);
};
