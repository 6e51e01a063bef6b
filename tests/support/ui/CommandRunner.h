#pragma once

#include <QStringList>

class MainWindow;
class QSignalSpy;

// Starts the main window's commands as a player does, by the object names of their actions ("cmdNew").
class CommandRunner
{
public:
    // Triggers the command, as a click on its picture area does; returns whether it ran (not while it
    // is unavailable). A name the window does not know fails the test.
    static bool run(MainWindow &window, const char *name);
    // Whether the command is available now.
    static bool isAvailable(const MainWindow &window, const char *name);
    // The names of the commands a spy on MainWindow::commandStarted saw start, in order.
    static QStringList started(const QSignalSpy &spy);
};
