#pragma once

#include <QString>

struct Module;

// Writes the items at positions 1 to the item count of the item buffer under a header line, as a
// configuration file for the setup's game. Export and Update write every file through here.
// Returns false when the user chose Abort in the writer's error box.
class GameConfigWriter
{
public:
    static bool write(Module &module, const QString &path, const QString &header);
};
