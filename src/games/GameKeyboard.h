#pragma once

#include "app/Game.h"
#include "app/KeyTable.h"

#include <QString>
#include <QStringList>

// The key chooser's keys for the setup's game: the name each key gives in that game, as the game writes
// it, or none where the game cannot bind the key. Choosing a key thus always gives a name the game knows.
class GameKeyboard
{
public:
    explicit GameKeyboard(Game game);

    Game game() const { return m_game; }
    // The key name of the label in this game; empty where the game cannot bind the key.
    QString name(int label) const;
    bool canChoose(int label) const { return !name(label).isEmpty(); }
    // The names of all labels, by label.
    const QStringList &names() const { return m_names; }
    // Whether some game of the three can bind the key of the label.
    static bool anyGameCanChoose(int label);
    // Whether the game keeps the key of the label for itself, so that a binding of it never runs.
    bool isReserved(int label) const;
    // The name as this game writes it, where the game knows it; otherwise the name unchanged.
    QString spelling(const QString &keyName) const;

private:
    Game m_game;
    QStringList m_names;
};
