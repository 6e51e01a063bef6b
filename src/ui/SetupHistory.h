#pragma once

#include "app/ConfigItem.h"
#include "app/Game.h"
#include "commands/SetupSnapshot.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUndoStack>

#include <functional>

class ConfigListWidget;
class FolderListWidget;
struct ProgramState;

// The undo history of the setup. Every change to the item list or the folder list is one step, which
// holds both lists as they were before and after it, with their selections; undo puts the one back and
// redo the other. A step that replaces the whole setup (a new setup) also brings back the setup's game,
// game folders, file and what counted as saved, so that undoing it returns to the setup that was open.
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

    // The setup as a step holds it.
    struct State
    {
        QList<ConfigItem> rows;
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
    // Puts the state back; with Scope::Lists only the lists and their selections.
    void restore(const State &state, Scope scope);
    // Whether the two states differ in what the scope covers; selections do not count.
    static bool differ(const State &a, const State &b, Scope scope);

Q_SIGNALS:
    // Undo or redo put a state back.
    void restored();

private:
    void restoreRows(const QList<ConfigItem> &rows, int sortColumn);
    // The new order of the list's rows when the stretch of count rows from position first (from 0) of
    // rows holds the list's rows there in another order; empty when it does not.
    QList<int> movedOrder(const QList<ConfigItem> &rows, int first, int count) const;

    QUndoStack m_stack;
    ConfigListWidget &m_items;
    FolderListWidget &m_folders;
    ProgramState &m_state;
    SetupSnapshot &m_saved;
    bool m_recording = false;
};
