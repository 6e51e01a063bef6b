#include "formats/FailureKind.h"

FailureInfo failureInfo(FailureKind kind)
{
    // The classic numbers where the failure has one, numbers of our own above 1000 otherwise.
    switch (kind) {
    case FailureKind::FileNotFound:
        return {53, QStringLiteral("File not found")};
    case FailureKind::PathNotFound:
        return {76, QStringLiteral("Path not found")};
    case FailureKind::PermissionDenied:
        return {70, QStringLiteral("Permission denied")};
    case FailureKind::FileAccess:
        return {75, QStringLiteral("Path/File access error")};
    case FailureKind::FileNotOpen:
        return {52, QStringLiteral("Bad file name or number")};
    case FailureKind::DeviceIO:
        return {57, QStringLiteral("Device I/O error")};
    case FailureKind::TypeMismatch:
        return {13, QStringLiteral("Type mismatch")};
    case FailureKind::Overflow:
        return {6, QStringLiteral("Overflow")};
    case FailureKind::InvalidArgument:
        return {5, QStringLiteral("Invalid procedure call or argument")};
    case FailureKind::TooManyLines:
        return {1001, QStringLiteral("The file has more than 32768 lines")};
    case FailureKind::LineTooLong:
        return {1002, QStringLiteral("A line is longer than 32767 characters")};
    case FailureKind::TooManyItems:
        return {1003, QStringLiteral("The setup holds more than 32767 items")};
    case FailureKind::ReplaceFailed:
        return {1004, QStringLiteral("The written file could not replace the old one")};
    case FailureKind::LineTooLongToWrite:
        return {1005, QStringLiteral("A line to write is longer than 32767 characters")};
    }
    Q_UNREACHABLE();
}
