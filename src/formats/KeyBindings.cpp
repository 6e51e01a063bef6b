/*
 * Groups the key-binding items of a list by key, under the key's spelling for the game or else its
 * upper case, so that of() finds every row of a key however it is written.
 */
#include "formats/KeyBindings.h"

#include "app/ConfigItemList.h"
#include "app/ItemType.h"
#include "games/GameKeyNames.h"

KeyBindings::KeyBindings(const ConfigItemList &items, Game game) : m_game(game)
{
    const int rows = items.rowCount();
    for (int r = 1; r <= rows; ++r) {
        const ConfigItem item = items.row(r);
        // Rows go in top to bottom, so each key's list keeps the order of the rows.
        if (item.type == ItemType::KeyBinding && !item.name.isEmpty())
            m_bindings[keyOf(item.name)].append({r, item.value});
    }
}

QString KeyBindings::keyOf(const QString &keyName) const
{
    const QString spelled = GameKeyNames::spelling(keyName, m_game);
    return spelled.isEmpty() ? keyName.toUpper() : spelled;
}

QList<KeyBindings::Binding> KeyBindings::of(const QString &keyName) const
{
    if (keyName.isEmpty())
        return {};
    return m_bindings.value(keyOf(keyName));
}
