/*
 * Keeps aliases, variables and key bindings as a layer of changes over an optional shared frozen
 * base. Lookups check the changes first, then the base, unless that table was cleared. change
 * drops any entry equal to what the base holds, so states that come to hold the same things
 * compare equal in holdsSameAs. freeze merges the changes into a new shared base and empties them,
 * and copies made afterwards share that base by pointer. Alias and key names are lowercased;
 * variable names are lowercased only when the engine folds case.
 */
#include "games/ScriptState.h"

#include "games/GameEngine.h"
#include "games/GameProfile.h"

#include <QSet>

ScriptState::ScriptState(Game game)
    : m_game(game), m_foldsVariableCase(GameEngine(game).console().foldsVariableCase)
{
}

std::optional<QString> ScriptState::find(const QHash<QString, std::optional<QString>> &changes,
                                         const QHash<QString, std::optional<QString>> *base, bool cleared,
                                         const QString &name)
{
    // A changed entry wins even when it holds nothing: nullopt there means the name was removed,
    // and it hides the base's value.
    if (const auto changed = changes.constFind(name); changed != changes.cend())
        return *changed;
    // After removeAllAliases or unbindAll, the base no longer counts for that table.
    if (base && !cleared) {
        if (const auto held = base->constFind(name); held != base->cend())
            return *held;
    }
    return std::nullopt;
}

QString ScriptState::variableKey(const QString &name) const
{
    return m_foldsVariableCase ? name.toLower() : name;
}

std::optional<QString> ScriptState::alias(const QString &name) const
{
    return find(m_changes.aliases, m_base ? &m_base->aliases : nullptr, m_changes.aliasesCleared,
                name.toLower());
}

std::optional<QString> ScriptState::variable(const QString &name) const
{
    return find(m_changes.variables, m_base ? &m_base->variables : nullptr, false, variableKey(name));
}

std::optional<QString> ScriptState::binding(const QString &key) const
{
    return find(m_changes.bindings, m_base ? &m_base->bindings : nullptr, m_changes.bindingsCleared,
                key.toLower());
}

void ScriptState::change(QHash<QString, std::optional<QString>> &changes,
                         const QHash<QString, std::optional<QString>> *base, bool cleared, const QString &name,
                         const std::optional<QString> &value)
{
    // What the base holds already is no change, so that a toggle that comes back is seen to.
    if (base && !cleared) {
        const auto held = base->constFind(name);
        // Example: the base holds fov=90, and setting fov to 90 counts as the same, so the entry
        // is dropped rather than stored. Removing a name the base lacks is likewise no change.
        const bool same = held == base->cend() ? !value : (value && *held == *value);
        if (same) {
            changes.remove(name);
            return;
        }
    } else if (!value) {
        changes.remove(name);
        return;
    }
    changes.insert(name, value);
}

void ScriptState::defineAlias(const QString &name, const QString &text)
{
    change(m_changes.aliases, m_base ? &m_base->aliases : nullptr, m_changes.aliasesCleared, name.toLower(), text);
}

void ScriptState::removeAlias(const QString &name)
{
    change(m_changes.aliases, m_base ? &m_base->aliases : nullptr, m_changes.aliasesCleared, name.toLower(),
           std::nullopt);
}

void ScriptState::removeAllAliases()
{
    m_changes.aliases.clear();
    // The flag, not the emptied hash, hides every base alias; later definitions go into the
    // changes on top of it.
    m_changes.aliasesCleared = true;
}

void ScriptState::setVariable(const QString &name, const QString &value)
{
    change(m_changes.variables, m_base ? &m_base->variables : nullptr, false, variableKey(name), value);
}

void ScriptState::bind(const QString &key, const QString &text)
{
    change(m_changes.bindings, m_base ? &m_base->bindings : nullptr, m_changes.bindingsCleared, key.toLower(),
           text);
}

void ScriptState::unbind(const QString &key)
{
    change(m_changes.bindings, m_base ? &m_base->bindings : nullptr, m_changes.bindingsCleared, key.toLower(),
           std::nullopt);
}

void ScriptState::unbindAll()
{
    m_changes.bindings.clear();
    m_changes.bindingsCleared = true;
}

void ScriptState::freeze()
{
    if (!m_base) {
        // Nothing to merge with: the changes become the shared tables as they are (a name removed
        // without a base is no entry).
        m_base = std::make_shared<const Tables>(std::move(m_changes));
        // Reset after the move, so the state keeps no changes of its own over the new base.
        m_changes = Tables();
        return;
    }
    auto tables = std::make_shared<Tables>();
    const auto merge = [](QHash<QString, std::optional<QString>> &into,
                          const QHash<QString, std::optional<QString>> *base, bool cleared,
                          const QHash<QString, std::optional<QString>> &changes) {
        // A cleared table starts empty, so the base's entries are not carried over.
        if (base && !cleared)
            into = *base;
        for (auto i = changes.cbegin(); i != changes.cend(); ++i) {
            if (i.value())
                into.insert(i.key(), i.value());
            else
                into.remove(i.key());
        }
    };
    merge(tables->aliases, m_base ? &m_base->aliases : nullptr, m_changes.aliasesCleared, m_changes.aliases);
    merge(tables->variables, m_base ? &m_base->variables : nullptr, false, m_changes.variables);
    merge(tables->bindings, m_base ? &m_base->bindings : nullptr, m_changes.bindingsCleared,
          m_changes.bindings);
    // A new table is built instead of editing the old base, which other copies may still share.
    // After this, the base pointer differs from theirs, so holdsSameAs sees them as different.
    m_base = std::move(tables);
    m_changes = Tables();
}

bool ScriptState::holdsSameAs(const ScriptState &other) const
{
    // The base is compared by pointer, so the answer is only "same" for states sharing one frozen
    // base. The changes are compared entry by entry, which the normalising in change makes
    // meaningful.
    return m_base == other.m_base && m_changes == other.m_changes;
}

QList<QString> ScriptState::present(const QHash<QString, std::optional<QString>> &changes,
                                    const QHash<QString, std::optional<QString>> *base, bool cleared)
{
    QSet<QString> names;
    if (base && !cleared) {
        for (auto i = base->cbegin(); i != base->cend(); ++i) {
            if (i.value())
                names.insert(i.key());
        }
    }
    for (auto i = changes.cbegin(); i != changes.cend(); ++i) {
        if (i.value())
            names.insert(i.key());
        else
            names.remove(i.key());
    }
    // Sorted because QSet gives no order.
    QList<QString> result(names.cbegin(), names.cend());
    std::sort(result.begin(), result.end());
    return result;
}

void ScriptState::forEachAlias(const std::function<void(const QString &, const QString &)> &each) const
{
    if (m_base && !m_changes.aliasesCleared) {
        for (auto i = m_base->aliases.cbegin(); i != m_base->aliases.cend(); ++i) {
            // Names present in the changes are skipped here and passed below, so each alias is
            // passed at most once, with its changed text.
            if (i.value() && !m_changes.aliases.contains(i.key()))
                each(i.key(), *i.value());
        }
    }
    for (auto i = m_changes.aliases.cbegin(); i != m_changes.aliases.cend(); ++i) {
        if (i.value())
            each(i.key(), *i.value());
    }
}

QList<QString> ScriptState::boundKeys() const
{
    return present(m_changes.bindings, m_base ? &m_base->bindings : nullptr, m_changes.bindingsCleared);
}
