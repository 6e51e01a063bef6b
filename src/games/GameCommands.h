#pragma once

#include "app/SettingForm.h"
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
    // Whether name is a console command of any of the three games in its own engine.
    static bool isCommandOfAnyGame(QStringView name);
    // The command of the game's own form for a variable the player wants kept, as the game writes its
    // config at quit: seta in Quake III and the DarkPlaces engines (saved by the game), set in Quake II and
    // the QuakeWorld engines; in id's Quake the bare name for a variable it knows, and the set of the
    // QuakeWorld engines for one the player makes up.
    static SettingCommand keptSettingCommand(QStringView name, GameEngine game);
    // Every command name of the game in that family of engines, in lower case and sorted.
    static QStringList names(GameEngine game);
};
