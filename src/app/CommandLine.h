#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the program is told when it is started: "kelvantrix [FILE]", "--help", "--version". A setup (.kx)
// given is opened after the start, a Quake configuration file (.cfg) is imported; without arguments the
// program starts as always.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Action {
        Start, // start the program, with the file, if one was given
        Print, // print the text to standard output and end with success (--help, --version)
        Fail,  // print the text to standard error and end with failure (an unknown option, say)
    };
    enum class FileKind { None, Setup, QuakeConfig };

    struct Result
    {
        Action action = Action::Start;
        QString text;
        // The file to open or import, as given (relative to the current folder unless absolute).
        QString file;
        FileKind fileKind = FileKind::None;
    };

    // Reads the arguments, the program's own name first. Options that belong to Qt (-platform, -style,
    // ...) are taken out by QApplication before the full read; the early read, which has to answer
    // --help and --version before there is a display, overlooks options it does not know.
    static Result parse(const QStringList &arguments);
    static Result parseEarly(const QStringList &arguments);

    // A ".cfg" file is imported; every other file is opened as a setup, as Open would.
    static FileKind kindOf(const QString &path);

private:
    static Result parse(const QStringList &arguments, bool early);
};
