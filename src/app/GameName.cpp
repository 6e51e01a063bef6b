#include "app/GameName.h"

#include "app/QuakeVersion.h"

#include <QCoreApplication>

QString GameName::of(int quakeVersion)
{
    static const char *const names[QuakeVersion::count] = {QT_TRANSLATE_NOOP("GameName", "Quake 1"),
                                                           QT_TRANSLATE_NOOP("GameName", "Quake 2"),
                                                           QT_TRANSLATE_NOOP("GameName", "Quake 3")};
    if (quakeVersion < 0 || quakeVersion >= QuakeVersion::count)
        return {};
    return QCoreApplication::translate("GameName", names[quakeVersion]);
}
