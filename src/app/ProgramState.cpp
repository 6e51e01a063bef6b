#include "app/ProgramState.h"

QString ProgramState::gameFolder(int version) const
{
    if (version < 0 || version >= QuakeVersion::count)
        return {};
    return gameFolders[std::size_t(version)];
}
