#include "app/ProgramState.h"

QString ProgramState::gameFolder(int version) const
{
    switch (version) {
    case 0:
        return Quake1;
    case 1:
        return Quake2;
    case 2:
        return Quake3;
    default:
        return {};
    }
}
