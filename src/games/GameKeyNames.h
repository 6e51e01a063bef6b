#pragma once

#include "app/Game.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The key names each game's bind command takes, as the games list them in their key tables: the named
// keys (TAB, MOUSE2, KP_HOME, ...) and the keys of the printable characters, which a game names by the
// character itself. Letter case does not count, as in the games; a letter key is written in lower case,
// the way the games write their own configs. A game's profile says which key table it reads.
class GameKeyNames
{
public:
    // Whether the game takes name as a key name; false for a game this program does not know.
    static bool knows(QStringView name, Game game);
    // The name as the game writes it ("mouse2" gives "MOUSE2", "A" gives "a", ";" gives "SEMICOLON");
    // empty when the game does not know the name.
    static QString spelling(QStringView name, Game game);
    // Every key name of the game as the game writes it: its named keys in the order of its key table,
    // then the printable characters in code order. Quake 3's "0x" hex names are left out.
    static QStringList names(Game game);
    // Whether the game keeps the key for itself, so that a binding of it never runs: Escape opens the
    // menu in every game, and Quake 2 and 3 open the console with the key left of 1.
    static bool isReserved(QStringView name, Game game);
};
