/*
 * Resets the program state, item list and folder list for a new setup of the chosen game.
 */
#include "commands/NewSetup.h"

#include "app/ConfigItemList.h"
#include "app/FolderList.h"
#include "app/PathHelpers.h"
#include "app/ProgramState.h"

void NewSetup::start(ProgramState &state, ConfigItemList &items, FolderList &configFolders,
                     const PerGame<QString> &gameFolders, Game game)
{
    state.gameFolders = gameFolders;
    items.removeAll();
    items.setSortingOff();
    configFolders.removeAll();
    state.game = game;
    // Keeps the folder up to its last separator, so Save sees a path ending in a separator and
    // asks for a name.
    state.setupPath = state.setupPath.left(PathHelpers::findLastSeparator(state.setupPath));
}
