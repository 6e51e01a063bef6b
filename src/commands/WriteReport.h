#pragma once

#include "commands/GameFileWriter.h"
#include "formats/ConfigFileWriter.h"

#include <QCoreApplication>
#include <QString>

// The sentences that tell the player what became of a write that did not go through whole: which file,
// why, and whether the old one is still there.
class WriteReport
{
    Q_DECLARE_TR_FUNCTIONS(WriteReport)

public:
    // A file and its parts, after their write.
    static QString sentence(const GameFileWriter::Result &result);
    // One file at path, after its write.
    static QString sentence(const QString &path, const ConfigFileWriter::Result &result);

private:
    static QString sentence(const QString &path, ConfigFileWriter::Result::Outcome outcome, const QString &reason);
};
