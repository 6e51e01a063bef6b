#pragma once

#include "app/ConfigItem.h"
#include "games/GameEngine.h"
#include "formats/FailureKind.h"

#include <QString>
#include <QStringList>

#include <optional>

class ItemBuffer;
class UserInteraction;

// Writes configuration files: a header line, then one line per item.
class ConfigFileWriter
{
public:
    // A setup file keeps every item, since the program reads it back; a game file leaves out each item
    // whose line the game would not run as that item alone (GameLine::fault), which the check before
    // writing names to the player.
    enum class Target { SetupFile, GameFile };

    // What became of a write.
    struct Result
    {
        enum class Outcome {
            Written,      // every line is in the file, and the file on the disk
            WrittenShort, // the file took the old one's place without the lines whose write was skipped
            NotWritten,   // the old file is as it was (or, written over in place, put back as it was)
        };
        Outcome outcome = Outcome::NotWritten;
        // The user chose Abort.
        bool aborted = false;
        // The last failure a box asked about, and its line in the file (counted from 0, -1 for none).
        std::optional<FailureKind> failure;
        int failureLine = -1;

        bool isWritten() const { return outcome == Outcome::Written; }
        // The last failure for the player: "error 61: Disk full, line 12"; empty when there was none.
        QString reason() const;
        // Whether the write ran to its end: false after Abort only.
        explicit operator bool() const { return !aborted; }
    };

    // Writes the header line and the items at positions 1 to the item count of the buffer to path,
    // each line ending in CR LF, for the game game. The old file is replaced only once every
    // line is written and on the disk, so a failed or aborted write leaves it as it was. Every failed
    // step asks Abort/Retry/Ignore through the interaction; a skipped open or replace ends the write
    // with nothing written.
    static Result write(UserInteraction &interaction, const ItemBuffer &buffer, const QString &path,
                      const QString &header, GameEngine game);

    // As write(), with the items at positions first to last alone, and after them the line of the item
    // after when it is not empty; the aliases of every item of the buffer count, as in write(). Writes
    // one part of a file that the game runs in parts.
    static Result writePart(UserInteraction &interaction, const ItemBuffer &buffer, int first, int last,
                          const ConfigItem &after, const QString &path, const QString &header,
                          GameEngine game, Target target = Target::SetupFile);

    // The lines write() makes of the items at positions 1 to the item count, without line ends. For a
    // game file, the line of an item left out is a null string.
    static QStringList lines(const ItemBuffer &buffer, GameEngine game, Target target = Target::SetupFile);

    // The configuration line of one item, as written for the game game.
    static QString line(const ConfigItem &item, GameEngine game);
};
