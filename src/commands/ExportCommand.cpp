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
    // Every row is a candidate, row r at position r - 1.
    if (!ItemTransfer::toCandidates(*context.items, buffer)) {
        ItemLimit::refuse(*context.interaction);
        return;
    }
    if (!chooser.chooseItems(buffer))
        return;
    const int chosen = buffer.itemCount() + 1;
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

    // The writer takes its items at positions 1 to the count.
    for (int j = chosen - 1; j >= 0; --j)
        buffer[j + 1] = std::move(buffer[j]);
    buffer[0].clear();
    buffer.setItemCount(chosen);
    // Written for the setup's game.
    ConfigFileWriter::write(*context.interaction, buffer, *path, ExportHeader::build(QDate::currentDate()),
                            context.state.quakeVersion);
}
