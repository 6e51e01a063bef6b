/*
 * Allocates the fixed entries once, then empties or inspects all of them; setItemCount only
 * asserts the range -1 to Capacity.
 */
#include "app/ItemBuffer.h"

#include <QtGlobal>

ItemBuffer::ItemBuffer() : m_entries(std::make_unique<ConfigItem[]>(Capacity)) {}

void ItemBuffer::setItemCount(int count)
{
    Q_ASSERT(count >= -1 && count <= Capacity);
    m_itemCount = count;
}

void ItemBuffer::clear()
{
    for (int i = 0; i < Capacity; ++i)
        m_entries[std::size_t(i)].clear();
}

bool ItemBuffer::isClear() const
{
    for (int i = 0; i < Capacity; ++i) {
        const ConfigItem &e = m_entries[std::size_t(i)];
        // Name and value are checked besides isEmpty, so any leftover text makes the buffer count
        // as not clear.
        if (!e.isEmpty() || !e.name.isEmpty() || !e.value.isEmpty())
            return false;
    }
    return true;
}
