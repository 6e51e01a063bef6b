#pragma once

class QWidget;
class frmMain;
struct Module;

// The main window's commands that work through a small window of their own or through the shell:
// New setup, Add folder, Remove folder, Options, About, Help and Print.
class DialogCommands
{
public:
    // Shows the new-setup dialog; on OK starts the new setup and opens the editor on its first item.
    // The dialog is kept, hidden, after OK and made afresh after Cancel.
    static void newSetup(Module &module, frmMain &mainWindow);
    // Shows the add-folder dialog; on OK appends its text to the configuration folders.
    static void addFolder(Module &module, QWidget *owner);
    // Removes the selected configuration folder, without asking.
    static void removeFolder(Module &module);
    static void options(Module &module, QWidget *owner);
    static void about(Module &module, QWidget *owner);
    static void help(Module &module, QWidget *owner);
    static void print(Module &module, QWidget *owner);
};
