#include "ui/SetupHistory.h"

#include "app/ProgramState.h"
#include "ui/ConfigListWidget.h"
#include "ui/FolderListWidget.h"

#include <QHash>
#include <QUndoCommand>

#include <algorithm>
#include <numeric>

namespace {

bool sameRow(const ConfigItem &a, const ConfigItem &b)
{
    return a == b && a.form == b.form;
}

// One step: the stretch of rows a change replaced and what took its place, with the rest of the setup
// before and after. The change itself has happened when the step is pushed, so the first redo, which
// the stack runs on the push, does nothing.
class SetupChange : public QUndoCommand
{
public:
    SetupChange(SetupHistory &history, const QString &text, SetupHistory::Scope scope, qsizetype first,
                QList<ConfigItem> rowsBefore, QList<ConfigItem> rowsAfter, SetupHistory::State before,
                SetupHistory::State after)
        : QUndoCommand(text), m_history(history), m_scope(scope), m_first(first),
          m_rowsBefore(std::move(rowsBefore)), m_rowsAfter(std::move(rowsAfter)), m_before(std::move(before)),
          m_after(std::move(after))
    {
    }

    void undo() override { m_history.restore(m_first, m_rowsAfter.size(), m_rowsBefore, m_before, m_scope); }
    void redo() override
    {
        if (m_done)
            m_history.restore(m_first, m_rowsBefore.size(), m_rowsAfter, m_after, m_scope);
        m_done = true;
    }

private:
    SetupHistory &m_history;
    SetupHistory::Scope m_scope;
    qsizetype m_first;
    QList<ConfigItem> m_rowsBefore;
    QList<ConfigItem> m_rowsAfter;
    SetupHistory::State m_before;
    SetupHistory::State m_after;
    bool m_done = false;
};

} // namespace

SetupHistory::SetupHistory(ConfigListWidget &items, FolderListWidget &folders, ProgramState &state,
                           SetupSnapshot &saved, QObject *parent)
    : QObject(parent), m_items(items), m_folders(folders), m_state(state), m_saved(saved)
{
    m_stack.setObjectName(QStringLiteral("undoStack"));
    // A step holds the rows it changed; a step that replaced the whole list holds it twice, and a few
    // hundred of those on tens of thousands of rows would fill the memory. No one undoes that far.
    m_stack.setUndoLimit(UndoLimit);
    watchRows();
}

void SetupHistory::watchRows()
{
    const QAbstractItemModel *model = m_items.model();
    // While a change is recorded, the rows it writes or inserts are noted: the step is the stretch
    // between the first and the last row that is no longer the row it was.
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                if (m_recording && !topLeft.parent().isValid()) {
                    for (int r = topLeft.row(); r <= bottomRight.row(); ++r)
                        m_touched.insert(m_items.topLevelItem(r));
                }
                rowsChanged();
            });
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &parent, int first, int last) {
                if (m_recording && !parent.isValid()) {
                    for (int r = first; r <= last; ++r)
                        m_touched.insert(m_items.topLevelItem(r));
                }
                rowsChanged();
            });
    connect(model, &QAbstractItemModel::rowsRemoved, this, &SetupHistory::rowsChanged);
    connect(model, &QAbstractItemModel::rowsMoved, this, &SetupHistory::rowsChanged);
    connect(model, &QAbstractItemModel::layoutChanged, this, &SetupHistory::rowsChanged);
    connect(model, &QAbstractItemModel::modelReset, this, &SetupHistory::rowsChanged);
}

void SetupHistory::rowsChanged()
{
    ++m_rowChanges;
    if (!m_recording && !m_restoring)
        m_stale = true;
}

void SetupHistory::readRows()
{
    const int rows = m_items.rowCount();
    m_rows.clear();
    m_rows.reserve(rows);
    for (int r = 1; r <= rows; ++r)
        m_rows.append(m_items.row(r));
    m_stale = false;
}

QList<ConfigItem> SetupHistory::rows() const
{
    // While a change is being recorded, the known rows are those from before it; after a change made
    // outside any step they are those the next undo puts back, so the list is read, and they stay.
    if (m_recording || m_stale) {
        QList<ConfigItem> rows;
        rows.reserve(m_items.rowCount());
        for (int r = 1; r <= m_items.rowCount(); ++r)
            rows.append(m_items.row(r));
        return rows;
    }
    return m_rows;
}

