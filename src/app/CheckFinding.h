#pragma once

#include <QString>

// One thing the game will do otherwise than the list reads, found by the check before a game file is
// written.
struct CheckFinding
{
    // The list row it is about, counting from 1; 0 when it is about the written file as a whole.
    int row = 0;
    // What the game will do.
    QString effect;
    // What the player can do about it.
    QString remedy;
    // Only says how the file is written (in parts, for one): nothing the game will do otherwise than the
    // list reads. Once the player has agreed to write, it is not asked about again.
    bool informational = false;

    friend bool operator==(const CheckFinding &, const CheckFinding &) = default;
};
