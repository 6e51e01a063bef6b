#include "ui/ApplicationStartup.h"

#include "app/AppContext.h"
#include "app/ApplicationNames.h"
#include "app/PathHelpers.h"
#include "app/SettingsStore.h"
#include "app/Translations.h"
#include "ui/MainWindow.h"
#include "ui/PrerenderedSkin.h"
#include "ui/QtUserInteraction.h"
#include "ui/SplashWindow.h"
#include "ui/TerminationWatcher.h"

#include <QApplication>
#include <QDir>

void ApplicationStartup::start()
{
    static QtUserInteraction interaction;
    AppContext &context = AppContext::instance();
    context.interaction = &interaction;
    QApplication::setApplicationName(ApplicationNames::application);
    QApplication::setOrganizationName(ApplicationNames::organisation);
    // Lets a Wayland desktop match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(ApplicationNames::desktopEntry);
    QApplication::setWindowIcon(PrerenderedSkin::windowIcon());
    // Before the first window, so every text comes out in the user's language.
    Translations::install();

    // The main window lives until the program ends; closing it ends the event loop.
    static std::unique_ptr<MainWindow> mainWindow;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { mainWindow.reset(); });
    new TerminationWatcher(
        [] {
            if (mainWindow)
                mainWindow->close();
        },
        qApp);
    mainWindow = showWindows(context, QDir::toNativeSeparators(QApplication::applicationDirPath())).mainWindow;
}

ApplicationStartup::Windows ApplicationStartup::showWindows(AppContext &context, const QString &programFolder)
{
    Windows windows;
    auto *splash = new SplashWindow;
    windows.splash = splash;
    splash->show();
    splash->centre();
    QApplication::processEvents();

    windows.mainWindow = std::make_unique<MainWindow>(context);
    QApplication::processEvents();

    // The item editor belongs here, made hidden now so that a missing "sets" file is reported before
    // the main window shows.
    QApplication::processEvents();

    context.state.setupPath = PathHelpers::withTrailingSeparator(programFolder);
    SettingsStore::readOptions(context.state);

    windows.mainWindow->show();
    windows.mainWindow->centre();
    QApplication::processEvents();

    if (windows.splash)
        windows.splash->armClosingTimer();
    return windows;
}
