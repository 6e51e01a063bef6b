#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Runs a part of a test in a forked child that acts as a player, not as root: tests run as root on the
// build machines, and root may read and write every file, so refused permissions can only be seen by
// giving those rights up. prepare runs first, with the test's own rights (to change what only the child
// sees, such as its mounts and limits); it returns an empty text, or why the test cannot run here. Then
// the child gives up root's rights, where it has them, and runs act, whose list of what it saw comes
// back to the test to be checked there. The child never returns into the test.
struct PlayerRun
{
    enum class Result { Ran, Skipped, Failed };
    Result result = Result::Failed;
    QString reason;   // why it was skipped or failed
    QStringList seen; // what act returned

    static PlayerRun run(const std::function<QString()> &prepare, const std::function<QStringList()> &act);
};

// Lets the player's child into a folder: the test's temporary folders are root's alone.
void openToPlayers(const QString &folder);
