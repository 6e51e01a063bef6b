#pragma once

#include "app/Game.h"
#include "app/KeyLabel.h"
#include "games/ConsoleTraits.h"
#include "games/EngineFamily.h"
#include "games/FileSearchTraits.h"

#include <QString>
#include <QStringList>

#include <span>

// What the program knows of one game: how the user reads its name, where its folder and settings are,
// its key names and how its console reads a config. Each game fills one in, in a file of its own
// (Quake1Profile.cpp, ...); GameProfile.cpp lists them. Ask the setup's game through of().
struct GameProfile
{
    Game game;
    // Captions, marked for translation in the context named beside each.
    const char *name;            // "GameName": the game in messages, "Quake 3"
    const char *newSetupCaption; // "NewSetupDialog": its button, "Quake&3"
    const char *optionsCaption;  // "OptionsDialog": its entry in the list of games, "Quake 3: Arena"
    const char *folderCaption;   // "OptionsDialog": its game folder, "Quake&3 folder:"
    const char *engineCaption;   // "OptionsDialog": its engine, where it has more than one family
    const char *picture;         // the picture on its button, ":/pictures/version-quake3.png"
    // The value name of its game folder in the settings store ("Quake3") and the folder's default name
    // below the user's games folder ("Quake3").
    const char *settingsKey;
    const char *defaultFolder;
    // The tags that mark a setting of this game in the "sets" file ("Q3"; "Q1" and "QW" for Quake).
    NameList setsTags;
    // The key table its bind command reads; whether it takes any key as "0x" and two hex digits; whether
    // the key left of 1 opens its console, so that a binding of it never runs.
    KeyNameTable keyNames;
    bool hexKeyNames;
    bool consoleKeyReserved;
    // The families of engines it is played in, its own engine first: each says how its console reads
    // a config.
    std::span<const EngineFamily *const> families;
    // Where it looks for the files it runs at start-up.
    FileSearchTraits files;
    // Its console commands as the game registers them (engine, client, server and game code), and the
    // commands held while a key is down, each registered as +name and -name. Letter case does not count.
    NameList commands;
    NameList heldCommands;
    // The variables it registers, in lower case and sorted.
    NameList variables;

    // The name in the user's language ("Quake 3"); empty for a game this program does not know.
    QString displayName() const;
    // The default game folder: below "Games" in the home folder, or C:\Games on Windows.
    QString defaultGameFolder() const;
    bool isKnown() const { return isKnownGame(game); }
    // The family of that key; the game's own engine for an empty or unknown key.
    const EngineFamily &family(const QString &key) const;
    // The files the game runs at start-up, in its order: its default.cfg, the config it writes at quit
    // and autoexec.cfg. Empty for a game this program does not know.
    QStringList startupFiles() const;

    // The profile of the game; a game of a number this program does not know has an empty one: no name,
    // no folder, no set or alias command, no console commands.
    static const GameProfile &of(Game game);
    // The profiles of the games this program knows, in the order of their stored numbers.
    static std::span<const GameProfile *const> all();
};
