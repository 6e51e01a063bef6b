#include "ui/ConfigListWidget.h"

#include "app/ItemType.h"
#include "formats/ValueNote.h"
#include "ui/EmptyListHint.h"
#include "ui/ListColours.h"
#include "ui/RecentSetupsHint.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <numeric>

namespace {

// Room a cell leaves around its text.
constexpr int TextMargin = 12;
// How near the top or bottom of the list a drag scrolls it.
constexpr int DragScrollMargin = 12;

// A row of the list. A move puts the rows in a new order through the list's own sort, which keeps every
// row the same row for the selection and for whoever holds on to it; while it does, each row's place
// says where it goes.
class ConfigRow : public QTreeWidgetItem
{
public:
    int place = -1;

    bool operator<(const QTreeWidgetItem &other) const override
    {
        const auto *row = dynamic_cast<const ConfigRow *>(&other);
        if (place >= 0 && row && row->place >= 0)
            return place < row->place;
        return QTreeWidgetItem::operator<(other);
    }
};

} // namespace

ConfigListWidget::ConfigListWidget(QWidget *parent)
    // The recent setups lie over the list as a sibling where the list has a window around it: inside the
    // list, a screen reader would never see them, as it sees only the list's rows.
    : QTreeWidget(parent), m_recent(new RecentSetupsHint(parent ? parent : viewport()))
{
    setObjectName(QStringLiteral("lstConfig"));
    setColumnCount(3);
    setHeaderLabels({tr("Type"), tr("Item/ definition"), tr("Configuration/ definition")});
    // Widths of 1764, 2293 and 6350 twips at 15 twips a pixel.
    setColumnWidth(0, 118);
    setColumnWidth(1, 153);
    setColumnWidth(2, 423);
    setAccessibleName(tr("Items"));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    // Shift and Ctrl select several rows, to move or remove them together.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    header()->setStretchLastSection(false);
    ListColours::apply(this);

    connect(m_recent, &RecentSetupsHint::chosen, this, &ConfigListWidget::recentSetupChosen);
    m_dragScroll.setInterval(60);
    connect(&m_dragScroll, &QTimer::timeout, this, &ConfigListWidget::scrollWhileDragging);
    connect(header(), &QHeaderView::sectionClicked, this,
            [this](int section) { setSortColumn(section + 1); });
    // A click on a header sorts the list as the mouse button comes up; the header may already have
    // sorted it once it has the release, so the whole release is what gets recorded.
    header()->viewport()->installEventFilter(this);

    // Many rows arrive in one go (an opened setup, an import): fit the columns once afterwards.
    m_fitLater.setSingleShot(true);
    m_fitLater.setInterval(0);
    connect(&m_fitLater, &QTimer::timeout, this, &ConfigListWidget::fitScrollBar);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &ConfigListWidget::rowsChanged);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &ConfigListWidget::rowsChanged);
    connect(model(), &QAbstractItemModel::modelReset, this, &ConfigListWidget::rowsChanged);
    connect(model(), &QAbstractItemModel::dataChanged, this, [this] { m_fitLater.start(); });
    rowsChanged();
}

ConfigListWidget::~ConfigListWidget()
{
    // The base class empties the model as it goes, after this part of the object is gone.
    disconnect(model(), nullptr, this, nullptr);
}

QString ConfigListWidget::emptyHint()
{
    return tr("No items yet.\n"
              "Press Keypad + or Insert, or click Add item to add one,\n"
              "I to import items from a game's .cfg file,\n"
              "or Ctrl+O to open a saved setup.");
}

void ConfigListWidget::setRecentSetups(const QStringList &files)
{
    if (files != m_recent->files())
        m_recent->setFiles(files);
    rowsChanged();
}

void ConfigListWidget::rowsChanged()
{
    EmptyListHint::describe(this, emptyHint(), rowCount() == 0);
    // The recent setups stand in for the painted hint, with a shorter hint of their own.
    m_recent->setVisible(rowCount() == 0 && !m_recent->files().isEmpty());
    m_fitLater.start();
}