QList<QTreeWidgetItem *> SetupHistory::rowItems() const
{
    const int rows = m_items.topLevelItemCount();
    QList<QTreeWidgetItem *> items(rows);
    for (int r = 0; r < rows; ++r)
        items[r] = m_items.topLevelItem(r);
    return items;
}

void SetupHistory::record(const QString &text, Scope scope, const std::function<void()> &change)
{
    if (m_recording) {
        change();
        return;
    }
    if (m_stale)
        readRows();
    State before = capture();
    const QList<QTreeWidgetItem *> itemsBefore = rowItems();
    m_touched.clear();
    m_recording = true;
    change();
    m_recording = false;
    State after = capture();
    const QList<QTreeWidgetItem *> itemsAfter = rowItems();

    // The rows before and after the changed stretch are the very rows that were there, untouched; the
    // edges of the stretch may still hold rows written with what they held.
    const qsizetype countBefore = itemsBefore.size();
    const qsizetype countAfter = itemsAfter.size();
    const auto untouched = [this](const QTreeWidgetItem *item) { return !m_touched.contains(item); };
    qsizetype same = 0;
    while (same < countBefore && same < countAfter && itemsBefore.at(same) == itemsAfter.at(same) &&
           untouched(itemsAfter.at(same)))
        ++same;
    qsizetype sameAtEnd = 0;
    while (sameAtEnd < countBefore - same && sameAtEnd < countAfter - same &&
           itemsBefore.at(countBefore - 1 - sameAtEnd) == itemsAfter.at(countAfter - 1 - sameAtEnd) &&
           untouched(itemsAfter.at(countAfter - 1 - sameAtEnd)))
        ++sameAtEnd;
    while (same < countBefore - sameAtEnd && same < countAfter - sameAtEnd &&
           sameRow(m_rows.at(same), m_items.row(int(same) + 1)))
        ++same;
    while (sameAtEnd < countBefore - same && sameAtEnd < countAfter - same &&
           sameRow(m_rows.at(countBefore - 1 - sameAtEnd), m_items.row(int(countAfter - sameAtEnd))))
        ++sameAtEnd;
    m_touched.clear();

    const qsizetype removed = countBefore - same - sameAtEnd;
    const qsizetype inserted = countAfter - same - sameAtEnd;
    QList<ConfigItem> rowsAfter;
    rowsAfter.reserve(inserted);
    for (qsizetype i = 0; i < inserted; ++i)
        rowsAfter.append(m_items.row(int(same + i) + 1));
    const bool rowsDiffer = removed > 0 || inserted > 0;
    if (!rowsDiffer && !differ(before, after, scope))
        return;
    QList<ConfigItem> rowsBefore = m_rows.mid(same, removed);
    replaceKnownRows(same, removed, rowsAfter);
    m_stack.push(new SetupChange(*this, text, scope, same, std::move(rowsBefore), std::move(rowsAfter),
                                 std::move(before), std::move(after)));
}

SetupHistory::State SetupHistory::capture() const
{
    State state;
    state.sortColumn = m_items.sortColumn();
    state.selectedRow = m_items.selectedRow();
    state.selectedRows = m_items.selectedRows();
    for (int j = 0; j < m_folders.count(); ++j)
        state.folders.append(m_folders.entry(j));
    state.selectedFolder = m_folders.selectedIndex();
    state.game = m_state.game;
    state.gameFolders = m_state.gameFolders;
    state.setupPath = m_state.setupPath;
    state.saved = m_saved;
    return state;
}

bool SetupHistory::differ(const State &a, const State &b, Scope scope)
{
    if (a.sortColumn != b.sortColumn || a.folders != b.folders)
        return true;
    if (scope == Scope::Lists)
        return false;
    const auto &gameFoldersA = static_cast<const std::array<QString, GameCount> &>(a.gameFolders);
    const auto &gameFoldersB = static_cast<const std::array<QString, GameCount> &>(b.gameFolders);
    return a.game != b.game || gameFoldersA != gameFoldersB || a.setupPath != b.setupPath;
}

