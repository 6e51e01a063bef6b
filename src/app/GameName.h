#pragma once

#include <QString>

// The games as the user reads their names in messages, in the user's language.
class GameName
{
public:
    // "Quake 1", "Quake 2" or "Quake 3" by Quake version; empty for a version out of range.
    static QString of(int quakeVersion);
};
