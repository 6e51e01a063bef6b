/*
 * Translates a game's English name, picked by game, in the context "GameName".
 */
#include "app/GameName.h"

#include <QCoreApplication>

QString GameName::of(QuakeVersion quakeVersion)
{
    static const PerGame<const char *> names = {{QT_TRANSLATE_NOOP("GameName", "Quake 1"),
                                                 QT_TRANSLATE_NOOP("GameName", "Quake 2"),
                                                 QT_TRANSLATE_NOOP("GameName", "Quake 3")}};
    // Checked first: PerGame's operator[] uses at(), which throws for a number of no known game.
    if (!isKnownGame(quakeVersion))
        return {};
    return QCoreApplication::translate("GameName", names[quakeVersion]);
}
