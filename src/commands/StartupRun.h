#pragma once

#include "app/Game.h"
#include "games/GameEngine.h"
#include "commands/StartupState.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Runs the files a game runs at start-up for one configuration folder, in the game's order and through
// its search path (GameFileSearch), and gives the state the game starts in (StartupState): default.cfg,
// the config the game wrote at quit, autoexec.cfg, and every file they exec. Reads, never writes.
class StartupRun
{
    Q_DECLARE_TR_FUNCTIONS(StartupRun)

public:
    // The folders the game searches when started for the configuration folder, in its order: the mod
    // folder, then the game's base folder ("baseq2") beside it. One folder when the configuration folder
    // is the base folder itself.
    static QStringList searchFolders(Game game, const QString &gameFolder, const QString &configFolder);

    // The state for the configuration folder entry of a setup (a name below the game folder, or a full
    // path), with the game folder of the setup's game, as the engine it is played in reads the files.
    static StartupState of(GameEngine game, const QString &gameFolder, const QString &entry);
};
