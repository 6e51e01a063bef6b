#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The name by which a game's exec finds a file. The games look exec names up from the game (mod) folder
// they run, "baseq2" or "ctf" below the game folder, with "/" between folders: a file in
// ".../baseq2/cfgs/" is exec'd as "cfgs/name.cfg".
class ExecName
{
public:
    // The folder part of the exec name of a file at path, relative to the mod folder it lies in and
    // ending in "/" ("cfgs/"), or empty when the file lies in the mod folder itself. The mod folders are
    // the setup's configuration folders, as full paths; failing those, a file below one of the game
    // folders lies in the mod folder that is the first folder below it. Nothing when the file lies in
    // none of these, or in a game folder itself: the program cannot tell from where the game runs it.
    static std::optional<QString> folderOf(const QString &path, const QStringList &modFolders,
                                           const QStringList &gameFolders);
};
