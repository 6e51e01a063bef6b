#pragma once

class QWidget;
class MainWindow;
struct AppContext;

// The main window's commands that work through a small window of their own or through the shell:
// New setup, Add folder, Remove folder, Options, About, Help and Print.
class DialogCommands
{
public:
    // Shows the new-setup dialog; on OK starts the new setup and opens the item editor on its first item.
    // The dialog is kept, hidden, after OK and made afresh after Cancel. Returns whether the setup was
    // started (OK).
    static bool newSetup(AppContext &context, MainWindow &mainWindow);
    // Shows the add-folder dialog; on OK appends its text to the configuration folders.
    static void addFolder(AppContext &context, QWidget *owner);
    // Removes the selected configuration folder, without asking.
    static void removeFolder(AppContext &context);
    static void options(AppContext &context, QWidget *owner);
    static void about(AppContext &context, QWidget *owner);
    static void help(AppContext &context, QWidget *owner);
    static void print(AppContext &context, QWidget *owner);
    // Shows what the setup's game starts with for the selected configuration folder (the first one
    // when none is selected): every key, setting and alias and the file that set it. The rows the user
    // takes into the setup go to the top of the items, in one insertion.
    static void startupState(AppContext &context, QWidget *owner);
    // Shows the setup's scripts at a glance; an entry shown in the list selects its row.
    static void scripts(AppContext &context, QWidget *owner);
};
