#include "ui/ApplicationStartup.h"

#include "app/AppContext.h"
#include "app/ApplicationNames.h"
#include "app/PathHelpers.h"
#include "app/SettingsStore.h"
#include "app/Translations.h"
#include "games/OptionsStore.h"
#include "ui/ItemEditor.h"
#include "ui/MainWindow.h"
#include "ui/QtUserInteraction.h"
#include "ui/SplashWindow.h"
#include "ui/TerminationWatcher.h"
#include "ui/WindowPlacement.h"
#include "ui/skin/PrerenderedSkin.h"
#include "ui/skin/ProgramFonts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {
// Set when the program is told to end before its main window is up.
bool endingRequested = false;
} // namespace

void ApplicationStartup::start(const CommandLine::Result &commandLine)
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

    // The main window lives until the program ends; closing it ends the event loop. It is deleted when
    // the loop ends, never by a static destructor: when the display goes away the platform ends the
    // process with exit(), and a window torn down then would crash on the way out.
    static MainWindow *mainWindow = nullptr;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
        delete mainWindow;
        mainWindow = nullptr;
    });
    new TerminationWatcher(
        [] {
            endingRequested = true;
            if (mainWindow)
                mainWindow->close();
        },
        qApp);
    Windows windows = showWindows(context, QDir::toNativeSeparators(QApplication::applicationDirPath()));
    mainWindow = windows.mainWindow.release();
    if (mainWindow && !endingRequested)
        openGivenFile(*mainWindow, windows.splash, commandLine);
}

void ApplicationStartup::openGivenFile(MainWindow &mainWindow, SplashWindow *splash,
                                       const CommandLine::Result &commandLine)
{
    if (commandLine.file.isEmpty() || commandLine.fileKind == CommandLine::FileKind::None)
        return;
    const QString path = QDir::toNativeSeparators(QFileInfo(commandLine.file).absoluteFilePath());
    const bool import = commandLine.fileKind == CommandLine::FileKind::QuakeConfig;
    QPointer<MainWindow> window = &mainWindow;
    const auto run = [window, path, import] {
        if (!window || !window->givenFileExists(path))
            return;
        if (import)
            window->importSettings(path);
        else
            window->openSetup(path);
    };
    // A setup opens as soon as the main window is up, under the splash's last moments; an import asks
    // which settings to take, in a dialog that waits until the splash has gone.
    if (splash && import)
        QObject::connect(splash, &QObject::destroyed, &mainWindow, run, Qt::QueuedConnection);
    else
        QTimer::singleShot(0, &mainWindow, run);
}

ApplicationStartup::Windows ApplicationStartup::showWindows(AppContext &context, const QString &programFolder)
{
    Windows windows;
    ProgramFonts::load(programFolder);
    auto *splash = new SplashWindow;
    windows.splash = splash;
    splash->show();
    WindowPlacement::centreOnScreen(splash);
    QApplication::processEvents();

    windows.mainWindow = std::make_unique<MainWindow>(context);
    MainWindow &mainWindow = *windows.mainWindow;
    QApplication::processEvents();

    // The item editor is made once, hidden, and reads the known setting names beside the program; a
    // missing "sets" file is reported now, before the main window shows.
    auto *itemEditor =
        new ItemEditor(mainWindow.itemList(), *context.interaction, context.state, &mainWindow);
    mainWindow.setItemEditor(itemEditor);
    itemEditor->loadSettingNames(programFolder);
    QApplication::processEvents();
    // Told to end while its message was up: the main window never shows.
    if (endingRequested) {
        if (windows.splash)
            windows.splash->close();
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return windows;
    }

    context.state.setupPath = PathHelpers::withTrailingSeparator(programFolder);
    OptionsStore::read(context.state);
    // The empty setup of the start, with the options, has nothing to save.
    mainWindow.markSaved();

    mainWindow.show();
    // Where the player left it, or centred the first time and when that place is off every screen now.
    WindowPlacement::restore(&mainWindow, QStringLiteral("MainWindow"));
    WindowPlacement::keep(&mainWindow, QStringLiteral("MainWindow"));
    QApplication::processEvents();

    if (windows.splash)
        windows.splash->armClosingTimer();
    return windows;
}
