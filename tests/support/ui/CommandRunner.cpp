/*
 * Drives main window actions by object name, and tells a run from a refusal by counting
 * commandStarted signals.
 */
#include "support/ui/CommandRunner.h"

#include "ui/MainWindow.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

bool CommandRunner::run(MainWindow &window, const char *name)
{
    QAction *command = window.command(name);
    // QVERIFY2 returns void, so it sits in a lambda inside this bool function, and the null check
    // below does the returning.
    [&] { QVERIFY2(command, name); }();
    if (!command)
        return false;
    QSignalSpy started(&window, &MainWindow::commandStarted);
    command->trigger();
    return started.size() == 1;
}

bool CommandRunner::isAvailable(const MainWindow &window, const char *name)
{
    QAction *command = window.command(name);
    [&] { QVERIFY2(command, name); }();
    return command && command->isEnabled();
}

QStringList CommandRunner::started(const QSignalSpy &spy)
{
    QStringList names;
    // Takes each signal's first argument as the action.
    for (const QList<QVariant> &arguments : spy)
        names.append(arguments.at(0).value<QAction *>()->objectName());
    return names;
}
