#pragma once

#include "app/CheckFinding.h"
#include "app/ConfigItem.h"
#include "app/Game.h"

#include <QCoreApplication>
#include <QList>

// Checks a setup's items against the game they are written for, before a game file is written: what
// the game will do otherwise than the list reads, and what the player can do about it.
//
// - an alias in Quake 3, which has no alias command;
// - a binding of a key name the game does not know;
// - a line longer than a game takes as one command, and in Quake 2 a word longer than it keeps;
// - unbindall, unaliasall, cvar_restart or exec default.cfg below items it undoes;
// - a key bound twice, or a variable set twice, with different values: the later wins;
// - the faults of the scripts: loops, a "+" alias without its "-", typos of names, aliases and vstr
//   variables run before they are defined (SetupScripts).
class SetupCheck
{
    Q_DECLARE_TR_FUNCTIONS(SetupCheck)

public:
    // items are written in this order for the game game; rows gives the list row of each item
    // (counting from 1), or is empty when item i stands on row i + 1.
    static QList<CheckFinding> check(const QList<ConfigItem> &items, Game game, const QList<int> &rows = {});

    // What the check says when the lines are written as parts chained by exec: fileBytes bytes in all,
    // the first part under fileName and the others named in partNames.
    static CheckFinding splitFinding(qsizetype fileBytes, const QString &fileName,
                                     const QStringList &partNames, Game game);
    // What the check says when the lines are more than the game runs from one file and cannot be split,
    // since the game could not exec a part of that name.
    static CheckFinding tooLargeFinding(qsizetype fileBytes, const QString &fileName, Game game);
};
