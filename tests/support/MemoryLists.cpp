#include "support/MemoryLists.h"

#include <algorithm>

void MemoryConfigItemList::insertAtTop(const QList<ConfigItem> &items)
{
    m_rows = items + m_rows;
    sort();
}

void MemoryConfigItemList::removeAll()
{
    m_rows.clear();
    m_selected = 0;
}

void MemoryConfigItemList::setSortColumn(int column)
{
    m_sortColumn = column;
    sort();
}

void MemoryConfigItemList::sort()
{
    if (m_sortColumn == 0)
        return;
    const auto text = [this](const ConfigItem &i) {
        return m_sortColumn == 1 ? itemTypeName(i.type) : m_sortColumn == 2 ? i.name : i.value;
    };
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [&](const ConfigItem &a, const ConfigItem &b) { return text(a) < text(b); });
}
