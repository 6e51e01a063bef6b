#include "ui/ConfigListWidget.h"

#include "app/ItemType.h"
#include "ui/ListColours.h"

#include <QHeaderView>

ConfigListWidget::ConfigListWidget(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("lstConfig"));
    setColumnCount(3);
    setHeaderLabels({tr("Type"), tr("Item/ definition"), tr("Configuration/ definition")});
    // Widths of 1764, 2293 and 6350 twips at 15 twips a pixel.
    setColumnWidth(0, 118);
    setColumnWidth(1, 153);
    setColumnWidth(2, 423);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    header()->setStretchLastSection(false);
    ListColours::apply(this);

    connect(header(), &QHeaderView::sectionClicked, this,
            [this](int section) { setSortColumn(section + 1); });
}

QTreeWidgetItem *ConfigListWidget::makeRow(const ConfigItem &item)
{
    // The row shows the type in the user's language and keeps the type name itself beside it.
    auto *row =
        new QTreeWidgetItem(QStringList{ItemType::displayName(item.typeName), item.item, item.configuration});
    row->setData(0, TypeNameRole, item.typeName);
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
    return row;
}

int ConfigListWidget::rowCount() const
{
    return topLevelItemCount();
}

ConfigItem ConfigListWidget::row(int r) const
{
    const QTreeWidgetItem *row = topLevelItem(r - 1);
    Q_ASSERT(row);
    return {row->data(0, TypeNameRole).toString(), row->text(1), row->text(2)};
}

void ConfigListWidget::insertAtTop(const QList<ConfigItem> &items)
{
    QList<QTreeWidgetItem *> rows;
    rows.reserve(items.size());
    for (const ConfigItem &item : items)
        rows.append(makeRow(item));
    insertTopLevelItems(0, rows);
}

void ConfigListWidget::removeRow(int r)
{
    delete takeTopLevelItem(r - 1);
}

void ConfigListWidget::removeAll()
{
    clear();
}

int ConfigListWidget::selectedRow() const
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    if (selected.isEmpty())
        return 0;
    return indexOfTopLevelItem(selected.constFirst()) + 1;
}

void ConfigListWidget::selectRow(int r)
{
    QTreeWidgetItem *row = topLevelItem(r - 1);
    if (!row)
        return;
    setCurrentItem(row);
    row->setSelected(true);
}

void ConfigListWidget::setSortColumn(int column)
{
    setSortingEnabled(true);
    // The header flips the order on a second click; the list always sorts ascending.
    sortByColumn(column - 1, Qt::AscendingOrder);
}

void ConfigListWidget::setSortingOff()
{
    setSortingEnabled(false);
    header()->setSortIndicatorShown(false);
    header()->setSectionsClickable(true);
}

bool ConfigListWidget::isSorted() const
{
    return isSortingEnabled();
}
