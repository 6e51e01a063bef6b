#pragma once

#include "app/ConfigItem.h"
#include "app/Game.h"

#include <QString>
#include <QStringList>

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

    // Writes the header line and the items at positions 1 to the item count of the buffer to path,
    // each line ending in CR LF, for the game game. The old file is replaced only once every
    // line is written, so a failed or aborted write leaves it as it was. Every failed step asks
    // Abort/Retry/Ignore through the interaction. Returns false when the user chose Abort.
    static bool write(UserInteraction &interaction, const ItemBuffer &buffer, const QString &path,
                      const QString &header, Game game);

    // As write(), with the items at positions first to last alone, and after them the line of the item
    // after when it is not empty; the aliases of every item of the buffer count, as in write(). Writes
    // one part of a file that the game runs in parts.
    static bool writePart(UserInteraction &interaction, const ItemBuffer &buffer, int first, int last,
                          const ConfigItem &after, const QString &path, const QString &header, Game game,
                          Target target = Target::SetupFile);

    // The lines write() makes of the items at positions 1 to the item count, without line ends. For a
    // game file, the line of an item left out is a null string.
    static QStringList lines(const ItemBuffer &buffer, Game game, Target target = Target::SetupFile);

    // The configuration line of one item, as written for the game game.
    static QString line(const ConfigItem &item, Game game);
};
