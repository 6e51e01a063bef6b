#pragma once

// Importing a 32768-line file up to the moment the selection dialog shows, next to filling the same
// dialog's list with the same rows directly.
class ImportBench
{
public:
    static void run();
};
