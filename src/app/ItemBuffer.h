#pragma once

#include "app/ConfigItem.h"

#include <QtGlobal>

#include <memory>

// The program-wide item buffer through which every file operation moves items.
// It has a fixed number of entries and is never resized.
//
// The item count is the highest position the current consumer looks at (-1 for none). In the line
// layout the reader's items are put in, it is one past the last line read, which for a file of 32768
// lines is 32768: one more than a 16-bit count can hold, so it is kept in an int and ranges from -1 to
// Capacity.
class ItemBuffer
{
public:
    static constexpr int Capacity = 32768;
    static constexpr int LastPosition = Capacity - 1;

    ItemBuffer();
    ItemBuffer(const ItemBuffer &) = delete;
    ItemBuffer &operator=(const ItemBuffer &) = delete;

    // Inline: the reader and the writer go through every entry.
    ConfigItem &operator[](int position)
    {
        Q_ASSERT(position >= 0 && position < Capacity);
        return m_entries[std::size_t(position)];
    }
    const ConfigItem &operator[](int position) const
    {
        Q_ASSERT(position >= 0 && position < Capacity);
        return m_entries[std::size_t(position)];
    }

    int itemCount() const { return m_itemCount; }
    void setItemCount(int count);

    // Makes every entry empty. The item count is left alone: whoever uses it next sets it first.
    void clear();
    // True when no entry holds anything.
    bool isClear() const;

private:
    std::unique_ptr<ConfigItem[]> m_entries;
    int m_itemCount = 0;
};