void ConfigListWidget::paintEvent(QPaintEvent *event)
{
    QTreeWidget::paintEvent(event);
    if (rowCount() == 0 && m_recent->isHidden())
        EmptyListHint::paint(this, emptyHint());
    ListColours::paintCurrentMark(this, currentItem() ? visualItemRect(currentItem()) : QRect());
    if (m_dragging && rowCount() > 0) {
        // A bright line where the dragged rows will land.
        const int y = m_dropBefore <= rowCount() ? visualItemRect(topLevelItem(m_dropBefore - 1)).top()
                                                 : visualItemRect(topLevelItem(rowCount() - 1)).bottom() + 1;
        QPainter painter(viewport());
        painter.setPen(QPen(ListColours::markColour(), 2));
        painter.drawLine(0, y, viewport()->width(), y);
        painter.setBrush(ListColours::markColour());
        painter.drawPolygon(QPolygon({QPoint(0, y - 4), QPoint(5, y), QPoint(0, y + 4)}));
    }
}

void ConfigListWidget::focusInEvent(QFocusEvent *event)
{
    QTreeWidget::focusInEvent(event);
    viewport()->update();
}

void ConfigListWidget::focusOutEvent(QFocusEvent *event)
{
    QTreeWidget::focusOutEvent(event);
    stopDragging();
    viewport()->update();
}

void ConfigListWidget::keyPressEvent(QKeyEvent *event)
{
    // Escape gives up a drag: the rows stay where they were.
    if (m_dragging && event->key() == Qt::Key_Escape) {
        stopDragging();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void ConfigListWidget::mousePressEvent(QMouseEvent *event)
{
    stopDragging();
    m_pressed = false;
    m_pressKeptSelection = false;
    const QPoint at = event->position().toPoint();
    QTreeWidgetItem *row = itemAt(at);
    const bool plain = event->button() == Qt::LeftButton &&
                       !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    if (plain && row && row->isSelected() && selectedRows().size() > 1) {
        // The selected rows stay selected, for a drag of all of them.
        selectionModel()->setCurrentIndex(indexFromItem(row), QItemSelectionModel::NoUpdate);
        m_pressed = true;
        m_pressKeptSelection = true;
        m_pressAt = at;
        return;
    }
    QTreeWidget::mousePressEvent(event);
    if (plain && row && row->isSelected()) {
        m_pressed = true;
        m_pressAt = at;
    }
}

void ConfigListWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed || !(event->buttons() & Qt::LeftButton)) {
        QTreeWidget::mouseMoveEvent(event);
        return;
    }
    // A press on a selected row drags the selection; it never stretches it.
    const QPoint at = event->position().toPoint();
    if (!m_dragging && (at - m_pressAt).manhattanLength() < QApplication::startDragDistance())
        return;
    if (!m_dragging) {
        m_dragging = true;
        viewport()->setCursor(Qt::DragMoveCursor);
        m_dragScroll.start();
    }
    m_dragAt = at;
    m_dropBefore = dropRowAt(at);
    viewport()->update();
}

void ConfigListWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragging && event->button() == Qt::LeftButton) {
        const int before = dropRowAt(event->position().toPoint());
        stopDragging();
        m_pressed = false;
        const auto move = [this, before] { moveSelectedBefore(before); };
        if (m_recordChange)
            m_recordChange(tr("Move items"), move);
        else
            move();
        return;
    }
    const bool kept = m_pressKeptSelection && event->button() == Qt::LeftButton;
    m_pressed = false;
    m_pressKeptSelection = false;
    if (kept) {
        // A click without a drag: the row alone is selected, as a click on any row does.
        QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->globalPosition(),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        if (QTreeWidgetItem *row = itemAt(m_pressAt))
            selectRows({indexOfTopLevelItem(row) + 1});
        QTreeWidget::mousePressEvent(&press);
    }
    QTreeWidget::mouseReleaseEvent(event);
}

