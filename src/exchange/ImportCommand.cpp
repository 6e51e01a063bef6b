#include "exchange/ImportCommand.h"

#include "app/BufferLease.h"
#include "app/ItemChooser.h"
#include "app/ItemTransfer.h"
#include "app/Module.h"
#include "exchange/QuakeConfigFile.h"
#include "formats/ConfigFileReader.h"

void ImportCommand::run(Module &module, ItemChooser &chooser)
{
    BufferLease lease(module.buffer);
    const std::optional<QString> path = module.interaction->openFileName(
        QuakeConfigFile::dialogSettings(module.state.CurrentSetupPath, tr("Import configuration file...")));
    if (!path || path->isEmpty())
        return;

    // Each line's item at the position of its line, a hole where a line gives none.
    if (!ReadConfigFile(module, *path, false))
        return;
    if (!chooser.chooseItems(module.buffer))
        return;
    ItemTransfer::insertIntoList(module.buffer, module.buffer.ItemCount, 0, *module.lstConfig);
}
