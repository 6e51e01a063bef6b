#pragma once

#include <QString>

// Every way a step of the configuration file reader or writer can fail. Each kind has one fixed
// number and description (in the user's language), shown in the error box; the table is in FailureKind.cpp.
enum class FailureKind {
    FileNotFound,       // no such file or folder
    PathNotFound,       // the folder of a file to write does not exist
    PermissionDenied,   // no permission to open or create the file
    FileAccess,         // the file cannot be opened otherwise: an invalid name, a folder, in use
    FileNotOpen,        // a read or write after the open was skipped
    DeviceIO,           // reading or writing the data failed
    DiskFull,           // the disk has no room left for what is written
    TypeMismatch,       // a number field of a setup header is no decimal number
    Overflow,           // a number field of a setup header lies outside -32768 to 32767
    InvalidArgument,    // a field or word is missing its separator (a cut of negative length)
    TooManyLines,       // the file has more lines than the line table holds
    LineTooLong,        // a line longer than 32767 characters
    TooManyItems,       // the list holds more items than one file can take
    ReplaceFailed,      // the written file could not take the place of the old one
    LineTooLongToWrite, // a line to write is longer than the reader takes: the file could not be opened again
    NameNotReadBack,    // an item's name to write holds what the reader takes apart: it would come back changed
    FolderCountWrong,   // a setup header's folder count is negative or larger than the folders it holds
};

struct FailureInfo
{
    int number;
    QString description;
};

FailureInfo failureInfo(FailureKind kind);
