#include "commands/UpdateCommand.h"

#include "app/AppContext.h"
#include "app/BufferLease.h"
#include "app/FolderList.h"
#include "app/ItemTransfer.h"
#include "app/PathHelpers.h"
#include "app/UserInteraction.h"
#include "commands/ExportHeader.h"
#include "commands/GameFileWriter.h"
#include "commands/ItemLimit.h"
#include "formats/ConfigFileWriter.h"
#include "formats/Cp1252.h"
#include "formats/SetupCheck.h"
#include "games/GameProfile.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString FileName = QStringLiteral("autoexec.cfg");

} // namespace

bool UpdateCommand::isFullPath(const QString &entry)
{
#ifdef Q_OS_WIN
    return entry.size() >= 2 && entry.at(1) == u':';
#else
    return entry.startsWith(u'/');
#endif
}

QString UpdateCommand::folderPath(const QString &gameFolder, const QString &entry)
{
    return isFullPath(entry)
               ? PathHelpers::withTrailingSeparator(entry)
               : PathHelpers::withTrailingSeparator(PathHelpers::withTrailingSeparator(gameFolder) + entry);
}

QString UpdateCommand::targetFile(const QString &gameFolder, const QString &entry)
{
    return folderPath(gameFolder, entry) + FileName;
}

bool UpdateCommand::keepHandWritten(UserInteraction &interaction, const QString &file)
{
    return GameFileWriter::keepHandWritten(interaction, file);
}

void UpdateCommand::run(AppContext &context)
{
    BufferLease lease(context.buffer);
    UserInteraction &interaction = *context.interaction;
    if (interaction.message(tr("Update configuration"),
                            tr("Are you sure you wish to update the configuration file(s)?"),
                            MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;

    if (!ItemTransfer::toWriteLayout(*context.items, context.buffer)) {
        ItemLimit::refuse(interaction);
        return;
    }
    const Game game = context.state.game;

    // What the game will do otherwise than the list reads: the player decides before anything is written.
    const GameFileWriter::Plan plan = GameFileWriter::plan(context.buffer, FileName, game);
    QList<CheckFinding> findings;
    if (const std::optional<CheckFinding> size = GameFileWriter::finding(plan, game))
        findings.append(*size);
    findings.append(SetupCheck::check(ItemTransfer::writtenItems(context.buffer), game));
    if (!findings.isEmpty() && !interaction.confirmFindings(
                                   tr("Update configuration"),
                                   tr("Before writing autoexec.cfg, Kelvantrix checked the setup against %1:")
                                       .arg(GameProfile::of(game).displayName()),
                                   findings))
        return;

    const QString gameFolder = context.state.gameFolder(game);
    const FolderList &folders = *context.configFolders;
    for (int j = 0; j < folders.count(); ++j) {
        const QString file = targetFile(gameFolder, folders.entry(j));
        // Whatever the writer answers, the next folder is written too.
        if (const std::optional<QString> kept =
                GameFileWriter::write(interaction, context.buffer, file, plan, game)) {
            interaction.message(tr("Update configuration"),
                                tr("%1 was not written by Kelvantrix and could not be kept as %2, so it "
                                   "was left as it is.")
                                    .arg(*kept, *kept + GameFileWriter::backupSuffix()),
                                MessageIcon::Error, MessageButtons::Ok);
        }
    }
}
