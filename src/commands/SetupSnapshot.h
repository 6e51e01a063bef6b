#pragma once

#include "app/ConfigItem.h"

#include <QList>
#include <QString>

struct AppContext;

// Everything a setup file holds of the current setup: the header (version, game folders, configuration
// folders) and every row. Two equal snapshots save to the same file, so comparing the one taken when the
// setup was opened or saved with one taken now tells whether there is anything to save.
struct SetupSnapshot
{
    QString header;
    QList<ConfigItem> rows;

    static SetupSnapshot take(const AppContext &context);
    friend bool operator==(const SetupSnapshot &, const SetupSnapshot &) = default;
};
