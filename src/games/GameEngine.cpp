/*
 * Pairs a game with an engine family, whose console traits say how configs are read. A missing or
 * unknown family key falls back to the game's first family, its own engine.
 */
#include "games/GameEngine.h"

#include "app/ProgramState.h"
#include "games/GameProfile.h"

GameEngine::GameEngine(Game game) : m_game(game), m_family(GameProfile::of(game).families.front())
{
}

GameEngine::GameEngine(Game game, const EngineFamily &family) : m_game(game), m_family(&family)
{
}

GameEngine GameEngine::of(const ProgramState &state)
{
    // Only a known game's key is looked up in state.engines; any other game gets an empty key.
    return of(state.game, isKnownGame(state.game) ? state.engines[state.game] : QString());
}

GameEngine GameEngine::of(Game game, const QString &familyKey)
{
    return GameEngine(game, GameProfile::of(game).family(familyKey));
}

const GameProfile &GameEngine::profile() const
{
    return GameProfile::of(m_game);
}

const ConsoleTraits &GameEngine::console() const
{
    return m_family->console;
}
