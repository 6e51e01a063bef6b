/*
 * Builds the spelled name of every key label once for one Quake version, empty where the label is
 * disabled, so name() is only a bounds check and a list lookup; anyGameCanChoose instead
 * recomputes the name for each version.
 */
#include "formats/GameKeyboard.h"

#include "app/QuakeVersion.h"
#include "formats/GameKeyNames.h"

namespace {

QString nameIn(int label, QuakeVersion quakeVersion)
{
    if (!KeyTable::label(label).enabled)
        return {};
    return GameKeyNames::spelling(KeyTable::nameInGame(label, quakeVersion), quakeVersion);
}

} // namespace

GameKeyboard::GameKeyboard(QuakeVersion quakeVersion) : m_game(quakeVersion)
{
    for (int i = 0; i < KeyTable::LabelCount; ++i)
        m_names.append(nameIn(i, quakeVersion));
}

QString GameKeyboard::name(int label) const
{
    if (label < 0 || label >= KeyTable::LabelCount)
        return {};
    return m_names.at(label);
}

bool GameKeyboard::anyGameCanChoose(int label)
{
    if (label < 0 || label >= KeyTable::LabelCount)
        return false;
    for (const QuakeVersion game : QuakeVersions) {
        if (!nameIn(label, game).isEmpty())
            return true;
    }
    return false;
}

bool GameKeyboard::isReserved(int label) const
{
    return canChoose(label) && GameKeyNames::isReserved(name(label), m_game);
}

QString GameKeyboard::spelling(const QString &keyName) const
{
    const QString spelled = GameKeyNames::spelling(keyName, m_game);
    // A name with no spelling for this version comes back as it was given.
    return spelled.isEmpty() ? keyName : spelled;
}
