// The main window's commands: each one's name, texts, shortcut key, availability and what it does, in
// one table. The picture areas, the key-up filter and the accessibility layer all reach a command
// through the action made here from its row.
#include "ui/MainWindow.h"

#include "app/AppContext.h"
#include "app/RecentSetups.h"
#include "commands/ExportCommand.h"
#include "commands/SetupFile.h"
#include "commands/UpdateCommand.h"
#include "ui/ConfigListWidget.h"
#include "ui/DialogCommands.h"
#include "ui/DialogItemChooser.h"
#include "ui/FolderListWidget.h"
#include "ui/PictureArea.h"
#include "ui/SetupHistory.h"
#include "ui/skin/MainWindowGeometry.h"

#include <QAction>
#include <QCoreApplication>

#include <array>

// Builds the table once, as a static array that lives as long as the program, and hands out a span
// over it. The order of its rows is the order of m_commands, so row i and action i always belong
// to the same command.
std::span<const MainWindow::Command> MainWindow::commandTable()
{
    using M = ShortcutKey::Modifiers;
    // A lambda without captures turns into the plain function pointer that the available field
    // holds. Edit item, Remove item and Export use it, so they stay disabled while the item list
    // is empty.
    constexpr auto hasRows = [](const MainWindow &w) { return w.m_itemList->rowCount() > 0; };
    constexpr auto hasSelectedRows = [](const MainWindow &w) { return w.m_itemList->selectedRow() > 0; };
    // clang-format off
    static const std::array<Command, 26> Commands = {{
        {"cmdNew", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Create a new setup..."),
         Qt::CTRL | Qt::Key_N, M::Exactly, nullptr,
         [](MainWindow &w) {
             // Runs inside recordChange, because this row has an undo text and replaces the setup.
             // The question about unsaved changes has already been answered, and a setup that
             // newSetup made counts as saved from the start.
             if (DialogCommands::newSetup(w.m_context, w))
                 w.markSaved();
         },
         QT_TRANSLATE_NOOP("MainWindow", "New setup"), true},
        {"cmdOpenSetup", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Open an existing setup..."),
         Qt::CTRL | Qt::Key_O, M::Exactly, nullptr,
         [](MainWindow &w) { w.openSetup(); }},
        {"cmdSaveSetup", nullptr,
         QT_TRANSLATE_NOOP("MainWindow", "Save the current setup or save as if not saved before..."),
         Qt::CTRL | Qt::Key_S, M::Exactly, nullptr,
         [](MainWindow &w) {
             // Only a save that succeeded clears the mark of unsaved changes. A cancelled or
             // failed save leaves the mark in place.
             if (SetupFile::save(w.m_context))
                 w.markSaved();
             // Runs whether or not the save succeeded, so the empty list's offer of recent setups
             // always matches what RecentSetups holds now.
             w.m_itemList->setRecentSetups(RecentSetups::list());
         }},
        {"cmdSaveAsSetup", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Save the current setup as..."),
         Qt::CTRL | Qt::SHIFT | Qt::Key_S, M::Exactly, nullptr,
         [](MainWindow &w) {
             // Same as Save: only a successful save as counts as saved.
             if (SetupFile::saveAs(w.m_context))
                 w.markSaved();
             // The new file name may now lead the recent setups, so the list's offer is refreshed
             // here too.
             w.m_itemList->setRecentSetups(RecentSetups::list());
         }},
        {"cmdAddFolder", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Add a configuration folder..."),
         QKeyCombination(Qt::Key_A), M::Any, nullptr,
         [](MainWindow &w) { DialogCommands::addFolder(w.m_context, &w); },
         QT_TRANSLATE_NOOP("MainWindow", "Add folder")},
        {"cmdRemoveFolder", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Remove selected configuration folder..."),
         QKeyCombination(Qt::Key_R), M::Any,
         [](const MainWindow &w) { return w.m_folderList->selectedIndex() >= 0; },
         [](MainWindow &w) { DialogCommands::removeFolder(w.m_context); },
         QT_TRANSLATE_NOOP("MainWindow", "Remove folder")},
        {"cmdUpdate", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Update autoexec.cfg in setup folders..."),
         QKeyCombination(Qt::Key_U), M::Any,
         [](const MainWindow &w) { return w.m_folderList->count() > 0; },
         [](MainWindow &w) { UpdateCommand::run(w.m_context); }},
        {"cmdPrint", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Print the current setup..."),
         Qt::CTRL | Qt::Key_P, M::Exactly, nullptr,
         [](MainWindow &w) { DialogCommands::print(w.m_context, &w); }},
        {"cmdAddItem", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Add configuration item... (Keypad + or Insert)"),
         Qt::KeypadModifier | Qt::Key_Plus, M::Any, nullptr,
         [](MainWindow &w) { w.addItem(); },
         QT_TRANSLATE_NOOP("MainWindow", "Add item")},
        {"cmdRemoveItem", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Remove configuration item! (Keypad − or Delete)"),
         Qt::KeypadModifier | Qt::Key_Minus, M::Any, hasRows,
         [](MainWindow &w) { w.removeItem(); },
         QT_TRANSLATE_NOOP("MainWindow", "Remove item")},
        {"cmdEditItem", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Edit the currently selected configuration item..."),
         QKeyCombination(Qt::Key_E), M::Any, hasRows,
         [](MainWindow &w) { w.editItem(); }},
        {"cmdExport", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Export items to a Quake .cfg file..."),
         QKeyCombination(Qt::Key_X), M::Any, hasRows,
         [](MainWindow &w) {
             // The chooser lives on the stack for this one export. It asks through the context's
             // interaction and is gone when ExportCommand::run returns.
             DialogItemChooser chooser(*w.m_context.interaction, &w, ItemSelectionDialog::Purpose::Export);
             ExportCommand::run(w.m_context, chooser);
         }},
        {"cmdImportSettings", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Import settings from a Quake .cfg file..."),
         QKeyCombination(Qt::Key_I), M::Any, nullptr,
         [](MainWindow &w) { w.importSettings(); }},
        {"cmdHelp", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Show online help..."),
         QKeyCombination(Qt::Key_F1), M::Exactly, nullptr,
         [](MainWindow &w) { DialogCommands::help(w.m_context, &w); }},
        {"cmdAbout", nullptr, "",
         Qt::SHIFT | Qt::Key_F1, M::Exactly, nullptr,
         [](MainWindow &w) { DialogCommands::about(w.m_context, &w); }},
        {"cmdOptions", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Program and setup options..."),
         QKeyCombination(Qt::Key_F5), M::Any, nullptr,
         [](MainWindow &w) {
             // The game and the game folders belong to the setup: a change of them is a step of its
             // history. The default type of new items is no part of the setup.
             w.m_history->record(tr("Change options"), SetupHistory::Scope::WholeSetup,
                                 [&w] { DialogCommands::options(w.m_context, &w); });
         }},
        {"cmdStartupState", QT_TRANSLATE_NOOP("MainWindow", "At start-up..."),
         QT_TRANSLATE_NOOP("MainWindow", "What the game starts with for the selected configuration folder: every key and setting, and which file set it (G)"),
         QKeyCombination(Qt::Key_G), M::Any,
         [](const MainWindow &w) { return w.m_folderList->count() > 0; },
         [](MainWindow &w) { DialogCommands::startupState(w.m_context, &w); },
         QT_TRANSLATE_NOOP("MainWindow", "Take from start-up")},
        {"cmdScripts", QT_TRANSLATE_NOOP("MainWindow", "Scripts at a glance..."),
         QT_TRANSLATE_NOOP("MainWindow", "Every alias of the setup, what it runs and which keys and aliases run it (L)"),
         QKeyCombination(Qt::Key_L), M::Any, nullptr,
         [](MainWindow &w) { DialogCommands::scripts(w.m_context, &w); }},
        // The keys a laptop has, beside the keypad's plus and minus: they act on the list with the focus.
        {"cmdInsert", QT_TRANSLATE_NOOP("MainWindow", "Add item or folder"),
         QT_TRANSLATE_NOOP("MainWindow", "Add an item, or a configuration folder while the folder list has the focus"),
         QKeyCombination(Qt::Key_Insert), M::Any, nullptr,
         [](MainWindow &w) { w.command(w.m_folderList->hasFocus() ? "cmdAddFolder" : "cmdAddItem")->trigger(); }},
        {"cmdDelete", QT_TRANSLATE_NOOP("MainWindow", "Remove item or folder"),
         QT_TRANSLATE_NOOP("MainWindow", "Remove the selected item, or the selected configuration folder while the folder list has the focus"),
         QKeyCombination(Qt::Key_Delete), M::Any, nullptr,
         [](MainWindow &w) { w.command(w.m_folderList->hasFocus() ? "cmdRemoveFolder" : "cmdRemoveItem")->trigger(); }},
        // The order of the items is the order the game runs them in: the selected rows move as a block.
        {"cmdMoveUp", QT_TRANSLATE_NOOP("MainWindow", "Move up"),
         QT_TRANSLATE_NOOP("MainWindow", "Move the selected items one row up"),
         Qt::CTRL | Qt::Key_Up, M::Exactly, hasSelectedRows,
         [](MainWindow &w) { w.m_itemList->moveSelected(ConfigListWidget::Move::Up); },
         QT_TRANSLATE_NOOP("MainWindow", "Move up")},
        {"cmdMoveDown", QT_TRANSLATE_NOOP("MainWindow", "Move down"),
         QT_TRANSLATE_NOOP("MainWindow", "Move the selected items one row down"),
         Qt::CTRL | Qt::Key_Down, M::Exactly, hasSelectedRows,
         [](MainWindow &w) { w.m_itemList->moveSelected(ConfigListWidget::Move::Down); },
         QT_TRANSLATE_NOOP("MainWindow", "Move down")},
        {"cmdMoveToTop", QT_TRANSLATE_NOOP("MainWindow", "Move to top"),
         QT_TRANSLATE_NOOP("MainWindow", "Move the selected items to the top of the list"),
         Qt::CTRL | Qt::Key_Home, M::Exactly, hasSelectedRows,
         [](MainWindow &w) { w.m_itemList->moveSelected(ConfigListWidget::Move::ToTop); },
         QT_TRANSLATE_NOOP("MainWindow", "Move to top")},
        {"cmdMoveToBottom", QT_TRANSLATE_NOOP("MainWindow", "Move to bottom"),
         QT_TRANSLATE_NOOP("MainWindow", "Move the selected items to the bottom of the list"),
         Qt::CTRL | Qt::Key_End, M::Exactly, hasSelectedRows,
         [](MainWindow &w) { w.m_itemList->moveSelected(ConfigListWidget::Move::ToBottom); },
         QT_TRANSLATE_NOOP("MainWindow", "Move to bottom")},
        // Every change to the items or the folders can be taken back, and done again.
        {"cmdUndo", QT_TRANSLATE_NOOP("MainWindow", "Undo"),
         QT_TRANSLATE_NOOP("MainWindow", "Undo the last change to the items or the folders"),
         Qt::CTRL | Qt::Key_Z, M::Exactly,
         [](const MainWindow &w) { return w.m_history->stack()->canUndo(); },
         [](MainWindow &w) { w.m_history->stack()->undo(); }},
        {"cmdRedo", QT_TRANSLATE_NOOP("MainWindow", "Redo"),
         QT_TRANSLATE_NOOP("MainWindow", "Redo the change undone last"),
         Qt::CTRL | Qt::SHIFT | Qt::Key_Z, M::Exactly,
         [](const MainWindow &w) { return w.m_history->stack()->canRedo(); },
         [](MainWindow &w) { w.m_history->stack()->redo(); },
         nullptr, false, Qt::CTRL | Qt::Key_Y},
    }};
    // clang-format on
    return Commands;
}

