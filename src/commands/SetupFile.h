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
    // line), and reads it as the whole setup.
    static void open(AppContext &context, const QString &givenPath = QString());
    // Open of one of the recent setups: one that is gone is taken off the list, with a box that names it.
    static void openRecent(AppContext &context, const QString &path);
    static void save(AppContext &context);
    static void saveAs(AppContext &context);

    // The filter of the setup file dialogs, in the "description|patterns|..." form.
    static QString dialogFilter();
    // The file dialog settings of Open and Save As for the current setup path.
    static FileDialogSettings openDialogSettings(const QString &setupPath);
    static FileDialogSettings saveAsDialogSettings(const QString &setupPath);
};
