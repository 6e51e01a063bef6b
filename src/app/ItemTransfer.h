#pragma once

#include "app/ConfigItem.h"

#include <QList>

class ConfigItemList;
class ItemBuffer;

// The copy rules between the item list and the item buffer. Every command moves items with these.
class ItemTransfer
{
public:
    // The items a file gave, line by line, to the positions of their lines: line k to position k.
    // An empty item (a line that gave none) leaves its position as it was; the item count becomes the
    // number of lines. Lines beyond the buffer's last position are left out.
    static void toLineLayout(const QList<ConfigItem> &itemsByLine, ItemBuffer &buffer);
    // Row r goes to position r, in the list's current order; the item count becomes the number of rows.
    // Returns false, copying nothing, when the list holds more rows than the buffer can take.
    static bool toWriteLayout(const ConfigItemList &list, ItemBuffer &buffer);
    // Row r goes to position r - 1; the item count becomes the number of rows minus 1.
    static bool toCandidates(const ConfigItemList &list, ItemBuffer &buffer);
    // The items at positions 1 to the item count, in order: what the writer writes.
    static QList<ConfigItem> writtenItems(const ItemBuffer &buffer);
    // Walks positions high down to low and puts every non-empty entry at the top of the list,
    // so they appear in ascending buffer order above the rows already there.
    static void insertIntoList(const ItemBuffer &buffer, int high, int low, ConfigItemList &list);
};
