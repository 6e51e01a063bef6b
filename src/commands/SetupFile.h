#pragma once

#include "app/UserInteraction.h"

#include <QCoreApplication>

struct AppContext;

// The commands that open and save setup files (extension "kx"). Each leaves the item buffer empty
// however it ends.
class SetupFile
{
    Q_DECLARE_TR_FUNCTIONS(SetupFile)

public:
    // Open: asks for a setup file, or takes the one given (dropped on the window, named on the command
    // line), and reads it as the whole setup. False when the player cancelled the file dialog.
    static bool open(AppContext &context, const QString &givenPath = QString());
    // Reads that setup file. Whatever the outcome, the setup is replaced: by the file's, or by an empty
    // one with the stored options when the file is no setup or its reading was given up.
    static void openFile(AppContext &context, const QString &path);
    // Open of one of the recent setups: one that is gone is taken off the list, with a box that names it.
    // Returns whether a setup was opened.
    static bool openRecent(AppContext &context, const QString &path);
    // Whether a file named from outside the program (on the command line) is there to be read; when it is
    // not, one box says so.
    static bool givenFileExists(UserInteraction &interaction, const QString &path);
    // Both return whether the setup was written.
    static bool save(AppContext &context);
    static bool saveAs(AppContext &context);

    // The filter of the setup file dialogs, in the "description|patterns|..." form.
    static QString dialogFilter();
    // The file dialog settings of Open and Save As for the current setup path.
    static FileDialogSettings openDialogSettings(const QString &setupPath);
    static FileDialogSettings saveAsDialogSettings(const QString &setupPath);
};
