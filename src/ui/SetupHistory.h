#pragma once

#include "app/ConfigItem.h"
#include "app/Game.h"
#include "commands/SetupSnapshot.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUndoStack>

#include <functional>

class ConfigListWidget;
class FolderListWidget;
class QTreeWidgetItem;
struct ProgramState;

// The undo history of the setup. Every change to the item list or the folder list is one step. A step
// holds the stretch of rows the change replaced and the rows that took its place, so that it costs what
// it changed, and everything else of the setup before and after it (the folders, the selections, the
// sorting); undo puts the one back and redo the other. A step that replaces the whole setup (a new
// setup) also brings back the setup's game, game folders, file and what counted as saved, so that
// undoing it returns to the setup that was open.
//
// The history keeps the rows as the newest step left them; a change made to the list outside any step
// (an open, say) is noticed, and the rows are read afresh before the next step.
//
// Rows that stay through an undo or redo stay the same rows, so an item editor open on one of them keeps
// hold of it.
class SetupHistory : public QObject
{
    Q_OBJECT

public:
    enum class Scope {
        Lists,      // the two lists and their selections
        WholeSetup, // and the game, the game folders, the setup file and what counts as saved
    };

    // The setup as a step holds it, but for its rows.
    struct State
    {
        int sortColumn = 0; // 1 to 3, or 0 while the list is not sorted
        int selectedRow = 0;       // the current row of the selection
        QList<int> selectedRows;   // every selected row
        QStringList folders;
        int selectedFolder = -1;

        Game game = Game::Quake1;
        PerGame<QString> gameFolders;
        QString setupPath;
        SetupSnapshot saved;
    };

    // saved: what counts as saved of the setup; the window compares the setup with it.
    SetupHistory(ConfigListWidget &items, FolderListWidget &folders, ProgramState &state,
                 SetupSnapshot &saved, QObject *parent = nullptr);

    // The oldest step is forgotten when a new one would make more.
    static constexpr int UndoLimit = 100;

    QUndoStack *stack() { return &m_stack; }

    // Runs the change. When it changed a list (for the whole setup: or the game, the game folders or the
    // setup file), it becomes the newest step, and what it did is its text. A change made while another
    // is being recorded belongs to that one.
    void record(const QString &text, Scope scope, const std::function<void()> &change);
    // Forgets every step: the setup that was open is gone.
    void clear() { m_stack.clear(); }

    State capture() const;
    // Whether the two states differ in what the scope covers; selections do not count.
    static bool differ(const State &a, const State &b, Scope scope);
    // Counts every change to the rows, made in a step or not.
    quint64 rowChanges() const { return m_rowChanges; }
    // The rows of the list as they are now (a copy that shares the history's own while nothing changes).
    QList<ConfigItem> rows() const;

    // Puts back the rows (the stretch of nowCount rows from first, from 0, becomes wanted) and the state.
    void restore(qsizetype first, qsizetype nowCount, const QList<ConfigItem> &wanted, const State &state,
                 Scope scope);

Q_SIGNALS:
    // Undo or redo put a state back.
    void restored();

private:
    void watchRows();
    void rowsChanged();
    void readRows();
    QList<QTreeWidgetItem *> rowItems() const;
    void restoreRows(qsizetype first, qsizetype nowCount, const QList<ConfigItem> &wanted, int sortColumn);
    // Makes the list hold the rows the history knows, after a change made outside any step.
    void restoreKnownRows();
    // The known rows after a change replaced count of them from first (from 0) with rows.
    void replaceKnownRows(qsizetype first, qsizetype count, const QList<ConfigItem> &rows);
    // The new order of the list's rows when the wanted rows are the list's stretch of as many rows from
    // position first (from 0) in another order; empty when they are not.
    QList<int> movedOrder(qsizetype first, const QList<ConfigItem> &wanted) const;

    QUndoStack m_stack;
    ConfigListWidget &m_items;
    FolderListWidget &m_folders;
    ProgramState &m_state;
    SetupSnapshot &m_saved;
    bool m_recording = false;
    bool m_restoring = false;
    // The rows as the newest step left them, unless a change outside any step made them stale.
    QList<ConfigItem> m_rows;
    bool m_stale = true;
    quint64 m_rowChanges = 0;
    // Rows written or inserted while a change is recorded.
    QSet<const QTreeWidgetItem *> m_touched;
};
