#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {
QTranslator *programTranslator = nullptr;
QTranslator *qtTranslator = nullptr;
QString installedLanguage;
} // namespace

void Translations::remove(QTranslator *&translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

QString Translations::install(const QLocale &locale)
{
    remove(programTranslator);
    remove(qtTranslator);
    installedLanguage.clear();

    // Tries each of the locale's languages in turn: "de-AT", then "de", for instance.
    auto program = std::make_unique<QTranslator>();
    if (!program->load(locale, QStringLiteral("kelvantrix"), QStringLiteral("_"),
                       QStringLiteral(":/translations")))
        return {};
    const QString language = program->language();
    installedLanguage = language;
    programTranslator = program.release();
    QCoreApplication::installTranslator(programTranslator);

    // Qt's own texts in the same language, so that the buttons of a box match its message.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qtTranslator = qt.release();
        QCoreApplication::installTranslator(qtTranslator);
    }
    return language;
}

QString Translations::language()
{
    return installedLanguage;
}
