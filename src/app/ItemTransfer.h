#pragma once

#include "app/ConfigItem.h"

#include <QList>

class ConfigItemList;
class ItemBuffer;

// The copy rules between the item list and the item buffer, one function for each way a layout is
// made or read. Every command moves items with these; nothing else counts buffer positions.
//
// The buffer is used in three layouts:
// - Line layout (the reader's): the item of line k at position k, a hole where a line gave none; the
//   count is the number of lines, one past the last line's position.
// - List layout (the candidates and the choice of the selection step): positions 0 to the count, in
//   list order; the count is the highest position used, -1 for none.
// - Write layout (the writer's): positions 1 to the count, in order; position 0 is left for the header
//   line the writer puts first.
class ItemTransfer
{
public:
    // --- Line layout
    // The items a file gave, line by line, to the positions of their lines. An empty item leaves its
    // position as it was; the count becomes the number of lines. Lines beyond the buffer's last
    // position are left out.
    static void toLineLayout(QList<ConfigItem> itemsByLine, ItemBuffer &buffer);
    // The items of a setup file read in the line layout, position 0 being its header line, put at the
    // top of the list in file order above the rows already there.
    static void insertSetupItems(const ItemBuffer &buffer, ConfigItemList &list);

    // --- List layout
    // Row r goes to position r - 1; the count becomes the number of rows minus 1. Returns false,
    // copying nothing, when the list holds more rows than the buffer can take.
    static bool toListLayout(const ConfigItemList &list, ItemBuffer &buffer);
    // What a selection step offers: the entries at positions 0 to the count that are not holes, in
    // buffer order. Serves the line layout of an import and the list layout of an export alike.
    static QList<ConfigItem> candidates(const ItemBuffer &buffer);
    // The items chosen, in the list layout, every other position empty; as many as the buffer holds.
    static void setChosen(ItemBuffer &buffer, const QList<ConfigItem> &chosen);
    // Nothing chosen: the count becomes -1, the entries stay as they are.
    static void setNoneChosen(ItemBuffer &buffer);
    // How many items the list layout holds: the count plus one, 0 for none.
    static int chosenCount(const ItemBuffer &buffer);
    // The chosen items put at the top of the list in their order, above the rows already there (at
    // their sorted places while the list is sorted). Returns the row the first of them went to, 0 for none.
    static int insertChosenItems(const ItemBuffer &buffer, ConfigItemList &list);
    // Moves the items of the list layout one position up, into the write layout.
    static void listToWriteLayout(ItemBuffer &buffer);

    // --- Write layout
    // Row r goes to position r, in the list's current order; the count becomes the number of rows.
    // Returns false, copying nothing, when the list holds more rows than the buffer can take.
    static bool toWriteLayout(const ConfigItemList &list, ItemBuffer &buffer);
    // The last position the writer writes: the count, within the buffer. Below 0 the writer writes
    // nothing at all, not even its header line.
    static int lastWritePosition(const ItemBuffer &buffer);
    // The items at positions 1 to the item count, in order: what the writer writes.
    static QList<ConfigItem> writtenItems(const ItemBuffer &buffer);
};
