#include "app/CommandLine.h"
#include "app/Translations.h"
#include "ui/ApplicationStartup.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace {

// A Windows window program has no console: the answer to --help or --version goes to the console of the
// command prompt it was typed into, unless its output is already led somewhere else (a pipe, a file).
void reachConsole()
{
#ifdef Q_OS_WIN
    if (GetStdHandle(STD_OUTPUT_HANDLE) == nullptr && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::FILE *ignored = nullptr;
        freopen_s(&ignored, "CONOUT$", "w", stdout);
        freopen_s(&ignored, "CONOUT$", "w", stderr);
    }
#endif
}

// Prints what the command line asked for (help, the version) or what was wrong with it; the exit code.
int answer(const CommandLine::Result &commandLine)
{
    reachConsole();
    const bool asked = commandLine.action == CommandLine::Action::Print;
    const QByteArray text = commandLine.text.toLocal8Bit();
    std::fwrite(text.constData(), 1, std::size_t(text.size()), asked ? stdout : stderr);
    return asked ? EXIT_SUCCESS : EXIT_FAILURE;
}

bool hasDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    const bool display = hasDisplay();
    if (argc > 1 || !display) {
        // --help and --version are answered before anything needs a display, in the user's language.
        const QCoreApplication early(argc, argv);
        Translations::install();
        // With a display, Qt's own options are still among the arguments and are only taken out below;
        // without one they cannot matter, and the whole command line is read at once.
        const CommandLine::Result commandLine = display
                                                    ? CommandLine::parseEarly(QCoreApplication::arguments())
                                                    : CommandLine::parse(QCoreApplication::arguments());
        if (commandLine.action != CommandLine::Action::Start)
            return answer(commandLine);
        if (!display) {
            // Without a display Qt would abort with a long message; say it in one sentence instead.
            const QString message = QCoreApplication::translate(
                "main", "Kelvantrix needs a graphical desktop: no display was found (DISPLAY is not set).");
            std::fprintf(stderr, "%s\n", qPrintable(message));
            return EXIT_FAILURE;
        }
    }
    QApplication application(argc, argv);
    // Qt has taken its own options (-platform, -style, ...) out by now.
    const CommandLine::Result commandLine = CommandLine::parse(QApplication::arguments());
    if (commandLine.action != CommandLine::Action::Start)
        return answer(commandLine);
    ApplicationStartup::start(commandLine);
    return application.exec();
}
