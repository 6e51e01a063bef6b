/*
 * Keeps config item rows in a plain list numbered from 1. While a sort column is set, it reorders
 * them with a stable sort on that column's text, so rows with equal text keep their order.
 */
#include "support/MemoryLists.h"

#include <algorithm>
#include <numeric>

int MemoryConfigItemList::insertAtTop(const QList<ConfigItem> &items)
{
    if (items.isEmpty())
        return 0;
    m_rows = items + m_rows;
    // Where the first item went: the first row of a stable sort that holds it.
    const qsizetype first = sort(0);
    return int(first) + 1;
}

void MemoryConfigItemList::removeAll()
{
    m_rows.clear();
    m_selected = 0;
}

void MemoryConfigItemList::setSortColumn(int column)
{
    m_sortColumn = column;
    sort(-1);
}

qsizetype MemoryConfigItemList::sort(qsizetype follow)
{
    if (m_sortColumn == 0)
        return follow;
    const auto text = [this](const ConfigItem &i) {
        return m_sortColumn == 1 ? itemTypeName(i.type) : m_sortColumn == 2 ? i.name : i.value;
    };
    QList<qsizetype> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return text(m_rows.at(a)) < text(m_rows.at(b)); });
    QList<ConfigItem> sorted;
    sorted.reserve(m_rows.size());
    for (const qsizetype i : order)
        sorted.append(m_rows.at(i));
    m_rows = std::move(sorted);
    // order holds, at each new place, the old index of the row now there, so indexOf finds where
    // row follow went; with texts b then a, order is 1, 0 and row 0 moves to 1.
    return follow < 0 ? follow : order.indexOf(follow);
}
