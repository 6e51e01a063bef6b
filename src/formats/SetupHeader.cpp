#include "formats/SetupHeader.h"

#include "app/FolderList.h"
#include "app/ProgramState.h"

QString SetupHeader::build(const ProgramState &state, const FolderList &configFolders)
{
    const QChar separator = u';';
    QString header = QString(marker) + separator;
    header += QString::number(storedNumber(state.quakeVersion)) + separator;
    for (const QString &folder : state.gameFolders)
        header += folder + separator;
    header += QString::number(configFolders.count()) + separator;
    for (int j = 0; j < configFolders.count(); ++j)
        header += configFolders.entry(j) + separator;
    return header;
}

void SetupHeader::apply(const Fields &fields, ProgramState &state, FolderList &configFolders)
{
    configFolders.removeAll();
    if (fields.version)
        state.quakeVersion = *fields.version;
    for (const QuakeVersion version : QuakeVersions) {
        if (fields.gameFolders[version])
            state.gameFolders[version] = *fields.gameFolders[version];
    }
    for (const QString &folder : fields.configFolders)
        configFolders.append(folder);
}
