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
    static void open(AppContext &context);
    static void save(AppContext &context);
    static void saveAs(AppContext &context);

    // The filter of the setup file dialogs, in the "description|patterns|..." form.
    static QString dialogFilter();
    // The file dialog settings of Open and Save As for the current setup path.
    static FileDialogSettings openDialogSettings(const QString &setupPath);
    static FileDialogSettings saveAsDialogSettings(const QString &setupPath);
};
