#pragma once

#include <QCoreApplication>

class UserInteraction;

// One configuration file takes at most 32767 items (positions 1 to 32767 of the item buffer, under the
// header line). A command that would write more refuses with the same failure a save gives.
class ItemLimit
{
    Q_DECLARE_TR_FUNCTIONS(ItemLimit)

public:
    static bool fitsOneFile(int items);
    // Tells the user that nothing was written because there are too many items.
    static void refuse(UserInteraction &interaction);
};
