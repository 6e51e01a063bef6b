#include "commands/ExportCommand.h"

#include "app/AppContext.h"
#include "app/BufferLease.h"
#include "app/ItemChooser.h"
#include "app/ItemTransfer.h"
#include "commands/ExportHeader.h"
#include "commands/ItemLimit.h"
#include "commands/QuakeConfigFile.h"
#include "commands/TypedFileName.h"
#include "formats/ConfigFileWriter.h"

void ExportCommand::run(AppContext &context, ItemChooser &chooser)
{
    BufferLease lease(context.buffer);
    ItemBuffer &buffer = context.buffer;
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
    // Written for the setup's game.
    ConfigFileWriter::write(*context.interaction, buffer, *path, ExportHeader::build(QDate::currentDate()),
                            context.state.quakeVersion);
}
