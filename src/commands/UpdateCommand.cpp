#include "commands/UpdateCommand.h"

#include "app/AppContext.h"
#include "app/BufferLease.h"
#include "app/FolderList.h"
#include "app/ItemTransfer.h"
#include "app/PathHelpers.h"
#include "app/UserInteraction.h"
#include "commands/ExportHeader.h"
#include "commands/ItemLimit.h"
#include "formats/ConfigFileWriter.h"
#include "formats/Cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString FileName = QStringLiteral("autoexec.cfg");
const QString BackupSuffix = QStringLiteral(".bak");

// The first line of a file, or as much of it as tells whether it is an export header.
QString firstLine(QFile &file)
{
    const QByteArray start = file.peek(4096);
    qsizetype end = 0;
    while (end < start.size() && start[end] != '\r' && start[end] != '\n')
        ++end;
    return Cp1252::decode(start.constData(), end);
}

} // namespace

bool UpdateCommand::isFullPath(const QString &entry)
{
#ifdef Q_OS_WIN
    return entry.size() >= 2 && entry.at(1) == u':';
#else
    return entry.startsWith(u'/');
#endif
}

QString UpdateCommand::targetFile(const QString &gameFolder, const QString &entry)
{
    const QString folder =
        isFullPath(entry)
            ? PathHelpers::withTrailingSeparator(entry)
            : PathHelpers::withTrailingSeparator(PathHelpers::withTrailingSeparator(gameFolder) + entry);
    return folder + FileName;
}

bool UpdateCommand::keepHandWritten(const QString &file)
{
    const QFileInfo info(file);
    // Nothing there to lose; a folder of that name is the writer's to report.
    if (!info.exists() || !info.isFile() || info.size() == 0)
        return true;
    QFile original(file);
    if (!original.open(QIODevice::ReadOnly))
        return false;
    if (ExportHeader::isHeader(firstLine(original)))
        return true;

    QSaveFile copy(file + BackupSuffix);
    copy.setDirectWriteFallback(true);
    if (!copy.open(QIODevice::WriteOnly))
        return false;
    while (!original.atEnd()) {
        const QByteArray chunk = original.read(1 << 20);
        if (chunk.isEmpty() || copy.write(chunk) != chunk.size()) {
            copy.cancelWriting();
            break;
        }
    }
    return copy.commit();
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
    const QString gameFolder = context.state.gameFolder(context.state.quakeVersion);
    const FolderList &folders = *context.configFolders;
    for (int j = 0; j < folders.count(); ++j) {
        const QString file = targetFile(gameFolder, folders.entry(j));
        if (!keepHandWritten(file)) {
            interaction.message(tr("Update configuration"),
                                tr("%1 was not written by Kelvantrix and could not be kept as %2, so it "
                                   "was left as it is.")
                                    .arg(file, file + BackupSuffix),
                                MessageIcon::Error, MessageButtons::Ok);
            continue;
        }
        // Whatever the writer answers, the next folder is written too.
        ConfigFileWriter::write(interaction, context.buffer, file, ExportHeader::build(QDate::currentDate()),
                                context.state.quakeVersion);
    }
}
