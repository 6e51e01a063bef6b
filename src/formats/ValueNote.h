#pragma once

#include <QString>

// The configuration of an item read from a line with a note after its value keeps the value, its
// closing quote and the note, so that the line is written back as it stood: "seta g_gametype 4 // CTF"
// gives the configuration 4" // CTF. Apart, the value the player means (4) and the note (// CTF), as
// the list and the editor show them; put together again, the configuration as it was.
struct ValueNote
{
    QString value;
    // The note with its "//", empty when there is none.
    QString note;
    // What stands between the value's closing quote and the note ("   ").
    QString gap;
    // Whether the configuration began with the value's opening quote itself.
    bool opened = false;

    // The configuration taken apart; without a note, the value is the configuration itself.
    static ValueNote of(const QString &configuration);
    // The configuration of the value with the note after it: of(configuration()) gives the same parts.
    QString configuration() const;
    // The value and the note as one line shows them, the note set off by two spaces.
    QString shown() const;
};
