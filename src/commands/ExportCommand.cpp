#include "commands/ExportCommand.h"

#include "app/AppContext.h"
#include "app/BufferLease.h"
#include "app/ConfigItemList.h"
#include "app/FolderList.h"
#include "games/GameProfile.h"
#include "app/ItemChooser.h"
#include "app/ItemTransfer.h"
#include "commands/ExecName.h"
#include "commands/ExportHeader.h"
#include "commands/FindingsQuestion.h"
#include "commands/GameFileWriter.h"
#include "commands/ItemLimit.h"
#include "commands/QuakeConfigFile.h"
#include "commands/TypedFileName.h"
#include "commands/UpdateCommand.h"
#include "commands/WriteReport.h"
#include "formats/ConfigFileWriter.h"
#include "formats/SetupCheck.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The list row of each chosen item: the chosen items are rows of the list in list order, so each is the
// next row that holds the same item.
QList<int> listRows(const ConfigItemList &list, const QList<ConfigItem> &chosen)
{
    QList<int> rows;
    rows.reserve(chosen.size());
    int r = 1;
    for (const ConfigItem &item : chosen) {
        while (r <= list.rowCount() && !(list.row(r) == item))
            ++r;
        if (r > list.rowCount())
            return {};
        rows.append(r++);
    }
    return rows;
}

} // namespace

void ExportCommand::run(AppContext &context, ItemChooser &chooser)
{
    BufferLease lease(context.buffer);
    ItemBuffer &buffer = context.buffer;
    // Lines for a game this version does not know could run anything there: none are written.
    if (!isKnownGame(context.state.game)) {
        UpdateCommand::refuseUnknownGame(*context.interaction, context.state.game,
                                         tr("Export configuration to file..."));
        return;
    }
    // Every row is a candidate.
    if (!ItemTransfer::toListLayout(*context.items, buffer)) {
        ItemLimit::refuse(*context.interaction);
        return;
    }
    if (!chooser.chooseItems(buffer))
        return;
    const int chosen = ItemTransfer::chosenCount(buffer);
    // Under the header line the file has room for one item less than the buffer holds.
    if (!ItemLimit::fitsOneFile(chosen)) {
        ItemLimit::refuse(*context.interaction);
        return;
    }

    const FileDialogSettings settings =
        QuakeConfigFile::dialogSettings(context.state.setupPath, tr("Export configuration to file..."));
    const std::optional<QString> typed = context.interaction->saveFileName(settings);
    if (!typed || typed->isEmpty())
        return;
    const std::optional<QString> path =
        TypedFileName::complete(*typed, QStringLiteral("cfg"), *context.interaction, settings.title);
    if (!path)
        return;

    ItemTransfer::listToWriteLayout(buffer);

    // Written for the setup's game, after the player has seen what the game will do otherwise than the
    // list reads.
    const GameEngine game = GameEngine::of(context.state);
    const QString fileName = QFileInfo(*path).fileName();
    // Parts are exec'd by their path from the mod folder the file lies in.
    const QString gameFolder = context.state.gameFolder(game.game());
    QStringList modFolders;
    for (int i = 0; context.configFolders && i < context.configFolders->count(); ++i)
        modFolders.append(UpdateCommand::folderPath(gameFolder, context.configFolders->entry(i)));
    QStringList gameFolders{gameFolder};
    for (const Game other : Games) {
        if (other != game.game())
            gameFolders.append(context.state.gameFolder(other));
    }
    const GameFileWriter::Plan plan =
        GameFileWriter::plan(buffer, fileName, game, ExecName::folderOf(*path, modFolders, gameFolders));
    QList<CheckFinding> findings;
    if (const std::optional<CheckFinding> size =
            GameFileWriter::finding(plan, game, GameFileWriter::newPartSet(*path)))
        findings.append(*size);
    // What keeps the file from being written at all is found before anything is written.
    QString obstacle = GameFileWriter::obstacle(*path, plan);
    for (const QString &file : GameFileWriter::files(*path, plan)) {
        const QFileInfo info(file);
        if (obstacle.isEmpty() && info.isSymLink()) {
            obstacle = tr("%1 is a link to %2: Kelvantrix leaves it as it is and writes nothing.")
                           .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(info.symLinkTarget()));
        }
    }
    if (!obstacle.isEmpty())
        findings.append({0, obstacle, tr("Choose another folder.")});
    if (const std::optional<CheckFinding> folder = GameFileWriter::execFolderFinding(plan, game, gameFolder))
        findings.append(*folder);
    const QList<ConfigItem> items = ItemTransfer::writtenItems(buffer);
    findings.append(SetupCheck::check(items, game, listRows(*context.items, items)));
    if (!FindingsQuestion::confirm(context, tr("Export configuration to file..."),
                                   tr("Before writing %1, Kelvantrix checked the items against %2:")
                                       .arg(fileName, game.profile().displayName()),
                                   findings, FindingsQuestion::Asked::Nothing))
        return;
    if (!obstacle.isEmpty()) {
        context.interaction->message(tr("Export configuration to file..."), obstacle, MessageIcon::Error,
                                     MessageButtons::Ok);
        return;
    }
    const GameFileWriter::Result written = GameFileWriter::write(*context.interaction, buffer, *path, plan, game);
    if (!written.isWritten()) {
        context.interaction->message(tr("Export configuration to file..."), WriteReport::sentence(written),
                                     MessageIcon::Error, MessageButtons::Ok);
    }
}
