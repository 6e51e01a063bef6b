#pragma once

#include <QLocale>
#include <QString>

class QTranslator;

// The program's texts in the user's language. The program's own translations are built into it;
// Qt's translations of its own dialogs and buttons come from the system's Qt (Debian ships them in
// qt6-translations-l10n).
class Translations
{
public:
    // Installs the program's translation for the first of the locale's languages that has one,
    // together with Qt's own translation for that language, in place of any installed before. With no
    // translation for any of its languages the program speaks English, the language of its sources.
    // Returns the language installed ("de", for instance), or an empty text for English.
    static QString install(const QLocale &locale = QLocale::system());
    // The language installed last ("de"), or an empty text while the program speaks English.
    static QString language();

private:
    static void remove(QTranslator *&translator);
};
