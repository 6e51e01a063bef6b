#pragma once

#include <QString>

struct Module;

// Reads a configuration file into the item buffer: the item of line i goes to position i (lines
// counted from 0); a line that gives no item leaves its entry as it was. ItemCount becomes the
// number of lines read.
//
// With setupFile on, line 0 must be a setup header: the folder list and the item list are emptied,
// the version and the game folders are set from it and its configuration folders appended.
//
// Returns false, with ItemCount unchanged, when the user chose Abort in the error box, and when a
// setup file was asked for and the file is none (after saying so). What was done before an Abort
// stays done.
bool ReadConfigFile(Module &module, const QString &path, bool setupFile);
