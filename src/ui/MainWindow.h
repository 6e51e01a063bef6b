#pragma once

#include "app/ShortcutKey.h"
#include "commands/SetupSnapshot.h"
#include "ui/SetupHistory.h"

#include <QAnyStringView>
#include <QList>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <span>

class ConfigListWidget;
class FolderListWidget;
class ItemEditor;
class PictureArea;
class QAbstractItemView;
class QAction;
struct AppContext;

// The main window: a skinned window cut to the shape of its picture, with the item list, the folder
// list and a picture area for every drawn command. Every command is an action of this window, made
// from one table (MainWindowCommands.cpp); a click on its picture area, its shortcut key coming up,
// or an assistive technology triggers it. An unavailable command's action is disabled and does nothing.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(AppContext &context, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The setup's items.
    ConfigListWidget *itemList() const { return m_itemList; }
    // The setup's configuration folders.
    FolderListWidget *folderList() const { return m_folderList; }
    // Every command, in the order of the table.
    const QList<QAction *> &commands() const { return m_commands; }
    // A command by its object name ("cmdNew"), or null.
    QAction *command(QAnyStringView name) const;
    // The command that releasing this key with these modifiers starts, or null.
    QAction *commandForKey(int key, Qt::KeyboardModifiers modifiers) const;
    // The picture area of a drawn command, by the same name, or null.
    PictureArea *pictureArea(QAnyStringView name) const;
    // The undo history of the setup's lists.
    SetupHistory *history() const { return m_history; }
    // Keeps the commands' availability in step with the lists.
    QTimer *availabilityTimer() { return &m_availabilityTimer; }

    // Brings the availability of the commands that can be unavailable in step with the lists, and the
    // title's mark of unsaved changes in step with the setup.
    void updateAvailability();

    // Whether the setup differs from what was opened, saved or started last.
    bool hasUnsavedChanges() const;
    // The setup as it is now counts as saved: no question, no mark in the title.
    void markSaved();
    // Before the setup is replaced or the window closes: when there are unsaved changes, asks "Save
    // changes to ...?" (Save / Discard / Cancel) and saves on Save. Returns whether to go on: false after
    // Cancel, or when the save did not happen.
    bool maySetupBeReplaced();
    // Open: asks about unsaved changes, then asks for a setup file, or opens the one given (dropped,
    // named on the command line). Returns whether a setup was opened.
    // Whether a file named from outside the program is there to be read; when it is not, one box says so.
    bool givenFileExists(const QString &path);
    bool openSetup(const QString &path = QString());
    // Open of a setup the empty list offers; one that is gone leaves the list with a box that names it.
    void openRecentSetup(const QString &path);
    // Import settings: asks for a Quake .cfg file, or imports the one given, through the selection dialog;
    // one step of the undo history.
    void importSettings(const QString &path = QString());
    // The title: the setup file's name with the mark of unsaved changes, and the program's title.
    void updateTitle();

    // The item editor that Add item and Edit item open; made once at start-up.
    void setItemEditor(ItemEditor *editor);
    ItemEditor *itemEditor() const { return m_itemEditor; }
    // Add item: a new row of the default item type at the top of the list (at its sorted place while
    // the list is sorted), selected and open in the item editor. A new setup starts the same way.
    void addItem();
    // Edit item: loads the selected row into the item editor and shows it, or brings it to the front.
    // Does nothing while the command is unavailable or no row is selected.
    void editItem();
    // Remove item: removes the selected rows without asking.
    void removeItem();

Q_SIGNALS:
    // A command has started: its action was triggered while available.
    void commandStarted(QAction *command);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // One row of the command table.
    struct Command
    {
        const char *name;    // object name of the action and of its picture area, if it has one
        const char *text;    // for a command without a drawn button; a drawn one shows its caption
        const char *tooltip; // empty for none; all texts are translated in the context "MainWindow"
        QKeyCombination key; // taken when it comes up; shown as the action's shortcut
        ShortcutKey::Modifiers modifiers;
        bool (*available)(const MainWindow &); // null: always available
        void (*run)(MainWindow &);
        // What Undo says it undoes when the command changed a list; null for a command that changes
        // neither list, or that records its own steps.
        const char *undoText = nullptr;
        // Replaces the whole setup: asks about unsaved changes first, and its undo brings back the setup
        // that was open.
        bool replacesSetup = false;
        // A second key that starts the command the same way; none when it is Qt::Key_unknown.
        QKeyCombination otherKey = {};
    };
    static std::span<const Command> commandTable();

    void makeCommands();
    // Runs a change to the lists as one step of the undo history.
    void recordChange(const char *undoText, bool replacesSetup, const std::function<void()> &change);
    // Undo and Redo name the step they take back or do again.
    void updateUndoTexts();
    void forgetHistoryOfReplacedSetup(bool opened, const SetupHistory::State &before, quint64 rowChanges);
    // The right-click menu of a list at a point of the screen: for the item list the moves, then for
    // both Undo and Redo with the steps they would take.
    void showListMenu(QAbstractItemView *list, const QPoint &where);
    void applyShape();

    void watchForChanges();

    AppContext &m_context;
    ItemEditor *m_itemEditor = nullptr;
    SetupSnapshot m_saved;
    SetupHistory *m_history = nullptr;
    // Something may have changed since the title's mark was last brought up to date.
    bool m_changesToCheck = false;
    ConfigListWidget *m_itemList;
    FolderListWidget *m_folderList;
    QList<QAction *> m_commands;
    QTimer m_availabilityTimer;
    QPixmap m_background;
    // The modifiers held when each key still down went down.
    std::map<int, Qt::KeyboardModifiers> m_modifiersAtPress;
};
