#pragma once

#include "app/QuakeVersion.h"

#include <QString>

#include <array>

class ConfigItemList;
class FolderList;
struct ProgramState;

// Starting a setup from scratch: the chosen game and folders, no items but a first one of the default
// type, and no configuration folders. The path of the setup document stays as it was.
class NewSetup
{
public:
    // Sets all three game folders and the Quake version, empties both lists, switches sorting off,
    // then puts the first item on row 1 and selects it. Returns whether there is a first item (none
    // for a default item type out of range).
    static bool start(ProgramState &state, ConfigItemList &items, FolderList &configFolders,
                      const std::array<QString, QuakeVersion::count> &gameFolders, int quakeVersion);
};
