#pragma once

#include "app/Game.h"
#include <QHash>
#include <QList>
#include <QString>

class ConfigItemList;

// The setup's key bindings by key, for showing which keys are free, which are bound and which are bound
// more than once. Keys are compared as the setup's game reads them: "mouse2" and "MOUSE2" are one key,
// and so are "A" and "a"; a name the game does not know is compared in upper case.
class KeyBindings
{
public:
    struct Binding
    {
        int row;         // the row of the item list, numbered from 1 at the top
        QString command; // what the key runs
        friend bool operator==(const Binding &, const Binding &) = default;
    };

    KeyBindings() = default;
    // The key bindings among the items, for the game of that version.
    KeyBindings(const ConfigItemList &items, Game game);

    // The rows that bind the key, top to bottom; the game keeps the last one it runs.
    QList<Binding> of(const QString &keyName) const;
    int count(const QString &keyName) const { return int(of(keyName).size()); }

private:
    QString keyOf(const QString &keyName) const;

    Game m_game = Game::Quake1;
    QHash<QString, QList<Binding>> m_bindings;
};
