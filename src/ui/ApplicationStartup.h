#pragma once

#include "app/CommandLine.h"

#include <QPointer>
#include <QString>

#include <memory>

class MainWindow;
class SplashWindow;
struct AppContext;

// The start of the program.
class ApplicationStartup
{
public:
    // Puts the splash and then the main window on the screen, with the program state read from the
    // settings store. Returns at once; the program then lives in the event loop. A file given on the
    // command line is opened or imported once the splash has gone.
    static void start(const CommandLine::Result &commandLine = {});

    struct Windows
    {
        std::unique_ptr<MainWindow> mainWindow;
        // Closes itself 1.5 s after the main window is shown.
        QPointer<SplashWindow> splash;
    };
    // The windows' part of the start, in this order: the fonts beside the program loaded, the splash
    // shown, the main window made, the item editor made (it reads the "sets" file in the program folder),
    // the setup path and the five options set, the main window shown where it stood last, the splash's
    // closing timer started. Pending events run after each of the splash, the main window and the item
    // editor, and after the main window is shown.
    static Windows showWindows(AppContext &context, const QString &programFolder);

    // Opens the setup or imports the Quake configuration file the command line named, as Open and Import
    // do with that file chosen, once the splash has gone (at once when it has), so that no box of theirs
    // stands behind it. A relative path is taken from the current folder.
    static void openGivenFile(MainWindow &mainWindow, SplashWindow *splash,
                              const CommandLine::Result &commandLine);
};
