#include "commands/HelpPage.h"

#include "app/PathHelpers.h"
#include "app/Translations.h"

#include <QFileInfo>

#include <algorithm>

QString HelpPage::document(const QString &programFolder, const QString &language)
{
    const QChar separator = PathHelpers::separator();
    const QString help = programFolder + separator + QStringLiteral("help") + separator;
    const QString page = QStringLiteral("index.htm");
    QString chosen = help + page;
    // Only a plain language name is looked for, so that nothing outside the help folder can be named.
    const bool plain = !language.isEmpty() && std::all_of(language.cbegin(), language.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
    });
    // "de_AT" is looked for as itself, then as "de".
    if (plain) {
        for (const QString &folder : {language, language.section(u'_', 0, 0)}) {
            if (QFileInfo(help + folder + separator + page).isFile()) {
                chosen = help + folder + separator + page;
                break;
            }
        }
    }
    return QLatin1Char('"') + chosen + QLatin1Char('"');
}

void HelpPage::open(UserInteraction &interaction, const QString &programFolder, QWidget *owner)
{
    PathHelpers::openDocument(interaction, document(programFolder, Translations::language()), owner,
                              QString());
}