int ConfigListWidget::dropRowAt(const QPoint &point) const
{
    const int rows = rowCount();
    if (rows == 0)
        return 1;
    if (point.y() < 0)
        return std::max(indexOfTopLevelItem(itemAt(QPoint(1, 1))), 0) + 1;
    QTreeWidgetItem *row = itemAt(QPoint(1, point.y()));
    if (!row)
        return point.y() >= viewport()->height() ? indexOfTopLevelItem(itemAt(QPoint(1, viewport()->height() - 1))) + 2
                                                 : rows + 1;
    const QRect rect = visualItemRect(row);
    const int r = indexOfTopLevelItem(row) + 1;
    return point.y() < rect.center().y() ? r : r + 1;
}

void ConfigListWidget::scrollWhileDragging()
{
    if (!m_dragging)
        return;
    QScrollBar *bar = verticalScrollBar();
    if (m_dragAt.y() < DragScrollMargin)
        bar->setValue(bar->value() - 1);
    else if (m_dragAt.y() > viewport()->height() - DragScrollMargin)
        bar->setValue(bar->value() + 1);
    else
        return;
    m_dropBefore = dropRowAt(m_dragAt);
    viewport()->update();
}

void ConfigListWidget::stopDragging()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    m_dragScroll.stop();
    viewport()->unsetCursor();
    viewport()->update();
}

void ConfigListWidget::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
    placeRecentSetups();
    m_fitLater.start();
}

void ConfigListWidget::moveEvent(QMoveEvent *event)
{
    QTreeWidget::moveEvent(event);
    placeRecentSetups();
}

void ConfigListWidget::placeRecentSetups()
{
    QRect area = viewport()->rect().adjusted(14, 2, -14, -2);
    if (QWidget *over = m_recent->parentWidget(); over != viewport())
        area.moveTopLeft(viewport()->mapTo(over, area.topLeft()));
    m_recent->setGeometry(area);
    m_recent->raise();
}

