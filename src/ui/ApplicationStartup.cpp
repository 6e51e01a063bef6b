#include "ui/ApplicationStartup.h"

#include "app/AppContext.h"
#include "app/ApplicationNames.h"
#include "app/PathHelpers.h"
#include "app/SettingsStore.h"
#include "app/Translations.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowSkin.h"
#include "ui/QtUserInteraction.h"
#include "ui/TerminationWatcher.h"

#include <QApplication>
#include <QDir>

#include <memory>

void ApplicationStartup::start()
{
    static QtUserInteraction interaction;
    AppContext &context = AppContext::instance();
    context.interaction = &interaction;
    QApplication::setApplicationName(ApplicationNames::application);
    QApplication::setOrganizationName(ApplicationNames::organisation);
    // Lets a Wayland desktop match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(ApplicationNames::desktopEntry);
    QApplication::setWindowIcon(MainWindowSkin::windowIcon());
    // Before the first window, so every text comes out in the user's language.
    Translations::install();

    // The main window lives until the program ends; closing it ends the event loop.
    static std::unique_ptr<MainWindow> mainWindow;
    mainWindow = std::make_unique<MainWindow>(context);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { mainWindow.reset(); });
    new TerminationWatcher(
        [] {
            if (mainWindow)
                mainWindow->close();
        },
        qApp);
    QApplication::processEvents();

    context.state.setupPath =
        PathHelpers::withTrailingSeparator(QDir::toNativeSeparators(QApplication::applicationDirPath()));
    SettingsStore::readOptions(context.state);

    mainWindow->show();
    mainWindow->centre();
    QApplication::processEvents();
}
