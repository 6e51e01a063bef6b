#pragma once

#include "formats/FailureKind.h"

#include <QtGlobal>

class QFileDevice;
class QString;

// What an open was for: the checks after a failed open differ.
enum class FileUse {
    Reading,        // reading a file that should be there
    Replacing,      // a safe save: a new file beside the target takes its place
    WritingInPlace, // writing over the file itself
};

// The failure kind of a file that could not be opened, told by what the file system shows of the file
// and its folder: the open itself only says that it failed.
FailureKind openFailureKind(const QString &path, FileUse use);

// The failure kind of a write to file that put fewer than the bytes it was given: a full disk or a
// failing device. unwritten is the number of bytes the write still had to put.
FailureKind writeFailureKind(const QFileDevice &file, const QString &path, qint64 unwritten);