// Makes one action per table row, in table order, owned by this window. A row named by the skin's
// geometry also gets a PictureArea drawn for it.
void MainWindow::makeCommands()
{
    // Taking each row by reference is needed: the triggered handler below keeps &row, which stays
    // valid because the table is static.
    for (const Command &row : commandTable()) {
        auto *action = new QAction(this);
        action->setObjectName(QLatin1String(row.name));
        const MainWindowGeometry::PictureArea *drawn = MainWindowGeometry::pictureArea(action->objectName());
        // A command needs either a drawn caption or its own text. cmdNew has a null text, so it
        // must have a picture area, while cmdUndo carries "Undo".
        Q_ASSERT(drawn || row.text);
        action->setText(QCoreApplication::translate("MainWindow", drawn ? drawn->caption : row.text));
        // An empty tooltip, as cmdAbout has, means none. A null one would be dereferenced here, so
        // every row gives a string.
        if (*row.tooltip)
            action->setToolTip(QCoreApplication::translate("MainWindow", row.tooltip));
        // Shown beside the command, never taken on its own: no widget carries the action, so the key
        // going down does nothing, and the window's key-up filter (eventFilter) triggers it when the key
        // comes up.
        QList<QKeySequence> keys = {QKeySequence(row.key)};
        // Only a row that sets otherKey gets a second shortcut. In this table that is Redo, which
        // gets Ctrl+Y beside Ctrl+Shift+Z.
        if (row.otherKey != QKeyCombination())
            keys.append(QKeySequence(row.otherKey));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        // The handler captures the action for the signal and the row for its run and undo text.
        connect(action, &QAction::triggered, this, [this, action, &row] {
            // Emitted before the command runs, and also for a command whose run then does nothing.
            Q_EMIT commandStarted(action);
            // A row with an undo text becomes one step of the history. For example, Add folder
            // records "Add folder" over the lists, and New asks first and then records over the
            // whole setup. The other rows run directly, and some of them, like Options, record
            // their own step.
            if (row.undoText)
                recordChange(row.undoText, row.replacesSetup, [this, &row] { row.run(*this); });
            else
                row.run(*this);
            // Options, for one, change the setup's game without touching the lists.
            m_changesToCheck = true;
        });
        // The append order keeps action i paired with table row i for commandForKey and
        // updateAvailability.
        m_commands.append(action);
        if (drawn)
            new PictureArea(*drawn, action, this);
    }
}

