/*
 * Works out once, when the keyboard is built, the name each key label has in this game, so name()
 * and canChoose() only read m_names. anyGameCanChoose() works the names out again for every game.
 */
#include "games/GameKeyboard.h"

#include "games/GameKeyNames.h"
#include "games/GameProfile.h"

namespace {

QString nameIn(int label, Game game)
{
    // A disabled label has no name in any game.
    if (!KeyTable::label(label).enabled)
        return {};
    // The label's name in the game's key table is passed through spelling(), which gives the
    // game's own letter case, or empty where the game does not know it.
    return GameKeyNames::spelling(KeyTable::nameInTable(label, GameProfile::of(game).keyNames), game);
}

} // namespace

GameKeyboard::GameKeyboard(Game game) : m_game(game)
{
    for (int i = 0; i < KeyTable::LabelCount; ++i)
        m_names.append(nameIn(i, game));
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
    for (const Game game : Games) {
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
    // An unknown name comes back as it was, not empty.
    return spelled.isEmpty() ? keyName : spelled;
}
