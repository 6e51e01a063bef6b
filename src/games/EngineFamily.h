#pragma once

#include "games/ConsoleTraits.h"

#include <QString>

// A family of engines a game is played in, which read a config alike: id's own engine, or for Quake the
// QuakeWorld engines and those that follow DarkPlaces. A game's profile lists its families, its own
// engine first; a family of more than one game's engines fills one in, in a file of its own.
struct EngineFamily
{
    // The value the settings store keeps for the family ("quakeworld").
    const char *key;
    // The family in messages ("QuakeWorld") and in the list of engines in Options ("QuakeWorld engines
    // (ezQuake, MVDSV)"), marked for translation in the context "EngineFamily".
    const char *name;
    const char *caption;
    // How its console reads a config.
    ConsoleTraits console;
    // Console commands it has beyond the game's own (server commands, set and seta, ...).
    NameList commands;

    // The name and the caption in the user's language.
    QString displayName() const;
    QString displayCaption() const;
};