// Walks the table in order and returns the first row whose main or second key matches. The row's
// modifiers setting decides how ShortcutKey::matches weighs the modifiers that were held.
QAction *MainWindow::commandForKey(int key, Qt::KeyboardModifiers modifiers) const
{
    const std::span<const Command> table = commandTable();
    for (qsizetype i = 0; i < m_commands.size(); ++i) {
        // Indexing the table by the action's position relies on makeCommands having appended one
        // action per row in table order.
        const Command &row = table[size_t(i)];
        if (ShortcutKey::matches(row.key, row.modifiers, key, modifiers) ||
            (row.otherKey != QKeyCombination() &&
             ShortcutKey::matches(row.otherKey, row.modifiers, key, modifiers)))
            return m_commands.at(i);
    }
    // No row takes this key, so releasing it starts nothing.
    return nullptr;
}

// Every list change that a command makes goes through here, so Undo and Redo can take it back and
// do it again.
void MainWindow::recordChange(const char *undoText, bool replacesSetup, const std::function<void()> &change)
{
    // The question about unsaved changes comes before the step: a save it leads to is no part of it.
    if (replacesSetup && !maySetupBeReplaced())
        return;
    // The text is translated when the step is recorded, in the same context as the
    // QT_TRANSLATE_NOOP markers of the table. A setup-replacing command records the whole setup,
    // so its undo brings back the setup that was open before.
    m_history->record(QCoreApplication::translate("MainWindow", undoText),
                      replacesSetup ? SetupHistory::Scope::WholeSetup : SetupHistory::Scope::Lists, change);
}

