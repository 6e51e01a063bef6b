#pragma once

#include <QString>

// Where the program's file dialogs start. The folder of the setup, unless that is the program's own
// folder or a folder the player cannot write (an installed program's folder is both): then the
// player's documents folder, where a first Save can succeed.
class DialogFolder
{
public:
    // folder: the setup's folder, ending in a separator, or empty for none.
    static QString forSetupFolder(const QString &folder);
};
