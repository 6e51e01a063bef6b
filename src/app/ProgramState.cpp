#include "app/ProgramState.h"

QString ProgramState::gameFolder(QuakeVersion version) const
{
    if (!isKnownGame(version))
        return {};
    return gameFolders[version];
}
