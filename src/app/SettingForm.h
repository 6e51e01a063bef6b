#pragma once

#include <QtGlobal>

// How the line of a Quake setting is written, so that a setting read from a file is written back the way
// it stood: a player's "floodprot 4 4 10" stays three words, a "set nick ..." keeps its set.
enum class SettingForm : quint8 {
    Game,       // made in the program: written the way the setup's game takes it
    Set,        // set name "value" (read from a set or seta line)
    Bare,       // name value, the value's words apart as they stood
    BareQuoted, // name "value" (read from a line without keyword whose value began with a quote)
};
