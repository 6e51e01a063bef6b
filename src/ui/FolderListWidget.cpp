#include "ui/FolderListWidget.h"

#include "ui/ListColours.h"

FolderListWidget::FolderListWidget(QWidget *parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("lstSetup"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    ListColours::apply(this);
}

int FolderListWidget::count() const
{
    return QListWidget::count();
}

QString FolderListWidget::entry(int j) const
{
    const QListWidgetItem *entry = item(j);
    return entry ? entry->text() : QString();
}

void FolderListWidget::append(const QString &folder)
{
    addItem(folder);
}

void FolderListWidget::remove(int j)
{
    delete takeItem(j);
}

void FolderListWidget::removeAll()
{
    clear();
}

int FolderListWidget::selectedIndex() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.constFirst());
}
