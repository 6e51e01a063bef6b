/*
 * Looks up a game's folder, giving empty text for unknown games.
 */
#include "app/ProgramState.h"

QString ProgramState::gameFolder(Game game) const
{
    if (!isKnownGame(game))
        return {};
    return gameFolders[game];
}
