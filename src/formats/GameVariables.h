#pragma once

#include "app/QuakeVersion.h"
#include <QStringList>
#include <QStringView>

// The console variables each game registers, from the games' published sources, so that a setting made
// in the editor for Quake 1, which has no set command in id's release, is written as a bare variable
// only where the game knows that variable. Letter case does not count.
//
// Versions: 0 Quake 1 (id's Quake and QuakeWorld), 1 Quake 2, 2 Quake 3 Arena.
class GameVariables
{
public:
    // Whether name is a variable of the game of that version; false for a version out of range.
    static bool isVariable(QStringView name, QuakeVersion quakeVersion);
    // Every variable name of the game, in lower case and sorted.
    static QStringList names(QuakeVersion quakeVersion);
};
