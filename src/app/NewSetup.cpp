/*
 * Resets the program state and both lists for a fresh setup, then puts one starting item of the
 * default type on top and selects it.
 */
#include "app/NewSetup.h"

#include "app/ConfigItemList.h"
#include "app/FolderList.h"
#include "app/NewItem.h"
#include "app/ProgramState.h"

bool NewSetup::start(ProgramState &state, ConfigItemList &items, FolderList &configFolders,
                     const std::array<QString, 3> &gameFolders, int quakeVersion)
{
    state.gameFolders = gameFolders;
    items.removeAll();
    items.setSortingOff();
    configFolders.removeAll();
    state.quakeVersion = quakeVersion;

    const std::optional<ConfigItem> first = NewItem::ofType(state.defaultItemType);
    if (!first)
        return false;
    items.insertAtTop({*first});
    // The item just inserted at the top is row 1, since rows count from 1.
    items.selectRow(1);
    return true;
}
