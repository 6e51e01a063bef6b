#pragma once

#include "app/Game.h"

#include <QString>

class ConfigItemList;
class FolderList;
struct ProgramState;

// Starting a setup from scratch: the chosen game and folders, no items and no configuration folders.
// The new setup counts as never saved: the setup path keeps only its folder, so that the next Save asks
// for a name instead of writing over the file that was open. The new setup's first item is then added as Add
// item adds one, on the top row of the empty list.
class NewSetup
{
public:
    // Sets all three game folders and the Quake version, empties both lists and switches sorting off,
    // so that the first item lands on row 1.
    static void start(ProgramState &state, ConfigItemList &items, FolderList &configFolders,
                      const PerGame<QString> &gameFolders, Game game);
};
