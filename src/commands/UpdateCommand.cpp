#include "commands/UpdateCommand.h"

#include "app/AppContext.h"
#include "app/BufferLease.h"
#include "app/FolderList.h"
#include "app/ItemTransfer.h"
#include "app/PathHelpers.h"
#include "app/UserInteraction.h"
#include "commands/ExportHeader.h"
#include "commands/FindingsQuestion.h"
#include "commands/GameFileWriter.h"
#include "commands/ItemLimit.h"
#include "commands/UpdateTarget.h"
#include "commands/WriteReport.h"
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

void UpdateCommand::run(AppContext &context)
{
    BufferLease lease(context.buffer);
    UserInteraction &interaction = *context.interaction;
    const Game game = context.state.game;
    // Lines for a game this version does not know could run anything there: none are written.
    if (!isKnownGame(game)) {
        refuseUnknownGame(interaction, game, tr("Update configuration"));
        return;
    }
    // The lines and the check are the game's as the engine the player plays it in reads them.
    const GameEngine engine = GameEngine::of(context.state);
    if (!ItemTransfer::toWriteLayout(*context.items, context.buffer)) {
        if (interaction.message(tr("Update configuration"),
                                tr("Are you sure you wish to update the configuration file(s)?"),
                                MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes)
            ItemLimit::refuse(interaction);
        return;
    }

    const GameFileWriter::Plan plan = GameFileWriter::plan(context.buffer, FileName, engine);
    const QString gameFolder = context.state.gameFolder(game);
    QStringList entries;
    for (int j = 0; j < context.configFolders->count(); ++j)
        entries.append(context.configFolders->entry(j));
    const QList<UpdateTarget> targets = UpdateTarget::of(entries, gameFolder, plan);

    // The player sees every file the update writes, where it really is, before anything is written.
    QStringList paths;
    for (const UpdateTarget &target : targets) {
        if (target.obstacle.isEmpty())
            paths.append(target.resolvedFiles);
    }
    paths.removeDuplicates();
    QString question = tr("Are you sure you wish to update the configuration file(s)?");
    if (!paths.isEmpty())
        question += QStringLiteral("\r\n\r\n") + tr("Kelvantrix writes:") + QStringLiteral("\r\n") +
                    paths.join(QStringLiteral("\r\n"));
    if (interaction.message(tr("Update configuration"), question, MessageIcon::Question,
                            MessageButtons::YesNo) != MessageAnswer::Yes)
        return;

    // What the game will do otherwise than the list reads, and where the files go: the player decides
    // before anything is written.
    QList<CheckFinding> findings;
    const GameFileWriter::Plan &firstPlan = plan;
    ConfigFileParts::NameSet set = ConfigFileParts::NameSet::First;
    for (const UpdateTarget &target : targets) {
        if (target.obstacle.isEmpty()) {
            set = GameFileWriter::newPartSet(target.file);
            break;
        }
    }
    if (const std::optional<CheckFinding> size = GameFileWriter::finding(firstPlan, engine, set))
        findings.append(*size);
    findings.append(SetupCheck::check(ItemTransfer::writtenItems(context.buffer), engine));
    findings.append(UpdateTarget::findings(targets, gameFolder));
    // The player has said yes to the update already: that the setup is written in parts is no reason to
    // ask again.
    if (!FindingsQuestion::confirm(context, tr("Update configuration"),
                                   tr("Before writing autoexec.cfg, Kelvantrix checked the setup against %1:")
                                       .arg(GameProfile::of(game).displayName()),
                                   findings, FindingsQuestion::Asked::WriteAlready))
        return;

    // Whatever the writer answers, the next folder is written too; the end names each one not written.
    QStringList notWritten;
    for (const UpdateTarget &target : targets) {
        if (!target.obstacle.isEmpty()) {
            notWritten.append(tr("%1: %2").arg(target.entry, target.obstacle));
            continue;
        }
        const GameFileWriter::Result written =
            GameFileWriter::write(interaction, context.buffer, target.file, plan, engine);
        if (!written.isWritten())
            notWritten.append(WriteReport::sentence(written));
    }
    if (!notWritten.isEmpty()) {
        interaction.message(tr("Update configuration"),
                            tr("Not every configuration folder was updated:") + QStringLiteral("\r\n\r\n") +
                                notWritten.join(QStringLiteral("\r\n")),
                            MessageIcon::Error, MessageButtons::Ok);
    }
}

void UpdateCommand::refuseUnknownGame(UserInteraction &interaction, Game game, const QString &title)
{
    interaction.message(title,
                        tr("This setup is for game number %1, which this version of Kelvantrix does not know: "
                           "it writes no game files for it.")
                            .arg(storedNumber(game)),
                        MessageIcon::Error, MessageButtons::Ok);
}
