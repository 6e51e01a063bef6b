#pragma once

#include "games/GameProfile.h"

// The profiles of the games, each filled in by a file of its own. A new game adds its function here and
// its row in GameProfile.cpp.
namespace GameProfiles {
const GameProfile &quake1();
const GameProfile &quake2();
const GameProfile &quake3();
} // namespace GameProfiles
