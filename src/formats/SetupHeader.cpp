/*
 * Builds the header line of a setup file from the program state and the configuration folder list,
 * and puts a header that was read back into them.
 */
#include "formats/SetupHeader.h"

#include "app/FolderList.h"
#include "app/ProgramState.h"

QString SetupHeader::build(const ProgramState &state, const FolderList &configFolders)
{
    const QChar separator = u';';
    QString header = QString(marker) + separator;
    // The game is stored as the number storedNumber gives, then each game folder as it stands.
    header += QString::number(storedNumber(state.game)) + separator;
    for (const QString &folder : state.gameFolders)
        header += folder + separator;
    // The folder count comes before the folders, so a reader knows how many fields follow.
    header += QString::number(configFolders.count()) + separator;
    for (int j = 0; j < configFolders.count(); ++j)
        header += configFolders.entry(j) + separator;
    return header;
}

void SetupHeader::apply(const Fields &fields, ProgramState &state, FolderList &configFolders)
{
    // The folder list is emptied even when the header gave no folders, unlike the game and the
    // game folders, which change only where a value is present.
    configFolders.removeAll();
    if (fields.game)
        state.game = *fields.game;
    for (const Game game : Games) {
        if (fields.gameFolders[game])
            state.gameFolders[game] = *fields.gameFolders[game];
    }
    for (const QString &folder : fields.configFolders)
        configFolders.append(folder);
}
