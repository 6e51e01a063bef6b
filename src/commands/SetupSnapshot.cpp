/*
 * Captures the current setup's header and every item row into a SetupSnapshot, for comparing
 * against an earlier one.
 */
#include "commands/SetupSnapshot.h"

#include "app/AppContext.h"
#include "app/ConfigItemList.h"
#include "formats/SetupHeader.h"

SetupSnapshot SetupSnapshot::take(const AppContext &context)
{
    SetupSnapshot snapshot;
    snapshot.header = SetupHeader::build(context.state, *context.configFolders);
    const int rows = context.items->rowCount();
    snapshot.rows.reserve(rows);
    // Item rows are numbered from 1, so the loop runs up to rowCount inclusive.
    for (int r = 1; r <= rows; ++r)
        snapshot.rows.append(context.items->row(r));
    return snapshot;
}
