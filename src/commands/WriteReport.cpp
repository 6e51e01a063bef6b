/*
 * Turns the result of a write that did not go through whole into one translated sentence for the
 * player. Both public overloads reduce their result to a path, an outcome and a reason, and hand
 * these to the private builder, which picks the wording.
 */
#include "commands/WriteReport.h"

#include <QDir>

QString WriteReport::sentence(const GameFileWriter::Result &result)
{
    return sentence(result.file, result.outcome, result.reason);
}

QString WriteReport::sentence(const QString &path, const ConfigFileWriter::Result &result)
{
    return sentence(path, result.outcome, result.reason());
}

QString WriteReport::sentence(const QString &path, ConfigFileWriter::Result::Outcome outcome, const QString &reason)
{
    // Shows the path with the platform's own separators, so "a/b.cfg" reads "a\b.cfg" on Windows.
    const QString file = QDir::toNativeSeparators(path);
    using Outcome = ConfigFileWriter::Result::Outcome;
    // Only WrittenShort gets the "written without" wording; every other outcome is told as not
    // written, the old file kept.
    if (outcome == Outcome::WrittenShort) {
        return reason.isEmpty() ? tr("%1 was written without the lines that could not be written.").arg(file)
                                : tr("%1 was written without the lines that could not be written (%2).")
                                      .arg(file, reason);
    }
    return reason.isEmpty() ? tr("%1 was not written; the file there is as it was.").arg(file)
                            : tr("%1 was not written (%2); the file there is as it was.").arg(file, reason);
}
