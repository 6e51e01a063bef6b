#pragma once

#include "app/ItemChooser.h"

class QWidget;
class UserInteraction;

// Lets the user choose items in a fresh item selection dialog, shown modally over the owner. A buffer
// without candidates shows no dialog.
class DialogItemChooser : public ItemChooser
{
public:
    DialogItemChooser(UserInteraction &interaction, QWidget *owner);

    bool chooseItems(ItemBuffer &buffer) override;

private:
    UserInteraction &m_interaction;
    QWidget *m_owner;
};
