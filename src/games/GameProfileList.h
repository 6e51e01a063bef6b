#pragma once

#include "games/EngineFamily.h"
#include "games/GameProfile.h"

// The profiles of the games, each filled in by a file of its own. A new game adds its function here and
// its row in GameProfile.cpp.
namespace GameProfiles {
const GameProfile &quake1();
const GameProfile &quake2();
const GameProfile &quake3();
} // namespace GameProfiles

// The families of engines Quake is played in, each in a file of its own. A new family adds its function
// here and its row in the families of its game's profile.
namespace EngineFamilies {
const EngineFamily &idQuake();
const EngineFamily &quakeWorld();
const EngineFamily &darkPlaces();
} // namespace EngineFamilies