void ConfigListWidget::fitScrollBar()
{
    // The columns keep their widths; the scroll bar is offered only when some text reaches past what
    // the list shows of its column.
    const QFontMetrics metrics(font());
    const int shownOfLast = viewport()->width() - columnWidth(0) - columnWidth(1);
    const int limits[3] = {columnWidth(0) - TextMargin, columnWidth(1) - TextMargin,
                           shownOfLast - TextMargin};
    bool fits = true;
    for (int i = 0, rows = topLevelItemCount(); i < rows && fits; ++i) {
        const QTreeWidgetItem *row = topLevelItem(i);
        for (int column = 0; column < 3 && fits; ++column)
            fits = metrics.horizontalAdvance(row->text(column)) <= limits[column];
    }
    if (fits)
        horizontalScrollBar()->setValue(0);
    setHorizontalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

QTreeWidgetItem *ConfigListWidget::makeRow(const ConfigItem &item)
{
    auto *row = new ConfigRow;
    fillRow(row, item);
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
    return row;
}

void ConfigListWidget::fillRow(QTreeWidgetItem *row, const ConfigItem &item)
{
    // The row shows the type in the user's language and keeps the type itself beside it.
    row->setText(0, itemTypeDisplayName(item.type));
    row->setText(1, item.name);
    setConfiguration(row, item.value);
    row->setData(0, TypeRole, storedNumber(item.type));
    row->setData(0, SettingFormRole,
                 item.form != SettingForm::Game ? QVariant(item.form.stored()) : QVariant());
}

void ConfigListWidget::setRowItem(int r, const ConfigItem &item)
{
    if (QTreeWidgetItem *row = topLevelItem(r - 1))
        fillRow(row, item);
}

int ConfigListWidget::insertAt(int r, const QList<ConfigItem> &items)
{
    if (items.isEmpty())
        return 0;
    QList<QTreeWidgetItem *> rows;
    rows.reserve(items.size());
    for (const ConfigItem &item : items)
        rows.append(makeRow(item));
    insertTopLevelItems(r - 1, rows);
    return indexOfTopLevelItem(rows.constFirst()) + 1;
}

int ConfigListWidget::sortColumn() const
{
    return isSortingEnabled() ? header()->sortIndicatorSection() + 1 : 0;
}

bool ConfigListWidget::setCellType(const QPersistentModelIndex &row, ItemType type)
{
    QTreeWidgetItem *item = row.isValid() ? itemFromIndex(row) : nullptr;
    if (!item)
        return false;
    item->setData(0, TypeRole, storedNumber(type));
    item->setText(0, itemTypeDisplayName(type));
    return true;
}

bool ConfigListWidget::setCell(const QPersistentModelIndex &row, int column, const QString &text)
{
    Q_ASSERT(column == 2 || column == 3);
    QTreeWidgetItem *item = row.isValid() ? itemFromIndex(row) : nullptr;
    if (!item)
        return false;
    if (column == 3)
        setConfiguration(item, text);
    else
        item->setText(column - 1, text);
    return true;
}

bool ConfigListWidget::setSettingForm(const QPersistentModelIndex &row, SettingForm form)
{
    QTreeWidgetItem *item = row.isValid() ? itemFromIndex(row) : nullptr;
    if (!item)
        return false;
    item->setData(0, SettingFormRole, form != SettingForm::Game ? QVariant(form.stored()) : QVariant());
    return true;
}

void ConfigListWidget::setConfiguration(QTreeWidgetItem *row, const QString &configuration)
{
    // The value the player means, and the note beside it; the configuration itself is kept apart when
    // it reads otherwise.
    const QString shown = ValueNote::of(configuration).shown();
    row->setText(2, shown);
    row->setData(2, ConfigurationRole, shown == configuration ? QVariant() : QVariant(configuration));
}

int ConfigListWidget::rowCount() const
{
    return topLevelItemCount();
}

ConfigItem ConfigListWidget::row(int r) const
{
    const QTreeWidgetItem *row = topLevelItem(r - 1);
    Q_ASSERT(row);
    return itemOf(row);
}

ConfigItem ConfigListWidget::itemOf(const QTreeWidgetItem *row)
{
    const QVariant kept = row->data(2, ConfigurationRole);
    return {itemTypeFromStoredNumber(row->data(0, TypeRole).toInt()).value_or(ItemType::None), row->text(1),
            kept.isValid() ? kept.toString() : row->text(2),
            SettingForm::fromStored(row->data(0, SettingFormRole).toInt())};
}

int ConfigListWidget::insertAtTop(const QList<ConfigItem> &items)
{
    return insertAt(1, items);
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
    // Of several, the one the keys go on from; else the top one.
    if (QTreeWidgetItem *current = currentItem(); current && current->isSelected())
        return indexOfTopLevelItem(current) + 1;
    const QList<int> rows = selectedRows();
    return rows.isEmpty() ? 0 : rows.constFirst();
}

QList<int> ConfigListWidget::selectedRows() const
{
    QList<int> rows;
    const QModelIndexList selected = selectionModel()->selectedRows();
    rows.reserve(selected.size());
    for (const QModelIndex &index : selected)
        rows.append(index.row() + 1);
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ConfigListWidget::selectRows(const QList<int> &rows, int current)
{
    QItemSelection selection;
    for (const int r : rows) {
        if (r >= 1 && r <= rowCount())
            selection.select(model()->index(r - 1, 0), model()->index(r - 1, 0));
    }
    if (current <= 0 && !rows.isEmpty())
        current = rows.constFirst();
    if (current >= 1 && current <= rowCount())
        selectionModel()->setCurrentIndex(model()->index(current - 1, 0), QItemSelectionModel::NoUpdate);
    else
        selectionModel()->clearCurrentIndex();
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ConfigListWidget::showRow(int r)
{
    if (r < 1 || r > rowCount())
        return;
    selectRow(r);
    setFocus(Qt::OtherFocusReason);
}

bool ConfigListWidget::moveSelected(Move move)
{
    const QList<int> selected = selectedRows();
    const int rows = rowCount();
    if (selected.isEmpty())
        return false;
    if (move == Move::ToTop)
        return moveSelectedBefore(1);
    if (move == Move::ToBottom)
        return moveSelectedBefore(rows + 1);
    QList<bool> isSelected(rows + 1, false);
    for (const int r : selected)
        isSelected[r] = true;
    QList<int> order(rows);
    std::iota(order.begin(), order.end(), 1);
    // Each selected row changes place with the unselected one next to it; rows at the end they move
    // towards, or held there by such rows, stay.
    if (move == Move::Up) {
        for (int i = 1; i < rows; ++i) {
            if (isSelected[order.at(i)] && !isSelected[order.at(i - 1)])
                std::swap(order[i], order[i - 1]);
        }
    } else {
        for (int i = rows - 2; i >= 0; --i) {
            if (isSelected[order.at(i)] && !isSelected[order.at(i + 1)])
                std::swap(order[i], order[i + 1]);
        }
    }
    for (int i = 0; i < rows; ++i) {
        if (order.at(i) != i + 1) {
            reorder(order);
            return true;
        }
    }
    return false;
}

bool ConfigListWidget::moveSelectedBefore(int before)
{
    const QList<int> selected = selectedRows();
    const int rows = rowCount();
    if (selected.isEmpty())
        return false;
    QList<bool> isSelected(rows + 1, false);
    for (const int r : selected)
        isSelected[r] = true;
    QList<int> order;
    order.reserve(rows);
    for (int r = 1; r < before && r <= rows; ++r) {
        if (!isSelected[r])
            order.append(r);
    }
    order.append(selected);
    for (int r = std::max(before, 1); r <= rows; ++r) {
        if (!isSelected[r])
            order.append(r);
    }
    for (int i = 0; i < rows; ++i) {
        if (order.at(i) != i + 1) {
            reorder(order);
            return true;
        }
    }
    return false;
}

void ConfigListWidget::reorder(const QList<int> &order)
{
    const int rows = rowCount();
    Q_ASSERT(order.size() == rows);
    // Moving rows in a sorted list would undo itself: the list keeps the order the sort gave it.
    if (isSorted())
        setSortingOff();
    for (int i = 0; i < rows; ++i)
        static_cast<ConfigRow *>(topLevelItem(order.at(i) - 1))->place = i;
    invisibleRootItem()->sortChildren(0, Qt::AscendingOrder);
    for (int i = 0; i < rows; ++i)
        static_cast<ConfigRow *>(topLevelItem(i))->place = -1;
    if (QTreeWidgetItem *current = currentItem())
        scrollToItem(current);
}

void ConfigListWidget::selectRow(int r)
{
    QTreeWidgetItem *row = topLevelItem(r - 1);
    if (!row)
        return;
    setCurrentItem(row);
    selectRows({r});
    scrollToItem(row);
}

void ConfigListWidget::setSortColumn(int column)
{
    // The list always sorts ascending, and once: turning sorting on sorts by the header's indicator,
    // so the indicator is set first; while sorting is on, the list is kept in the indicator's order.
    const int section = column - 1;
    if (!isSortingEnabled()) {
        header()->setSortIndicator(section, Qt::AscendingOrder);
        setSortingEnabled(true);
    } else if (header()->sortIndicatorSection() != section ||
               header()->sortIndicatorOrder() != Qt::AscendingOrder) {
        sortByColumn(section, Qt::AscendingOrder);
    }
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

void ConfigListWidget::keyboardSearch(const QString &) {}

bool ConfigListWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != header()->viewport() || event->type() != QEvent::MouseButtonRelease || !m_recordChange ||
        m_headerReleasing)
        return QTreeWidget::eventFilter(watched, event);
    m_recordChange(tr("Sort list"), [this, watched, event] {
        // A click flips the header's indicator, and the list sorts by it. On the column the list is
        // sorted by, the flip is to come out ascending, as the list is: it then sorts once, not once
        // descending and once more ascending.
        const bool sorted = isSortingEnabled();
        const int section = header()->sortIndicatorSection();
        const auto setIndicatorQuietly = [this, section](Qt::SortOrder order) {
            const QSignalBlocker blocker(header());
            header()->setSortIndicator(section, order);
        };
        if (sorted)
            setIndicatorQuietly(Qt::DescendingOrder);
        m_headerReleasing = true;
        QCoreApplication::sendEvent(watched, event);
        m_headerReleasing = false;
        if (sorted && header()->sortIndicatorSection() == section &&
            header()->sortIndicatorOrder() == Qt::DescendingOrder)
            setIndicatorQuietly(Qt::AscendingOrder); // no click after all
    });
    return true;
}
