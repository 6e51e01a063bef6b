#pragma once

#include "app/ItemChooser.h"
#include "ui/ItemSelectionDialog.h"

class QWidget;
class UserInteraction;

// Lets the user choose items in a fresh item selection dialog, shown modally over the owner. A buffer
// without candidates shows no dialog.
class DialogItemChooser : public ItemChooser
{
public:
    DialogItemChooser(UserInteraction &interaction, QWidget *owner,
                      ItemSelectionDialog::Purpose purpose = ItemSelectionDialog::Purpose::Import);

    bool chooseItems(ItemBuffer &buffer) override;

private:
    UserInteraction &m_interaction;
    QWidget *m_owner;
    ItemSelectionDialog::Purpose m_purpose;
};
