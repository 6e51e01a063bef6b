/*
 * Gives each failure kind its fixed error number and its description, translated under the
 * "FailureKind" context, as one FailureInfo for the error box.
 */
#include "formats/FailureKind.h"

#include <QCoreApplication>

// Translates on every call, so the description is in whatever language the application has
// installed at that moment. The switch names each enumerator, so a kind added without a case here
// can draw a compiler warning about an unhandled enumeration value.
FailureInfo failureInfo(FailureKind kind)
{
    // The classic numbers where the failure has one, numbers of our own above 1000 otherwise.
    switch (kind) {
    case FailureKind::FileNotFound:
        return {53, QCoreApplication::translate("FailureKind", "File not found")};
    case FailureKind::PathNotFound:
        return {76, QCoreApplication::translate("FailureKind", "Path not found")};
    case FailureKind::PermissionDenied:
        return {70, QCoreApplication::translate("FailureKind", "Permission denied")};
    case FailureKind::FileAccess:
        return {75, QCoreApplication::translate("FailureKind", "Path/File access error")};
    case FailureKind::FileNotOpen:
        return {52, QCoreApplication::translate("FailureKind", "Bad file name or number")};
    case FailureKind::DeviceIO:
        return {57, QCoreApplication::translate("FailureKind", "Device I/O error")};
    case FailureKind::DiskFull:
        return {61, QCoreApplication::translate("FailureKind", "Disk full")};
    case FailureKind::TypeMismatch:
        return {13, QCoreApplication::translate("FailureKind", "Type mismatch")};
    case FailureKind::Overflow:
        return {6, QCoreApplication::translate("FailureKind", "Overflow")};
    case FailureKind::InvalidArgument:
        return {5, QCoreApplication::translate("FailureKind", "Invalid procedure call or argument")};
    case FailureKind::TooManyLines:
        // The limits in these texts are written into the source strings themselves, so each
        // translation carries its own copy of the number.
        return {1001, QCoreApplication::translate("FailureKind", "The file has more than 32768 lines")};
    case FailureKind::LineTooLong:
        return {1002, QCoreApplication::translate("FailureKind", "A line is longer than 32767 characters")};
    case FailureKind::TooManyItems:
        return {1003, QCoreApplication::translate("FailureKind", "The setup holds more than 32767 items")};
    case FailureKind::ReplaceFailed:
        // The own numbers count up from 1001 in the order the kinds are declared, so the next free
        // one is 1008.
        return {1004,
                QCoreApplication::translate("FailureKind", "The written file could not replace the old one")};
    case FailureKind::LineTooLongToWrite:
        return {1005, QCoreApplication::translate("FailureKind",
                                                  "A line to write is longer than 32767 characters")};
    case FailureKind::NameNotReadBack:
        return {1006, QCoreApplication::translate("FailureKind",
                                                  "A name to write holds a space, a tab, a line break or a "
                                                  "quote at its start or end, and would be read back as "
                                                  "another name")};
    case FailureKind::FolderCountWrong:
        return {1007, QCoreApplication::translate(
                          "FailureKind", "The number of configuration folders does not match the folders listed")};
    }
    // Tells the compiler that no path leaves the switch, so no return is needed after it. Only a
    // value cast from outside the enumerators would get here.
    Q_UNREACHABLE();
}
