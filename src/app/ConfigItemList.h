#pragma once

#include "app/ConfigItem.h"

#include <QList>

// The operations the program needs on the item list. Rows are numbered from 1 at the top;
// column 1 holds the type name, column 2 the item, column 3 the configuration.
class ConfigItemList
{
public:
    virtual ~ConfigItemList() = default;

    virtual int rowCount() const = 0;
    virtual ConfigItem row(int r) const = 0;
    // Inserts the items as new rows above the existing ones, the first item on row 1.
    // While sorting is on they take their sorted places instead. Returns the row the first item went
    // to, 0 when there was none.
    virtual int insertAtTop(const QList<ConfigItem> &items) = 0;
    virtual void removeRow(int r) = 0;
    virtual void removeAll() = 0;
    // The selected row, or 0 when none is selected.
    virtual int selectedRow() const = 0;
    virtual void selectRow(int r) = 0;
    // Selects row r for the player to act on; a window also scrolls to it and gives the list the focus.
    virtual void showRow(int r) { selectRow(r); }
    // Sorting by a column (1 to 3), always ascending; stays on until switched off.
    virtual void setSortColumn(int column) = 0;
    virtual void setSortingOff() = 0;
    virtual bool isSorted() const = 0;
};
