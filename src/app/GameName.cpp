#include "app/GameName.h"

#include "app/QuakeVersion.h"

#include <QCoreApplication>

QString GameName::of(QuakeVersion quakeVersion)
{
    static const char *const names[QuakeVersionCount] = {QT_TRANSLATE_NOOP("GameName", "Quake 1"),
                                                         QT_TRANSLATE_NOOP("GameName", "Quake 2"),
                                                         QT_TRANSLATE_NOOP("GameName", "Quake 3")};
    if (!isKnownGame(quakeVersion))
        return {};
    return QCoreApplication::translate("GameName", names[storedNumber(quakeVersion)]);
}
