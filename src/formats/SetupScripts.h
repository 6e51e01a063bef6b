#pragma once

#include "app/CheckFinding.h"
#include "app/ConfigItem.h"
#include "app/Game.h"
#include "games/ScriptFollower.h"
#include "games/ScriptState.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

#include <optional>

// The scripts of a setup as its game runs them: the items' lines run in order at start-up, as the game runs
// the file, and what a key press runs afterwards, followed through the aliases and vstr variables down to the
// game's own commands (ScriptFollower). It finds the faults of the scripts that the player cannot see in
// the lines:
//
// - an alias or vstr variable that runs itself again without a key press in between (a toggle that
//   redefines an alias or rebinds its key is no loop: it is followed press by press);
// - a key bound to a "+" alias of the setup that has no "-" alias for the release;
// - a name run that is no command, alias or variable of the game or the setup but for a letter or two
//   from one that is (a mod's own commands are left alone);
// - vstr of a variable the setup never sets;
// - an alias or vstr variable run at start-up above the row that defines it.
class SetupScripts
{
    Q_DECLARE_TR_FUNCTIONS(SetupScripts)

public:
    // items in the order they are written for the game; rows gives the list row of each (counting from
    // 1), or is empty when item i stands on row i + 1.
    // lines: the line each item is written as, nothing for one left out of the game file; computed when
    // empty (the check before writing has them at hand).
    SetupScripts(const QList<ConfigItem> &items, Game game, const QList<int> &rows = {},
                 const QList<std::optional<QString>> &lines = {});

    Game game() const { return m_game; }
    // What the game holds after it ran the setup at start-up.
    const ScriptState &state() const { return m_state; }
    // The findings, in the order of their rows.
    const QList<CheckFinding> &findings() const { return m_findings; }
    // The findings of one row.
    QList<CheckFinding> findingsOf(int row) const;

    // What a press of the key runs, with the binding text given in place of the setup's (an item being
    // edited); nothing bound runs nothing. Whole: every press until it repeats, every command; brief: a line or
    // two for a tooltip.
    enum class Length { Whole, Brief };
    QString keyRuns(const QString &key, const QString &binding, Length length) const;
    // What a press of the key runs with the bindings of the setup.
    QString keyRuns(const QString &key, Length length) const;
    // What running the alias (defined as text, in place of the setup's definition) runs.
    QString aliasRuns(const QString &name, const QString &text, Length length) const;

    // One alias, or in Quake III one variable run with vstr, as the setup holds it after start-up: what
    // running it runs (brief), the row that defines it last (0 for one a script defines) and the keys and
    // aliases whose text runs it ("MOUSE2", "alias +rj", "vstr nn").
    struct Script
    {
        QString name;
        QString runs;
        int row = 0;
        QStringList usedBy;
    };
    // Every script of the setup, by name.
    QList<Script> overview() const;

    // The nearest name the game or the setup knows to an unknown one, within a letter or two; empty for none.
    QString nearestName(const QString &name) const;

private:
    struct Pass;
    void collect(const QString &text, int row, int depth);
    void scan(const QString &text, int row, int depth);
    void checkBinding(const QString &text, int row);
    void runAtStartUp(const QList<ConfigItem> &items, const QList<int> &rows,
                      const QList<std::optional<QString>> &lines);
    // An unknown name run on the row, named when it is a near miss of a known one.
    void findUnknown(const QString &name, int row);
    void findLoops();
    void find(int row, const QString &effect, const QString &remedy);
    QString describe(const ScriptFollower::KeyPresses &presses, Length length) const;
    QString describe(const ScriptRun &run, Length length) const;
    bool isSetCommand(QStringView word) const;
    QString variableKey(QStringView name) const;
    bool knowsName(QStringView name) const;

    Game m_game;
    ScriptFollower m_follower;
    ScriptState m_state;
    QList<CheckFinding> m_findings;
    QSet<QString> m_found; // "row name kind", so that a fault is named once on its row

    // Found in all the setup's texts, however deep: the aliases it defines (lower case), the variables it
    // sets and those it runs with vstr (as the game compares them); the row each alias or variable is first
    // defined on by an item of its own.
    QSet<QString> m_aliases;
    QSet<QString> m_setVariables;
    QSet<QString> m_vstrVariables;
    QHash<QString, int> m_aliasRows;
    QHash<QString, int> m_aliasLastRows;
    QHash<QString, int> m_variableRows;
    // The row each vstr variable was set on last at start-up ("vstr name").
    QHash<QString, int> m_definitionRows;
    mutable QHash<QString, QString> m_nearest;
};
