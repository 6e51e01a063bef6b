#pragma once

#include "app/ConfigItem.h"

#include <QDialog>

class ItemBuffer;
class QTreeWidget;
class UserInteraction;

// The dialog in which the user chooses items, for Import and for Export alike. It shows the
// candidates of the item buffer (positions 0 to the item count, holes left out) and leaves the chosen
// ones in the buffer: OK puts the selected rows at positions 0 to the item count, in list order, and
// empties every other position; Cancel sets the item count to -1 and leaves the entries alone.
//
// It is laid out from its designed size as its least, and can be made larger, so that a long command
// can be read whole.
class ItemSelectionDialog : public QDialog
{
    Q_OBJECT

public:
    // The command the dialog chooses for; its title and caption name it.
    enum class Purpose { Import, Export };

    ItemSelectionDialog(ItemBuffer &buffer, UserInteraction &interaction, QWidget *parent = nullptr,
                        Purpose purpose = Purpose::Import);

    // Fills the list from the buffer and selects the first row. False when there is no candidate:
    // then the dialog must not be shown.
    bool load();

    QTreeWidget *itemList() const { return m_list; }
    // The item a row of the list stands for (rows counted from 0).
    ConfigItem item(int row) const;

    // "Import settings..." or "Export settings...": the window's title, and that of its message.
    QString title() const;

    void selectAll();
    void deselectAll();
    void invertSelection();

public Q_SLOTS:
    void accept() override;
    void reject() override;

private:
    ItemBuffer &m_buffer;
    UserInteraction &m_interaction;
    Purpose m_purpose;
    QTreeWidget *m_list;
};
