#pragma once

#include "app/ItemBuffer.h"
#include "app/ProgramState.h"

class ConfigItemList;
class FolderList;
class UserInteraction;

// What the program shares between its commands: the program state, the item buffer, the main
// window's two lists and the way to talk to the user. The running program has one (instance());
// tests make their own.
struct AppContext
{
    ProgramState state;
    ItemBuffer buffer;
    UserInteraction *interaction = nullptr;
    // The setup's items, one row each.
    ConfigItemList *items = nullptr;
    // The setup's configuration folders.
    FolderList *configFolders = nullptr;

    static AppContext &instance();
};
