/*
 * Compares an item count with the buffer's last position, and reports the too-many-items failure
 * in the same error box a save shows.
 */
#include "commands/ItemLimit.h"

#include "app/ItemBuffer.h"
#include "app/UserInteraction.h"
#include "formats/FailureKind.h"

bool ItemLimit::fitsOneFile(int items)
{
    // A count equal to LastPosition still fits, since items take positions 1 up to it.
    return items <= ItemBuffer::LastPosition;
}

void ItemLimit::refuse(UserInteraction &interaction)
{
    const FailureInfo info = failureInfo(FailureKind::TooManyItems);
    interaction.message(tr("Error saving file"),
                        tr("The following error occurred while saving:\r\nError %1: %2")
                            .arg(QString::number(info.number), info.description),
                        MessageIcon::Error, MessageButtons::Ok);
}
