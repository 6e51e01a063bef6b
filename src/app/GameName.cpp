#include "app/GameName.h"

#include "app/QuakeVersion.h"

QString GameName::of(int quakeVersion)
{
    switch (quakeVersion) {
    case QuakeVersion::Quake1:
        return tr("Quake 1");
    case QuakeVersion::Quake2:
        return tr("Quake 2");
    case QuakeVersion::Quake3:
        return tr("Quake 3");
    default:
        return {};
    }
}
