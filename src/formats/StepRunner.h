#pragma once

#include "formats/FailureKind.h"
#include "formats/StepFailure.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class UserInteraction;

// Runs the fallible steps of one read or write. A failed step shows the Abort/Retry/Ignore box:
// Retry runs the step again, Ignore skips it, Abort ends the whole operation.
class StepRunner
{
    Q_DECLARE_TR_FUNCTIONS(StepRunner)

public:
    enum class Direction { Reading, Writing };
    enum class Outcome { Done, Skipped, Aborted };
    using Failure = StepFailure;

    StepRunner(UserInteraction &interaction, Direction direction, const QString &path);

    // step() returns no value on success, or the kind of its failure.
    template <typename Step> Outcome run(Step &&step)
    {
        for (;;) {
            const Failure failure = step();
            if (!failure)
                return Outcome::Done;
            m_lastFailure = *failure;
            if (const std::optional<Outcome> end = ask(*failure))
                return *end;
        }
    }

    // The text of the box for a failure kind.
    QString boxText(FailureKind kind) const;

    // The line the next steps are about, counted from 0, which the box then names; -1 for none.
    void setLine(int line) { m_line = line; }
    // A sentence the box adds under the failure, saying what became of the file; empty for none.
    void setNote(const QString &note) { m_note = note; }
    // The kind of the last failure a box asked about, and the line it named (-1 for none).
    std::optional<FailureKind> lastFailure() const { return m_lastFailure; }
    int lastFailureLine() const { return m_lastFailureLine; }

private:
    // Shows the box. Retry gives no outcome (the step runs again), Ignore Skipped, Abort Aborted.
    std::optional<Outcome> ask(FailureKind kind);

    UserInteraction &m_interaction;
    Direction m_direction;
    QString m_path;
    int m_line = -1;
    QString m_note;
    std::optional<FailureKind> m_lastFailure;
    int m_lastFailureLine = -1;
};
