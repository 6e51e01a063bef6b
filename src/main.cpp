#include "app/Translations.h"
#include "ui/ApplicationStartup.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without a display Qt would abort with a long message; say it in one sentence instead.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QCoreApplication application(argc, argv);
        Translations::install();
        const QString message = QCoreApplication::translate(
            "main", "Kelvantrix needs a graphical desktop: no display was found (DISPLAY is not set).");
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return EXIT_FAILURE;
    }
#endif
    QApplication application(argc, argv);
    ApplicationStartup::start();
    return application.exec();
}
