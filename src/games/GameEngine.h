#pragma once

#include "app/Game.h"

class QString;
struct EngineFamily;
struct ConsoleTraits;
struct GameProfile;
struct ProgramState;

// The game of a setup as the player plays it: the game, and the family of engines it is played in,
// whose console reads the config. A game alone stands for it in the game's own engine.
class GameEngine
{
public:
    GameEngine(Game game); // NOLINT: a game is played in its own engine unless the player chose another
    GameEngine(Game game, const EngineFamily &family);
    // The setup's game in the engine the options name for it.
    static GameEngine of(const ProgramState &state);
    // The game in the family of that key; its own engine for an empty or unknown key.
    static GameEngine of(Game game, const QString &familyKey);

    Game game() const { return m_game; }
    const GameProfile &profile() const;
    const EngineFamily &family() const { return *m_family; }
    const ConsoleTraits &console() const;

private:
    Game m_game;
    const EngineFamily *m_family;
};
