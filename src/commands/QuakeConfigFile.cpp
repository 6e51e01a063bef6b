#include "commands/QuakeConfigFile.h"

#include "app/PathHelpers.h"
#include "commands/DialogFolder.h"

FileDialogSettings QuakeConfigFile::dialogSettings(const QString &setupPath, const QString &title)
{
    // The folder up to and including its last separator; nothing when there is none.
    const QString folder = setupPath.left(PathHelpers::findLastSeparator(setupPath));
    return {QStringLiteral("*.cfg"), DialogFolder::forSetupFolder(folder), dialogFilter(), 1, title};
}

QString QuakeConfigFile::dialogFilter()
{
    return tr("Quake configuration files (*.cfg)|*.cfg|All files (*.*)|*.*");
}
