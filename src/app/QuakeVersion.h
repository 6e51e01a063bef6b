#pragma once

#include <array>
#include <cstddef>

// The game a setup is for. A setup file's header and the settings store hold it as the numbers 0, 1
// and 2 (storedNumber, fromStoredNumber); everywhere else it is this type.
//
// A setup file may name a game by a number this program does not know. That number is kept as it is,
// so that saving the setup writes it back unchanged; such a game has no game folder, no set or alias
// command and no console commands (isKnownGame).
enum class QuakeVersion : int { Quake1 = 0, Quake2 = 1, Quake3 = 2 };

// The three games, in the order the setup file numbers them.
inline constexpr std::array<QuakeVersion, 3> QuakeVersions = {QuakeVersion::Quake1, QuakeVersion::Quake2,
                                                              QuakeVersion::Quake3};
inline constexpr std::size_t QuakeVersionCount = QuakeVersions.size();

// The number the setup file's header and the settings store hold for a game.
constexpr int storedNumber(QuakeVersion version)
{
    return static_cast<int>(version);
}

// The game of a stored number; a number of no known game is kept as it is (see above).
constexpr QuakeVersion fromStoredNumber(int number)
{
    return static_cast<QuakeVersion>(number);
}

// Whether the game is one of the three this program knows.
constexpr bool isKnownGame(QuakeVersion version)
{
    return storedNumber(version) >= 0 && storedNumber(version) < int(QuakeVersionCount);
}

// One value for each game, indexed by the game (a game folder per game, a button per game).
template <typename T> struct PerGame : std::array<T, QuakeVersionCount>
{
    T &operator[](QuakeVersion version) { return std::array<T, QuakeVersionCount>::at(index(version)); }
    const T &operator[](QuakeVersion version) const
    {
        return std::array<T, QuakeVersionCount>::at(index(version));
    }

private:
    static constexpr std::size_t index(QuakeVersion version) { return std::size_t(storedNumber(version)); }
};
