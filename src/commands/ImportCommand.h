#pragma once

#include <QCoreApplication>

class ItemChooser;
struct AppContext;

// Import settings: the user picks a Quake ".cfg" file, chooses some of its items, and they are put at
// the top of the item list in file order, ahead of the rows already there. Nothing is compared or
// merged: an item already in the list is added once more. Leaves the item buffer empty.
class ImportCommand
{
    Q_DECLARE_TR_FUNCTIONS(ImportCommand)

public:
    // Asks for the file, or takes the one given (dropped on the window, named on the command line).
    static void run(AppContext &context, ItemChooser &chooser, const QString &givenPath = QString());
};
