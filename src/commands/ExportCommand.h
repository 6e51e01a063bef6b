#pragma once

#include <QCoreApplication>

class ItemChooser;
struct AppContext;

// Export: the user chooses some rows of the item list and names a file; the chosen items are written
// there under a dated header line, for the setup's game. The item list is only read. Leaves the item
// buffer empty.
class ExportCommand
{
    Q_DECLARE_TR_FUNCTIONS(ExportCommand)

public:
    static void run(AppContext &context, ItemChooser &chooser);
};
