/*
 * Translates the family's name and caption, giving an empty string for an empty text.
 */
#include "games/EngineFamily.h"

#include <QCoreApplication>

QString EngineFamily::displayName() const
{
    return *name ? QCoreApplication::translate("EngineFamily", name) : QString();
}

QString EngineFamily::displayCaption() const
{
    return *caption ? QCoreApplication::translate("EngineFamily", caption) : QString();
}
