#pragma once

#include "app/ConfigItem.h"
#include "games/GameEngine.h"

#include <QList>
#include <QString>
#include <QStringList>

// A game file too large for the game's command buffer, written as parts: the file itself, then
// "name-2.cfg", "name-3.cfg", ... beside it, each within the buffer and ending with an exec of the next,
// so that the game runs every line once, in order.
class ConfigFileParts
{
public:
    // Room left in the buffer for the text that waits behind the exec of a part: the rest of the script
    // that ran it (quake.rc's last lines, the commands of the command line).
    static constexpr int RoomForWaitingText = 512;

    // The most bytes a part may hold for the game of that version: the command buffer (8192 bytes in
    // Quake 1 and 2, 16384 in Quake 3) less one byte and the room for waiting text.
    static qsizetype partLimit(GameEngine game);
    // The two sets of names parts take in turn: a new chain is written beside the one the game runs now,
    // under the other set's names, and takes its place only when the file itself is swapped in last.
    enum class NameSet {
        First,  // "autoexec-2.cfg", "autoexec-3.cfg", ...
        Second, // "autoexec-2b.cfg", "autoexec-3b.cfg", ...
    };
    static NameSet otherSet(NameSet set) { return set == NameSet::First ? NameSet::Second : NameSet::First; }

    // The file name of part n (counting from 1) of a file: part 1 is the file itself, part 2 of
    // "autoexec.cfg" is "autoexec-2.cfg" (or "autoexec-2b.cfg"). fileName is a name without folder.
    static QString partName(const QString &fileName, int n, NameSet set = NameSet::First);
    // Whether the games can exec a file of that name: no quote, ";" or control character in it.
    static bool canChain(const QString &fileName);
    // The item whose line execs the part of that name, found by the game as execFolder (relative to the
    // mod folder, ending in "/", or empty) and the name.
    static ConfigItem execItem(const QString &partName, const QString &execFolder = QString());

    // How the lines go into parts: the number of lines in each part, in order; one part holding every line
    // when they fit the limit together. lineBytes holds the bytes of each line with its line end, headerBytes
    // those of the header line that heads every part. fileName names part 1, as for partName(); execFolder
    // is the folder the parts are exec'd from, as for execItem().
    static QList<int> split(const QList<qsizetype> &lineBytes, qsizetype headerBytes, const QString &fileName,
                            qsizetype limit, const QString &execFolder = QString());
};
