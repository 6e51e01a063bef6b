#pragma once

#include "app/MainCommand.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <map>

class ConfigListWidget;
class FolderListWidget;
class ItemEditor;
class PictureArea;
struct AppContext;

// The main window: a skinned window cut to the shape of its picture, with the item list, the folder
// list and a picture area for every command. Every command starts here, from a click or a released
// shortcut key.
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
    PictureArea *pictureArea(MainCommand command) const;
    // Keeps the commands' availability in step with the lists.
    QTimer *availabilityTimer() { return &m_availabilityTimer; }

    // Runs a command unless it is unavailable; returns whether it ran.
    bool runCommand(MainCommand command);
    // Brings the availability of the five commands that can be unavailable in step with the lists.
    void updateAvailability();
    // Shows the setup's file name and its game in the title; every command ends with it.
    void updateTitle();
    // Centres the window on its screen.
    void centre();

    // The item editor that Add item and Edit item open; made once at start-up.
    void setItemEditor(ItemEditor *editor) { m_itemEditor = editor; }
    ItemEditor *itemEditor() const { return m_itemEditor; }
    // Add item: a new row of the default item type at the top of the list (at its sorted place while
    // the list is sorted), selected and open in the item editor. A new setup starts the same way.
    void addItem();
    // Edit item: loads the selected row into the item editor and shows it, or brings it to the front.
    // Does nothing while the command is unavailable or no row is selected.
    void editItem();
    // Remove item: removes the selected row without asking.
    void removeItem();

Q_SIGNALS:
    // A command has started (after its availability was checked).
    void commandStarted(MainCommand command);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void applyShape();
    void keyUp(int key, Qt::KeyboardModifiers modifiers);

    AppContext &m_context;
    ItemEditor *m_itemEditor = nullptr;
    ConfigListWidget *m_itemList;
    FolderListWidget *m_folderList;
    std::map<MainCommand, PictureArea *> m_areas;
    QTimer m_availabilityTimer;
    QPixmap m_background;
    // The modifiers held when each key still down went down.
    std::map<int, Qt::KeyboardModifiers> m_modifiersAtPress;
};
