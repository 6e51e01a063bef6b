// An upward include, a relative one and a Qt Widgets header in a layer below src/ui.
#include "commands/ExportCommand.h"
#include "../ui/Twips.h"
#include <QDialog>
