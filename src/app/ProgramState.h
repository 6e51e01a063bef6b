#pragma once

#include <QString>

// The program-wide values every command may read. One instance for the run.
struct ProgramState
{
    // Path of the setup last opened or saved; while unsaved, the program folder with a trailing
    // separator.
    QString CurrentSetupPath;
    // 0 = Quake 1, 1 = Quake 2, 2 = Quake 3.
    qint16 QuakeVersion = 0;
    QString Quake1;
    QString Quake2;
    QString Quake3;
    // Default item type for new items, an item type index.
    qint16 SettingType = 0;

    // The game folder of a Quake version (0 to 2), empty for any other.
    QString gameFolder(int version) const;
};
