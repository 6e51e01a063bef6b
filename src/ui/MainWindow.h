#pragma once

#include "app/MainCommand.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <map>

class ConfigListWidget;
class FolderListWidget;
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
    // Opens the item editor on the selected row, as Edit item does, without waiting for the next
    // availability tick: for commands that have just put a row into the list and selected it.
    void editSelectedItem();
    // Brings the availability of the five commands that can be unavailable in step with the lists.
    void updateAvailability();
    // Centres the window on its screen.
    void centre();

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
    ConfigListWidget *m_itemList;
    FolderListWidget *m_folderList;
    std::map<MainCommand, PictureArea *> m_areas;
    QTimer m_availabilityTimer;
    QPixmap m_background;
    // The modifiers held when each key still down went down.
    std::map<int, Qt::KeyboardModifiers> m_modifiersAtPress;
};
