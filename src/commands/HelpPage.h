#pragma once

#include <QString>

class QWidget;
class UserInteraction;

// The program's help: the page "help/index.htm" in the program folder, opened with the user's browser.
class HelpPage
{
public:
    // The document handed to the shell: the program folder, then the page's path, in double quotes.
    static QString document(const QString &programFolder);
    // Opens the page; what the shell answers is not looked at.
    static void open(UserInteraction &interaction, const QString &programFolder, QWidget *owner);
};
