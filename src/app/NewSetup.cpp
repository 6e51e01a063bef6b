#include "app/NewSetup.h"

#include "app/ConfigItemList.h"
#include "app/FolderList.h"
#include "app/NewItem.h"
#include "app/ProgramState.h"

bool NewSetup::start(ProgramState &state, ConfigItemList &items, FolderList &configFolders,
                     const std::array<QString, 3> &gameFolders, int quakeVersion)
{
    state.Quake1 = gameFolders[0];
    state.Quake2 = gameFolders[1];
    state.Quake3 = gameFolders[2];
    items.removeAll();
    items.setSortingOff();
    configFolders.removeAll();
    state.QuakeVersion = qint16(quakeVersion);

    const std::optional<ConfigItem> first = NewItem::ofType(state.SettingType);
    if (!first)
        return false;
    items.insertAtTop({*first});
    items.selectRow(1);
    return true;
}
