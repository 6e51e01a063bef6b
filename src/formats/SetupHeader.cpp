#include "formats/SetupHeader.h"

#include "app/FolderList.h"
#include "app/ProgramState.h"

QString SetupHeader(const ProgramState &state, const FolderList &folders)
{
    const QChar separator = u';';
    QString header = QStringLiteral("//Kelvantrix;");
    header += QString::number(state.QuakeVersion) + separator;
    header += state.Quake1 + separator;
    header += state.Quake2 + separator;
    header += state.Quake3 + separator;
    header += QString::number(folders.count()) + separator;
    for (int j = 0; j < folders.count(); ++j)
        header += folders.entry(j) + separator;
    return header;
}
