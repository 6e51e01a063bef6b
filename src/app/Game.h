#pragma once

#include <array>
#include <cstddef>

// The game a setup is for. A setup file's header and the settings store hold it as the numbers 0, 1
// and 2 (storedNumber, fromStoredNumber); everywhere else it is this type.
//
// A setup file may name a game by a number this program does not know. That number is kept as it is,
// so that saving the setup writes it back unchanged; such a game has no game folder, no set or alias
// command and no console commands (isKnownGame).
enum class Game : int { Quake1 = 0, Quake2 = 1, Quake3 = 2 };

// The three games, in the order the setup file numbers them.
inline constexpr std::array<Game, 3> Games = {Game::Quake1, Game::Quake2, Game::Quake3};
inline constexpr std::size_t GameCount = Games.size();

// The number the setup file's header and the settings store hold for a game.
constexpr int storedNumber(Game game)
{
    return static_cast<int>(game);
}

// The game of a stored number; a number of no known game is kept as it is (see above).
constexpr Game gameFromStoredNumber(int number)
{
    return static_cast<Game>(number);
}

// Whether the game is one of the three this program knows.
constexpr bool isKnownGame(Game game)
{
    return storedNumber(game) >= 0 && storedNumber(game) < int(GameCount);
}

// One value for each game, indexed by the game (a game folder per game, a button per game).
template <typename T> struct PerGame : std::array<T, GameCount>
{
    T &operator[](Game game) { return std::array<T, GameCount>::at(index(game)); }
    const T &operator[](Game game) const { return std::array<T, GameCount>::at(index(game)); }

private:
    static constexpr std::size_t index(Game game) { return std::size_t(storedNumber(game)); }
};
