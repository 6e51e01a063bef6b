#pragma once

#include "app/UserInteraction.h"

struct Module;

// The commands that open and save setup files (extension "kx"). Each leaves the item buffer empty
// however it ends.
class SetupFile
{
public:
    static void Open(Module &module);
    static void Save(Module &module);
    static void SaveAs(Module &module);

    // The file dialog settings of Open and Save As for the current setup path.
    static FileDialogSettings openDialogSettings(const QString &currentSetupPath);
    static FileDialogSettings saveAsDialogSettings(const QString &currentSetupPath);
};
