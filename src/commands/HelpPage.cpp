#include "commands/HelpPage.h"

#include "app/PathHelpers.h"

QString HelpPage::document(const QString &programFolder)
{
    const QChar separator = PathHelpers::separator();
    return QLatin1Char('"') + programFolder + separator + QStringLiteral("help") + separator +
           QStringLiteral("index.htm") + QLatin1Char('"');
}

void HelpPage::open(UserInteraction &interaction, const QString &programFolder, QWidget *owner)
{
    PathHelpers::openDocument(interaction, document(programFolder), owner, QString());
}
