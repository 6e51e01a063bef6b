#include "commands/ImportCommand.h"

#include "app/AppContext.h"
#include "app/BufferLease.h"
#include "app/ConfigItemList.h"
#include "app/ItemChooser.h"
#include "app/ItemTransfer.h"
#include "commands/QuakeConfigFile.h"
#include "formats/ConfigFileReader.h"

#include <utility>

void ImportCommand::run(AppContext &context, ItemChooser &chooser, const QString &givenPath)
{
    BufferLease lease(context.buffer);
    const std::optional<QString> path =
        givenPath.isEmpty() ? context.interaction->openFileName(QuakeConfigFile::dialogSettings(
                                  context.state.setupPath, tr("Import configuration file...")))
                            : std::optional<QString>(givenPath);
    if (!path || path->isEmpty())
        return;

    ConfigFileReader::Result read =
        ConfigFileReader::read(*context.interaction, *path, ConfigFileReader::Mode::QuakeConfig);
    if (!read.isComplete())
        return;
    // Each line's item at the position of its line, a hole where a line gave none.
    ItemTransfer::toLineLayout(std::move(read.itemsByLine), context.buffer);
    if (!chooser.chooseItems(context.buffer))
        return;
    // The first imported row is selected, so that the keys of the window act on what came in.
    if (const int first = ItemTransfer::insertChosenItems(context.buffer, *context.items); first > 0)
        context.items->selectRow(first);
}
