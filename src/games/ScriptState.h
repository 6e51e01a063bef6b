#pragma once

#include "app/Game.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// What a game holds that a script can change while it runs: its aliases, its variables and its key
// bindings. A state made from a large setup is frozen once; a copy of it then shares those tables and
// keeps only its own changes, so following a key press on a copy costs no more than the press changes.
class ScriptState
{
public:
    explicit ScriptState(Game game);

    Game game() const { return m_game; }

    // The text of the alias, the value of the variable, the text bound to the key; nothing when the game
    // holds none. Alias names and keys are compared without regard to letter case, variable names as the
    // game compares them.
    std::optional<QString> alias(const QString &name) const;
    std::optional<QString> variable(const QString &name) const;
    std::optional<QString> binding(const QString &key) const;

    void defineAlias(const QString &name, const QString &text);
    void removeAlias(const QString &name);
    void removeAllAliases();
    void setVariable(const QString &name, const QString &value);
    void bind(const QString &key, const QString &text);
    void unbind(const QString &key);
    void unbindAll();

    // Keeps every change made so far in tables that copies of this state share.
    void freeze();
    // Whether the two states, copies of one frozen state, hold the same since they were copied.
    bool holdsSameAs(const ScriptState &other) const;

    // Calls each with the name (lower case) and the text of every alias, in no order.
    void forEachAlias(const std::function<void(const QString &, const QString &)> &each) const;
    // The keys bound, lower case and sorted.
    QList<QString> boundKeys() const;

private:
    // Nothing in a table stands for a name removed.
    struct Tables
    {
        QHash<QString, std::optional<QString>> aliases;
        QHash<QString, std::optional<QString>> variables;
        QHash<QString, std::optional<QString>> bindings;
        // Whether the base's aliases or bindings were all removed.
        bool aliasesCleared = false;
        bool bindingsCleared = false;

        friend bool operator==(const Tables &, const Tables &) = default;
    };
    static std::optional<QString> find(const QHash<QString, std::optional<QString>> &changes,
                                       const QHash<QString, std::optional<QString>> *base, bool cleared,
                                       const QString &name);
    static void change(QHash<QString, std::optional<QString>> &changes,
                       const QHash<QString, std::optional<QString>> *base, bool cleared, const QString &name,
                       const std::optional<QString> &value);
    QString variableKey(const QString &name) const;
    static QList<QString> present(const QHash<QString, std::optional<QString>> &changes,
                                  const QHash<QString, std::optional<QString>> *base, bool cleared);

    Game m_game;
    bool m_foldsVariableCase = false;
    std::shared_ptr<const Tables> m_base;
    Tables m_changes;
};