// Gives Undo and Redo the name of the step they would act on, and their enabled state, straight
// from the undo stack.
void MainWindow::updateUndoTexts()
{
    QUndoStack *stack = m_history->stack();
    QAction *undo = command(u"cmdUndo");
    // After Add folder, for example, the action reads "Undo Add folder". With nothing to undo it
    // reads just "Undo".
    undo->setText(stack->canUndo() ? tr("Undo %1").arg(stack->undoText()) : tr("Undo"));
    undo->setEnabled(stack->canUndo());
    QAction *redo = command(u"cmdRedo");
    redo->setText(stack->canRedo() ? tr("Redo %1").arg(stack->redoText()) : tr("Redo"));
    redo->setEnabled(stack->canRedo());
}

// Asks each row's availability function and sets the matching action's enabled state from it.
void MainWindow::updateAvailability()
{
    const std::span<const Command> table = commandTable();
    for (qsizetype i = 0; i < m_commands.size(); ++i) {
        // A row with no availability function is never touched here, so its action keeps the
        // enabled state it was made with.
        if (const auto available = table[size_t(i)].available)
            m_commands.at(i)->setEnabled(available(*this));
    }
    // Every triggered command sets this flag. It is cleared before the title is redrawn, so one
    // pass of the timer redraws the title once however many commands ran.
    if (m_changesToCheck) {
        m_changesToCheck = false;
        updateTitle();
    }
}
