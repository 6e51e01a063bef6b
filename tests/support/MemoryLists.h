#pragma once

#include "app/ConfigItemList.h"
#include "app/FolderList.h"

#include <QStringList>

// Item and folder lists kept in memory, for tests of logic that needs no window.
class MemoryConfigItemList : public ConfigItemList
{
public:
    int rowCount() const override { return int(m_rows.size()); }
    ConfigItem row(int r) const override { return m_rows.at(r - 1); }
    int insertAtTop(const QList<ConfigItem> &items) override;
    void removeRow(int r) override { m_rows.removeAt(r - 1); }
    void removeAll() override;
    int selectedRow() const override { return m_selected; }
    void selectRow(int r) override { m_selected = r; }
    void setSortColumn(int column) override;
    void setSortingOff() override { m_sortColumn = 0; }
    bool isSorted() const override { return m_sortColumn != 0; }

    QList<ConfigItem> rows() const { return m_rows; }

private:
    // Sorts the rows while sorting is on; returns where the row at position follow (from 0) went.
    qsizetype sort(qsizetype follow);

    QList<ConfigItem> m_rows;
    int m_selected = 0;
    int m_sortColumn = 0;
};

class MemoryFolderList : public FolderList
{
public:
    int count() const override { return int(m_entries.size()); }
    QString entry(int j) const override { return m_entries.at(j); }
    void append(const QString &folder) override { m_entries.append(folder); }
    void remove(int j) override { m_entries.removeAt(j); }
    void removeAll() override { m_entries.clear(); }
    int selectedIndex() const override { return m_selected; }

    void select(int j) { m_selected = j; }
    QStringList entries() const { return m_entries; }

private:
    QStringList m_entries;
    int m_selected = -1;
};
