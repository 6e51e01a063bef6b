#pragma once

#include <QCoreApplication>
#include <QString>

// The text of the about window: who makes the program and on what terms, then its build information.
// Lines are separated by CR LF; the last line has no line break after it.
class AboutText
{
    Q_DECLARE_TR_FUNCTIONS(AboutText)

public:
    // programFolder is the folder that holds the executable, programFileName the executable's own name.
    static QString build(const QString &programFolder, const QString &programFileName);
    // The same for the running program.
    static QString build();

    // How the "Program file: " line names the executable.
    static QString programFile(const QString &programFolder, const QString &programFileName);
};
