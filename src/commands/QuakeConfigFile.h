#pragma once

#include "app/UserInteraction.h"

#include <QCoreApplication>

// The Quake configuration files (".cfg") the user picks for Import and Export.
class QuakeConfigFile
{
    Q_DECLARE_TR_FUNCTIONS(QuakeConfigFile)

public:
    // The file dialog for a ".cfg" file, opening in the folder of the current setup path.
    static FileDialogSettings dialogSettings(const QString &setupPath, const QString &title);
    static QString dialogFilter();
};
