/*
 * Shows the setup's folder paths in a single-selection list and serves them through the FolderList
 * interface, with rows addressed by zero-based index. Every insert, removal or reset of the model
 * refreshes the accessible description. Painting draws the empty-list hint and the current-row
 * mark on top of the base list. Gaining or losing focus repaints the viewport, so the mark is
 * drawn again under the new focus state.
 */
#include "ui/FolderListWidget.h"

#include "ui/EmptyListHint.h"
#include "ui/ListColours.h"

FolderListWidget::FolderListWidget(QWidget *parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("lstSetup"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    ListColours::apply(this);
    setAccessibleName(tr("Configuration folders"));
    connect(model(), &QAbstractItemModel::rowsInserted, this, &FolderListWidget::entriesChanged);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &FolderListWidget::entriesChanged);
    connect(model(), &QAbstractItemModel::modelReset, this, &FolderListWidget::entriesChanged);
    // This is called once by hand, because the list starts empty and no model signal has fired yet
    // to set the description.
    entriesChanged();
}

FolderListWidget::~FolderListWidget()
{
    // The base class empties the model as it goes, after this part of the object is gone.
    disconnect(model(), nullptr, this, nullptr);
}

QString FolderListWidget::emptyHint()
{
    return tr("Update (U) writes autoexec.cfg into every folder listed here. "
              "Add a game or mod folder with A, Insert or the Add folder button.");
}

void FolderListWidget::entriesChanged()
{
    EmptyListHint::describe(this, emptyHint(), count() == 0);
}

void FolderListWidget::paintEvent(QPaintEvent *event)
{
    QListWidget::paintEvent(event);
    if (count() == 0)
        EmptyListHint::paint(this, emptyHint());
    ListColours::paintCurrentMark(this, currentItem() ? visualItemRect(currentItem()) : QRect());
}

void FolderListWidget::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    // The rows are painted on the viewport, not on the widget, so the viewport is what gets
    // repainted.
    viewport()->update();
}

void FolderListWidget::focusOutEvent(QFocusEvent *event)
{
    QListWidget::focusOutEvent(event);
    viewport()->update();
}

int FolderListWidget::count() const
{
    return QListWidget::count();
}

QString FolderListWidget::entry(int j) const
{
    const QListWidgetItem *entry = item(j);
    // An index out of range gives a null item and so an empty string.
    return entry ? entry->text() : QString();
}

void FolderListWidget::append(const QString &folder)
{
    addItem(folder);
}

void FolderListWidget::remove(int j)
{
    // takeItem hands the item to the caller, so it is deleted here; for a bad index it returns
    // null, and deleting null does nothing.
    delete takeItem(j);
}

void FolderListWidget::removeAll()
{
    clear();
}

int FolderListWidget::selectedIndex() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    // With single selection at most one item can be selected; -1 means that none is.
    return selected.isEmpty() ? -1 : row(selected.constFirst());
}

void FolderListWidget::select(int j)
{
    // Any j without an item, such as -1, clears both the selection and the current item.
    if (QListWidgetItem *entry = item(j)) {
        setCurrentItem(entry);
        entry->setSelected(true);
    } else {
        clearSelection();
        setCurrentItem(nullptr);
    }
}

void FolderListWidget::keyboardSearch(const QString &) {}