void SetupHistory::restore(qsizetype first, qsizetype nowCount, const QList<ConfigItem> &wanted,
                           const State &state, Scope scope)
{
    m_restoring = true;
    // A change made outside any step is gone again, as the step puts back the setup it knew.
    if (m_stale)
        restoreKnownRows();
    restoreRows(first, nowCount, wanted, state.sortColumn);
    replaceKnownRows(first, nowCount, wanted);
    if (state.selectedRow > 0) {
        m_items.selectRow(state.selectedRow);
        m_items.selectRows(state.selectedRows, state.selectedRow);
    } else {
        m_items.clearSelection();
        m_items.setCurrentItem(nullptr);
    }
    m_restoring = false;

    QStringList folders;
    for (int j = 0; j < m_folders.count(); ++j)
        folders.append(m_folders.entry(j));
    if (folders != state.folders) {
        m_folders.removeAll();
        for (const QString &folder : state.folders)
            m_folders.append(folder);
    }
    m_folders.select(state.selectedFolder);

    if (scope == Scope::WholeSetup) {
        m_state.game = state.game;
        m_state.gameFolders = state.gameFolders;
        m_state.setupPath = state.setupPath;
        m_saved = state.saved;
    }
    Q_EMIT restored();
}

QList<int> SetupHistory::movedOrder(qsizetype first, const QList<ConfigItem> &wanted) const
{
    // Each wanted row is the first row of the list's stretch that holds the same item and is not taken
    // yet; when one is missing, the wanted rows are no reordering of the rows there.
    const auto key = [](const ConfigItem &item) {
        return QStringList{itemTypeName(item.type), item.name, item.value,
                           QString::number(int(item.form.command)), QString::number(int(item.form.apart))}
            .join(QChar(0x1f));
    };
    const qsizetype count = wanted.size();
    QHash<QString, QList<int>> where;
    for (qsizetype j = count - 1; j >= 0; --j)
        where[key(m_items.row(int(first + j) + 1))].append(int(first + j) + 1);
    QList<int> order(m_items.rowCount());
    std::iota(order.begin(), order.end(), 1);
    for (qsizetype i = 0; i < count; ++i) {
        const auto found = where.find(key(wanted.at(i)));
        if (found == where.end() || found->isEmpty())
            return {};
        order[first + i] = found->takeLast();
    }
    return order;
}

void SetupHistory::restoreKnownRows()
{
    // Rows are changed where the list and the known rows differ and nowhere else: the rows before and
    // after that stretch stay the very same rows.
    const qsizetype now = m_items.rowCount();
    const qsizetype wanted = m_rows.size();
    qsizetype same = 0;
    while (same < now && same < wanted && sameRow(m_items.row(int(same) + 1), m_rows.at(same)))
        ++same;
    qsizetype sameAtEnd = 0;
    while (sameAtEnd < now - same && sameAtEnd < wanted - same &&
           sameRow(m_items.row(int(now - sameAtEnd)), m_rows.at(wanted - 1 - sameAtEnd)))
        ++sameAtEnd;
    restoreRows(same, now - same - sameAtEnd, m_rows.mid(same, wanted - same - sameAtEnd),
                m_items.sortColumn());
    m_stale = false;
}

void SetupHistory::replaceKnownRows(qsizetype first, qsizetype count, const QList<ConfigItem> &rows)
{
    if (rows.size() != count) {
        m_rows.remove(first, count);
        m_rows.insert(first, rows.size(), ConfigItem());
    }
    std::copy(rows.cbegin(), rows.cend(), m_rows.begin() + first);
}

void SetupHistory::restoreRows(qsizetype first, qsizetype nowCount, const QList<ConfigItem> &wanted,
                               int sortColumn)
{
    // A single row replaced by another (an edit undone) is rewritten in place, so it stays the row an
    // open editor holds; a longer stretch is made of new rows, since which of its rows was which cannot
    // be told.
    if (m_items.isSorted())
        m_items.setSortingOff();
    // Rows moved (a move undone or done again) are put back in order as the same rows.
    if (nowCount == wanted.size() && nowCount > 1) {
        if (const QList<int> order = movedOrder(first, wanted); !order.isEmpty()) {
            m_items.reorder(order);
            if (sortColumn > 0)
                m_items.setSortColumn(sortColumn);
            return;
        }
    }
    if (nowCount == 1 && wanted.size() == 1) {
        m_items.setRowItem(int(first) + 1, wanted.constFirst());
    } else {
        if (nowCount > 0 && nowCount == m_items.rowCount()) {
            m_items.removeAll();
        } else {
            // From the stretch's end, so that fewer rows move up each time.
            for (qsizetype r = first + nowCount; r > first; --r)
                m_items.removeRow(int(r));
        }
        if (!wanted.isEmpty())
            m_items.insertAt(int(first) + 1, wanted);
    }
    // The rows are in the order they had while sorted; sorting them again keeps that order.
    if (sortColumn > 0)
        m_items.setSortColumn(sortColumn);
}
