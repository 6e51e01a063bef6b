#include "ui/Main.h"

#include "app/Module.h"
#include "app/PathHelpers.h"
#include "app/SettingsStore.h"
#include "ui/MainWindowSkin.h"
#include "ui/QtUserInteraction.h"
#include "ui/TerminationWatcher.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QDir>

#include <memory>

void Main()
{
    static QtUserInteraction interaction;
    Module &module = Module::instance();
    module.interaction = &interaction;
    QApplication::setApplicationName(QStringLiteral("Kelvantrix"));
    QApplication::setOrganizationName(QStringLiteral("Kelvantrix"));
    // Lets a Wayland desktop match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kelvantrix.Kelvantrix"));
    QApplication::setWindowIcon(MainWindowSkin::windowIcon());

    // The main window lives until the program ends; closing it ends the event loop.
    static std::unique_ptr<frmMain> mainWindow;
    mainWindow = std::make_unique<frmMain>(module);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { mainWindow.reset(); });
    new TerminationWatcher(
        [] {
            if (mainWindow)
                mainWindow->close();
        },
        qApp);
    QApplication::processEvents();

    module.state.CurrentSetupPath =
        AddBackslash(QDir::toNativeSeparators(QApplication::applicationDirPath()));
    SettingsStore::readOptions(module.state);

    mainWindow->show();
    mainWindow->centre();
    QApplication::processEvents();
}
