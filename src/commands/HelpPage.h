#pragma once

#include <QString>

class QWidget;
class UserInteraction;

// The program's help: the page "help/index.htm" in the program folder, or its translation, opened with
// the user's browser.
class HelpPage
{
public:
    // The document handed to the shell: the program folder, then the page's path, in double quotes. The
    // help is in the language the program speaks ("help/de/index.htm") where it has been written in that
    // language, and in English ("help/index.htm") otherwise.
    static QString document(const QString &programFolder, const QString &language = QString());
    // Opens the page in the language the program speaks; what the shell answers is not looked at.
    static void open(UserInteraction &interaction, const QString &programFolder, QWidget *owner);
};
