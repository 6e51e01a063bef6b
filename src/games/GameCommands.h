#pragma once

#include "games/GameEngine.h"

#include <QStringList>
#include <QStringView>

// The console commands of each game, so that a Quake setting whose name is a command is written as the
// command it is and not as a variable of that name. The names are those the games register as console
// commands (engine, client, server and the commands the game code adds), without the variables. Letter
// case does not count, as in the games. The names are in each game's profile.
class GameCommands
{
public:
    // Whether name is a console command of the game in that family of engines; false for a game this
    // program does not know.
    static bool isCommand(QStringView name, GameEngine game);
    // Whether name is a console command of any of the three games in any of their engines.
    static bool isCommandOfAnyGame(QStringView name);
    // Every command name of the game in that family of engines, in lower case and sorted.
    static QStringList names(GameEngine game);
};
