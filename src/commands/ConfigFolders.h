#pragma once

#include <QStringList>

class FolderList;
struct ProgramState;

// The setup's configuration folders: what the add-folder dialog offers, and removing one.
class ConfigFolders
{
public:
    // The names of the folders inside a folder, in the order the file system gives them; hidden
    // folders, files and the "." and ".." entries are left out. Empty when the folder does not exist.
    static QStringList subFolders(const QString &folder);
    // The sub-folders of the game folder of the setup's Quake version. For a version out of range that
    // is the root folder, as for an empty game folder.
    static QStringList offered(const ProgramState &state);
    // Removes the selected entry; the others keep their order. Returns false when none is selected.
    static bool removeSelected(FolderList &configFolders);
};
