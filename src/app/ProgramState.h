#pragma once

#include "app/Game.h"
#include "app/ItemType.h"

#include <QString>

// The program-wide values every command may read. One instance for the run.
struct ProgramState
{
    // Path of the setup last opened or saved; while unsaved, the program folder with a trailing
    // separator.
    QString setupPath;
    // The game the setup is for; a setup file may name a game this program does not know.
    Game game = Game::Quake1;
    // The game folder of each game.
    PerGame<QString> gameFolders;
    // The family of engines each game is played in, by the family's key; empty for the game's own engine.
    PerGame<QString> engines;
    // Default item type for new items.
    ItemType defaultItemType = ItemType::KeyBinding;

    // The game folder of a game, empty for a game this program does not know.
    QString gameFolder(Game game) const;
};
