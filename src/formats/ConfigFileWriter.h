#pragma once

#include "app/ConfigItem.h"

#include <QString>

struct Module;

// Writes the header line and the items at positions 1 to ItemCount of the item buffer as a
// configuration file, each line ending in CR LF. The old file is replaced only once every line is
// written, so a failed or aborted write leaves it as it was. Returns false when the user chose Abort
// in the error box. Changes neither ItemCount nor any other state.
bool WriteConfigFile(Module &module, const QString &path, const QString &header);

// The configuration line of one item.
QString ConfigLine(const ConfigItem &item);
