#pragma once

#include "formats/FailureKind.h"
#include "formats/StepFailure.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <optional>

class UserInteraction;

// Writes over a file itself, where its folder takes no new file beside it and so no safe save can be
// made. The old contents are kept in memory and written back when the write fails, and the file is cut
// to its new length only once the new contents are on disk, so the write back never needs more room on
// the disk than the file already had.
class InPlaceWrite
{
    Q_DECLARE_TR_FUNCTIONS(InPlaceWrite)

public:
    // Whether path is a file the player may read and write in a folder that takes no new file: the one
    // case in which writing over the file can stand in for a safe save that could not begin.
    static bool applies(const QString &path);
    // Asks the player whether to write over the file itself. True for Yes.
    static bool confirm(UserInteraction &interaction, const QString &path);

    explicit InPlaceWrite(const QString &path);

    // Opens the file and keeps its contents. The failure kind, or nothing.
    StepFailure open();
    // Writes bytes over the file, which then holds them alone, and closes it. When that fails the old
    // contents are written back, note() says whether that worked, and the file stays open for another try.
    StepFailure write(const QByteArray &bytes);
    // After a failed write: what became of the file, as a sentence for the error box.
    QString note() const { return m_note; }

private:
    // Puts bytes at the start of the file and cuts it after them. The failure kind, or nothing.
    StepFailure put(const QByteArray &bytes);

    QString m_path;
    QFile m_file;
    QByteArray m_old;
    QString m_note;
};
