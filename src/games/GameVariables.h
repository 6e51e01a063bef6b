#pragma once

#include "app/Game.h"
#include <QStringList>
#include <QStringView>

// The console variables each game registers, from the games' published sources, so that a setting made
// in the editor for Quake 1, which has no set command in id's release, is written as a bare variable
// only where the game knows that variable. Letter case does not count. The names are in each game's
// profile.
class GameVariables
{
public:
    // Whether name is a variable of the game; false for a game this program does not know.
    static bool isVariable(QStringView name, Game game);
    // Every variable name of the game, in lower case and sorted.
    static QStringList names(Game game);
};
