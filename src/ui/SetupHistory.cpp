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

bool sameRows(const QList<ConfigItem> &a, const QList<ConfigItem> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameRow);
}

// One step: the setup before and after a change. The change itself has happened when the step is
// pushed, so the first redo, which the stack runs on the push, does nothing.
class SetupChange : public QUndoCommand
{
public:
    SetupChange(SetupHistory &history, const QString &text, SetupHistory::Scope scope,
                SetupHistory::State before, SetupHistory::State after)
        : QUndoCommand(text), m_history(history), m_scope(scope), m_before(std::move(before)),
          m_after(std::move(after))
    {
    }

    void undo() override { m_history.restore(m_before, m_scope); }
    void redo() override
    {
        if (m_done)
            m_history.restore(m_after, m_scope);
        m_done = true;
    }

private:
    SetupHistory &m_history;
    SetupHistory::Scope m_scope;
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
    // Each step holds the list twice; with tens of thousands of rows a few hundred steps would fill the
    // memory, and no one undoes that far.
    m_stack.setUndoLimit(UndoLimit);
}

void SetupHistory::record(const QString &text, Scope scope, const std::function<void()> &change)
{
    if (m_recording) {
        change();
        return;
    }
    m_recording = true;
    State before = capture();
    change();
    State after = capture();
    m_recording = false;
    if (differ(before, after, scope))
        m_stack.push(new SetupChange(*this, text, scope, std::move(before), std::move(after)));
}

SetupHistory::State SetupHistory::capture() const
{
    State state;
    const int rows = m_items.rowCount();
    state.rows.reserve(rows);
    for (int r = 1; r <= rows; ++r)
        state.rows.append(m_items.row(r));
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
    if (!sameRows(a.rows, b.rows) || a.sortColumn != b.sortColumn || a.folders != b.folders)
        return true;
    if (scope == Scope::Lists)
        return false;
    const auto &gameFoldersA = static_cast<const std::array<QString, GameCount> &>(a.gameFolders);
    const auto &gameFoldersB = static_cast<const std::array<QString, GameCount> &>(b.gameFolders);
    return a.game != b.game || gameFoldersA != gameFoldersB || a.setupPath != b.setupPath;
}

void SetupHistory::restore(const State &state, Scope scope)
{
    restoreRows(state.rows, state.sortColumn);
    if (state.selectedRow > 0) {
        m_items.selectRow(state.selectedRow);
        m_items.selectRows(state.selectedRows, state.selectedRow);
    } else {
        m_items.clearSelection();
        m_items.setCurrentItem(nullptr);
    }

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

QList<int> SetupHistory::movedOrder(const QList<ConfigItem> &rows, int first, int count) const
{
    // Each wanted row of the stretch is the first row of the list's stretch that holds the same item and
    // is not taken yet; when one is missing, the stretch is no reordering of the rows there.
    const auto key = [](const ConfigItem &item) {
        return QStringList{itemTypeName(item.type), item.name, item.value,
                           QString::number(int(item.form.command)), QString::number(int(item.form.apart))}
            .join(QChar(0x1f));
    };
    QHash<QString, QList<int>> where;
    for (int j = count - 1; j >= 0; --j)
        where[key(m_items.row(first + j + 1))].append(first + j + 1);
    QList<int> order(m_items.rowCount());
    std::iota(order.begin(), order.end(), 1);
    for (int i = 0; i < count; ++i) {
        const auto found = where.find(key(rows.at(first + i)));
        if (found == where.end() || found->isEmpty())
            return {};
        order[first + i] = found->takeLast();
    }
    return order;
}

void SetupHistory::restoreRows(const QList<ConfigItem> &rows, int sortColumn)
{
    // Rows are changed where the two lists differ and nowhere else: the rows before and after that
    // stretch stay the very same rows. A single row that differs (an edit undone) is rewritten in place,
    // so it too stays the row an open editor holds; a longer stretch is made of new rows, since which of
    // its rows was which cannot be told.
    if (m_items.isSorted())
        m_items.setSortingOff();
    const int now = m_items.rowCount();
    const int wanted = int(rows.size());
    int same = 0;
    while (same < now && same < wanted && sameRow(m_items.row(same + 1), rows.at(same)))
        ++same;
    int sameAtEnd = 0;
    while (sameAtEnd < now - same && sameAtEnd < wanted - same &&
           sameRow(m_items.row(now - sameAtEnd), rows.at(wanted - 1 - sameAtEnd)))
        ++sameAtEnd;
    const int differentNow = now - same - sameAtEnd;
    const int differentWanted = wanted - same - sameAtEnd;
    // Rows moved (a move undone or done again) are put back in order as the same rows.
    if (differentNow == differentWanted && differentNow > 1) {
        if (const QList<int> order = movedOrder(rows, same, differentNow); !order.isEmpty()) {
            m_items.reorder(order);
            if (sortColumn > 0)
                m_items.setSortColumn(sortColumn);
            return;
        }
    }
    const int rewritten = differentNow == 1 && differentWanted == 1 ? 1 : 0;
    for (int i = 0; i < rewritten; ++i)
        m_items.setRowItem(same + i + 1, rows.at(same + i));
    for (int i = rewritten; i < differentNow; ++i)
        m_items.removeRow(same + rewritten + 1);
    if (differentWanted > rewritten)
        m_items.insertAt(same + rewritten + 1, rows.mid(same + rewritten, differentWanted - rewritten));
    // The rows are in the order they had while sorted; sorting them again keeps that order.
    if (sortColumn > 0)
        m_items.setSortColumn(sortColumn);
}
