#pragma once

#include <QString>

class QFileDevice;

// Puts what was written on the disk itself, not only in the system's cache: a save that says it is
// done survives a power cut or a crash of the system right after it.
class FileSync
{
public:
    // Flushes the data of an open file (fdatasync; on Windows see FileSync.cpp). False when the device
    // refused, which for a file just written means its data may not be on the disk.
    static bool data(QFileDevice &file);
    // Flushes a folder's entries, so that a file renamed or removed in it stays so. Windows has no way to
    // flush a folder on its own (its file systems log their renames): nothing to do there. A file system
    // that cannot flush a folder counts as done.
    static bool folder(const QString &path);
};
