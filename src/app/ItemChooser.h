#pragma once

class ItemBuffer;

// Lets the user choose some of the items in the item buffer; Import and Export narrow the buffer with
// it. The candidates stand at positions 0 to the item count, an entry without a type name being a hole.
//
// Afterwards, when items were chosen, they stand at positions 0 to the item count without holes, in
// the order they were shown, and every other position is empty. When none were chosen the item count
// is -1 (after Cancel the entries are left as they were). Returns false when nothing was chosen, also
// when there was no candidate to show.
class ItemChooser
{
public:
    virtual ~ItemChooser() = default;
    virtual bool chooseItems(ItemBuffer &buffer) = 0;
};
