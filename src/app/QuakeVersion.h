#pragma once

// The games a setup can be for, as the setup file and the settings store number them.
class QuakeVersion
{
public:
    static constexpr int Quake1 = 0;
    static constexpr int Quake2 = 1;
    static constexpr int Quake3 = 2;
    static constexpr int count = 3;
};
