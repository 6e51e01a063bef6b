#pragma once

#include <QCoreApplication>
#include <QString>

// What the program says about itself: its name, the slogan of the main window's caption, the version
// label of the splash and about windows and the legal notice of its version record.
class ProgramInfo
{
    Q_DECLARE_TR_FUNCTIONS(ProgramInfo)

public:
    // The application title, "Kelvantrix".
    static QString name();
    // The main window's caption: the name, a dash and the slogan.
    static QString mainWindowTitle();
    // The caption's part after the dash.
    static QString slogan();
    // "Version 1.2.3ß": the version record's numbers and a sharp s.
    static QString versionLabel();
    static QString versionLabel(int major, int minor, int revision);
    static QString legalNotice();
    // The version record's numbers as "1.2.3".
    static QString versionNumber();
};
