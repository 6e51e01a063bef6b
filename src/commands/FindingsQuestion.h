#pragma once

#include "app/CheckFinding.h"

#include <QList>
#include <QString>

struct AppContext;

// Asks the player about the findings of the check before a game file is written.
class FindingsQuestion
{
public:
    enum class Asked {
        Nothing,       // the command has asked nothing before
        WriteAlready,  // the player has just agreed to write: findings that only inform are not asked about
    };

    // True when the file is to be written: there is nothing to ask, or the player chose Write anyway.
    // When the player asked to see a finding's row, that row is selected in the list and false returned.
    static bool confirm(AppContext &context, const QString &title, const QString &intro,
                        const QList<CheckFinding> &findings, Asked asked);
};
