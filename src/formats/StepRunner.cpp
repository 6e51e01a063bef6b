#include "formats/StepRunner.h"

#include "app/UserInteraction.h"

StepRunner::StepRunner(UserInteraction &interaction, Direction direction, const QString &path)
    : m_interaction(interaction), m_direction(direction), m_path(path)
{
}

QString StepRunner::boxText(FailureKind kind) const
{
    const FailureInfo info = failureInfo(kind);
    const QString lead = m_direction == Direction::Reading
                             ? QStringLiteral("The following error occured while parsing the data from file ")
                             : QStringLiteral("The following error occured while writing the data to file ");
    return lead + m_path + QStringLiteral(":\r\n\r\nKelvantrix caused error number ") +
           QString::number(info.number) + QStringLiteral(": ") + info.description;
}

std::optional<StepRunner::Outcome> StepRunner::ask(FailureKind kind)
{
    const MessageAnswer answer = m_interaction.message(QStringLiteral("Error parsing data!"), boxText(kind),
                                                       MessageIcon::Error, MessageButtons::AbortRetryIgnore);
    switch (answer) {
    case MessageAnswer::Retry:
        return std::nullopt;
    case MessageAnswer::Ignore:
        return Outcome::Skipped;
    default:
        // Abort, and a box closed without an answer.
        return Outcome::Aborted;
    }
}
