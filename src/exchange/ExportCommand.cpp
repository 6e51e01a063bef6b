#include "exchange/ExportCommand.h"

#include "app/BufferLease.h"
#include "app/ItemChooser.h"
#include "app/ItemTransfer.h"
#include "app/Module.h"
#include "exchange/ExportHeader.h"
#include "exchange/GameConfigWriter.h"
#include "exchange/ItemLimit.h"
#include "exchange/QuakeConfigFile.h"

void ExportCommand::run(Module &module, ItemChooser &chooser)
{
    BufferLease lease(module.buffer);
    ItemBuffer &buffer = module.buffer;
    // Every row is a candidate, row r at position r - 1.
    if (!ItemTransfer::toCandidates(*module.lstConfig, buffer)) {
        ItemLimit::refuse(*module.interaction);
        return;
    }
    if (!chooser.chooseItems(buffer))
        return;
    const int chosen = buffer.ItemCount + 1;
    // Under the header line the file has room for one item less than the buffer holds.
    if (!ItemLimit::fitsOneFile(chosen)) {
        ItemLimit::refuse(*module.interaction);
        return;
    }

    const std::optional<QString> path = module.interaction->saveFileName(QuakeConfigFile::dialogSettings(
        module.state.CurrentSetupPath, tr("Export configuration to file...")));
    if (!path || path->isEmpty())
        return;

    // The writer takes its items at positions 1 to the count.
    for (int j = chosen - 1; j >= 0; --j)
        buffer[j + 1] = std::move(buffer[j]);
    buffer[0].clear();
    buffer.ItemCount = chosen;
    GameConfigWriter::write(module, *path, ExportHeader::build(QDate::currentDate()));
}
