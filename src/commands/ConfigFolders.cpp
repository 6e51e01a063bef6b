#include "commands/ConfigFolders.h"

#include "app/FolderList.h"
#include "app/PathHelpers.h"
#include "app/ProgramState.h"

#include <QDir>

QStringList ConfigFolders::subFolders(const QString &folder)
{
    // Without QDir::Hidden, hidden folders (dot folders here) stay out; QDir::NoSort keeps the file
    // system's own order.
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
}

QStringList ConfigFolders::offered(const ProgramState &state)
{
    return subFolders(PathHelpers::withTrailingSeparator(state.gameFolder(state.game)));
}

bool ConfigFolders::removeSelected(FolderList &configFolders)
{
    const int selected = configFolders.selectedIndex();
    if (selected < 0 || selected >= configFolders.count())
        return false;
    configFolders.remove(selected);
    return true;
}
