#pragma once

#include "app/QuakeVersion.h"

#include <QString>

// The games as the user reads their names in messages, in the user's language.
class GameName
{
public:
    // "Quake 1", "Quake 2" or "Quake 3"; empty for a game this program does not know.
    static QString of(QuakeVersion quakeVersion);
};
