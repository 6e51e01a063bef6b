/*
 * Shows the item selection dialog for a buffer and reports whether any items came out chosen. If
 * the dialog fails to load the buffer, nothing is shown and the result is false.
 */
#include "ui/DialogItemChooser.h"

#include "app/ItemBuffer.h"
#include "app/ItemTransfer.h"
#include "app/UserInteraction.h"
#include "ui/ItemSelectionDialog.h"

DialogItemChooser::DialogItemChooser(UserInteraction &interaction, QWidget *owner,
                                     ItemSelectionDialog::Purpose purpose)
    : m_interaction(interaction), m_owner(owner), m_purpose(purpose)
{
}

bool DialogItemChooser::chooseItems(ItemBuffer &buffer)
{
    ItemSelectionDialog dialog(buffer, m_interaction, m_owner, m_purpose);
    if (!dialog.load())
        return false;
    m_interaction.showModal(&dialog);
    // Only OK leaves chosen items; a dialog closed any other way chose nothing.
    if (dialog.result() != QDialog::Accepted)
        ItemTransfer::setNoneChosen(buffer);
    // The chosen count decides the result, so OK with no items chosen also returns false.
    return ItemTransfer::chosenCount(buffer) > 0;
}
