#pragma once

#include <QCoreApplication>
#include <QString>

// The name of a game as the program shows it: "Quake 1", "Quake 2", "Quake 3".
class GameName
{
    Q_DECLARE_TR_FUNCTIONS(GameName)

public:
    // The name of the game of that version, in the user's language; empty for a version out of range.
    static QString of(int quakeVersion);
};
