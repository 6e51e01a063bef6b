#pragma once

#include <QString>

class FolderList;
struct ProgramState;

// The first line of a setup file: the magic word, the version, the three game folders, the number of
// configuration folders and the folders, every field followed by ";". Nothing is escaped.
QString SetupHeader(const ProgramState &state, const FolderList &folders);
