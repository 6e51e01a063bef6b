#pragma once

#include "app/QuakeVersion.h"

#include <QString>

#include <array>

// The program-wide values every command may read. One instance for the run.
struct ProgramState
{
    // Path of the setup last opened or saved; while unsaved, the program folder with a trailing
    // separator.
    QString setupPath;
    // The game the setup is for: QuakeVersion::Quake1, Quake2 or Quake3.
    int quakeVersion = QuakeVersion::Quake1;
    // The game folder of each Quake version, indexed by version.
    std::array<QString, QuakeVersion::count> gameFolders;
    // Default item type for new items, an item type index.
    int defaultItemType = 0;

    // The game folder of a Quake version, empty for a version out of range.
    QString gameFolder(int version) const;
};
