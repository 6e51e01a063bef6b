/*
 * Builds the text of the Abort/Retry/Ignore box from the direction, file path, current line and
 * note, and turns the user's answer into what run() does next. ask() records the failure line,
 * shows the box through the user interaction and returns an outcome, or none to retry.
 */
#include "formats/StepRunner.h"

#include "app/UserInteraction.h"

StepRunner::StepRunner(UserInteraction &interaction, Direction direction, const QString &path)
    : m_interaction(interaction), m_direction(direction), m_path(path)
{
}

QString StepRunner::boxText(FailureKind kind) const
{
    const FailureInfo info = failureInfo(kind);
    const QString text = m_direction == Direction::Reading
                             ? tr("The following error occured while parsing the data from file %1:\r\n\r\n"
                                  "Kelvantrix caused error number %2: %3")
                             : tr("The following error occured while writing the data to file %1:\r\n\r\n"
                                  "Kelvantrix caused error number %2: %3");
    const QString description =
        m_line < 0 ? info.description : tr("%1 (line %2)").arg(info.description).arg(m_line + 1);
    // One pass over the text, so a path that holds "%2" stays as it is.
    const QString box = text.arg(m_path, QString::number(info.number), description);
    return m_note.isEmpty() ? box : box + QStringLiteral("\r\n\r\n") + m_note;
}

std::optional<StepRunner::Outcome> StepRunner::ask(FailureKind kind)
{
    // Recorded before the box, so lastFailureLine() gives the line this box named.
    m_lastFailureLine = m_line;
    const MessageAnswer answer = m_interaction.message(tr("Error parsing data!"), boxText(kind),
                                                       MessageIcon::Error, MessageButtons::AbortRetryIgnore);
    switch (answer) {
    case MessageAnswer::Retry:
        // No outcome makes run() loop and call the step again.
        return std::nullopt;
    case MessageAnswer::Ignore:
        return Outcome::Skipped;
    default:
        // Abort, and a box closed without an answer.
        return Outcome::Aborted;
    }
}
