#include "ui/ConfigListWidget.h"

#include "app/ItemType.h"
#include "formats/ValueNote.h"
#include "ui/EmptyListHint.h"
#include "ui/ListColours.h"
#include "ui/RecentSetupsHint.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>

namespace {

// Room a cell leaves around its text.
constexpr int TextMargin = 12;

} // namespace

ConfigListWidget::ConfigListWidget(QWidget *parent)
    : QTreeWidget(parent), m_recent(new RecentSetupsHint(viewport()))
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
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    header()->setStretchLastSection(false);
    ListColours::apply(this);

    connect(m_recent, &RecentSetupsHint::chosen, this, &ConfigListWidget::recentSetupChosen);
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
}

void ConfigListWidget::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
    m_recent->setGeometry(viewport()->rect().adjusted(14, 2, -14, -2));
    m_fitLater.start();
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
    auto *row = new QTreeWidgetItem;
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

void ConfigListWidget::insertAt(int r, const QList<ConfigItem> &items)
{
    QList<QTreeWidgetItem *> rows;
    rows.reserve(items.size());
    for (const ConfigItem &item : items)
        rows.append(makeRow(item));
    insertTopLevelItems(r - 1, rows);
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

void ConfigListWidget::insertAtTop(const QList<ConfigItem> &items)
{
    insertAt(1, items);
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

void ConfigListWidget::keyboardSearch(const QString &) {}

bool ConfigListWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != header()->viewport() || event->type() != QEvent::MouseButtonRelease || !m_recordChange ||
        m_headerReleasing)
        return QTreeWidget::eventFilter(watched, event);
    m_recordChange(tr("Sort list"), [this, watched, event] {
        m_headerReleasing = true;
        QCoreApplication::sendEvent(watched, event);
        m_headerReleasing = false;
    });
    return true;
}
