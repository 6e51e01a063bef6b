#include "exchange/GameConfigWriter.h"

#include "app/Module.h"
#include "formats/ConfigFileWriter.h"

bool GameConfigWriter::write(Module &module, const QString &path, const QString &header)
{
    // The setup's game decides how each item is written: module.state.QuakeVersion goes to the writer
    // here once it takes one.
    return WriteConfigFile(module, path, header);
}
