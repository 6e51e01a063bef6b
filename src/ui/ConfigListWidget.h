#pragma once

#include "app/ConfigItemList.h"
#include "ui/ChangeRecorder.h"

#include <QTimer>
#include <QTreeWidget>

class RecentSetupsHint;

// The item list: the setup's items as rows of a list in report view, green on black, with the columns
// "Type", "Item/ definition" and "Configuration/ definition". A click on a column header sorts by that
// column, ascending, and sorting then stays on.
class ConfigListWidget : public QTreeWidget, public ConfigItemList
{
    Q_OBJECT

public:
    explicit ConfigListWidget(QWidget *parent = nullptr);
    ~ConfigListWidget() override;

    int rowCount() const override;
    ConfigItem row(int r) const override;
    int insertAtTop(const QList<ConfigItem> &items) override;
    void removeRow(int r) override;
    void removeAll() override;
    int selectedRow() const override;
    void selectRow(int r) override;
    void setSortColumn(int column) override;
    void setSortingOff() override;
    bool isSorted() const override;

    // Where a row keeps its type (as its stored number); column 1 shows its name in the user's language.
    static constexpr int TypeRole = Qt::UserRole;
    // Where a row keeps the form of a Quake setting's line; editing the row's texts keeps it.
    static constexpr int SettingFormRole = Qt::UserRole + 1;
    // Where a row keeps its configuration when column 3 shows it otherwise: a value with a note after
    // it shows as the value and the note, without the quote between them that the file needs.
    static constexpr int ConfigurationRole = Qt::UserRole + 2;

    // A row as the list shows it, and the item a row holds.
    static QTreeWidgetItem *makeRow(const ConfigItem &item);
    static ConfigItem itemOf(const QTreeWidgetItem *row);
    static void fillRow(QTreeWidgetItem *row, const ConfigItem &item);
    // Puts the configuration into column 3 of the row, shown as the value and its note.
    static void setConfiguration(QTreeWidgetItem *row, const QString &configuration);
    // Writes the type (column 1), or the text of column 2 or 3 (as row() reads them), of the row the index
    // stands for, wherever it is now; false when that row is gone. While the list is sorted the row may
    // move; the index follows it.
    bool setCellType(const QPersistentModelIndex &row, ItemType type);
    bool setCell(const QPersistentModelIndex &row, int column, const QString &text);
    // Writes the form of the setting the row holds (Game for none), as setCell() writes a column.
    bool setSettingForm(const QPersistentModelIndex &row, SettingForm form);
    // Typing a letter does not move the selection: the letters are the main window's shortcut keys,
    // which act on the entry the player selected when the key comes up.
    void keyboardSearch(const QString &search) override;

    // The column the list is sorted by (1 to 3), or 0 while it is not sorted.
    int sortColumn() const;
    // Puts the item into row r in place: the row stays the same row, for whoever holds on to it.
    void setRowItem(int r, const ConfigItem &item);
    // Inserts the items as new rows from row r on (at their sorted places while the list is sorted).
    // Returns the row the first of them went to, 0 for none.
    int insertAt(int r, const QList<ConfigItem> &items);

    // The selected rows, top to bottom; several when the player selected more with Shift or Ctrl.
    QList<int> selectedRows() const;
    // Selects exactly these rows, with the row current that the keys go on from (0: the first of them).
    void selectRows(const QList<int> &rows, int current = 0);
    // Selects row r alone, scrolls to it and gives the list the focus.
    void showRow(int r) override;

    // Where moving the selected rows takes them.
    enum class Move { Up, Down, ToTop, ToBottom };
    // Moves the selected rows one row up or down, or all of them to the top or the bottom, as a block
    // where they stand together; they stay selected. A sorted list stops being sorted first: the rows
    // keep the order the sort gave them, which is the order they are saved and written in. Returns
    // whether a row moved.
    bool moveSelected(Move move);
    // Moves the selected rows, in their order, to stand just above row `before` (one past the last row:
    // to the bottom). Returns whether a row moved.
    bool moveSelectedBefore(int before);
    // Puts the rows in a new order without making them anew: order[i] is the row (from 1) that becomes
    // row i + 1. Selections, the current row and whoever holds on to a row (an open item editor) follow
    // them.
    void reorder(const QList<int> &order);

    // Makes sorting by a click on a column header, and moving rows by dragging them, steps of the
    // setup's undo history.
    void setChangeRecorder(ChangeRecorder recorder) { m_recordChange = std::move(recorder); }
    // The row above which the rows dragged now would land, or 0 while nothing is dragged.
    int dropRow() const { return m_dragging ? m_dropBefore : 0; }

    // What the empty list says about where to begin.
    static QString emptyHint();
    // The setups the empty list offers under its hint, newest first.
    void setRecentSetups(const QStringList &files);
    RecentSetupsHint *recentSetupsHint() const { return m_recent; }

Q_SIGNALS:
    // The player chose one of the setups the empty list offers.
    void recentSetupChosen(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The row above which rows dropped at this point of the viewport land.
    int dropRowAt(const QPoint &point) const;
    void stopDragging();
    // Lays the recent setups over the list's rows.
    void placeRecentSetups();
    void scrollWhileDragging();
    void rowsChanged();
    // Shows the horizontal scroll bar only while some text does not fit what the list shows of it.
    void fitScrollBar();

    ChangeRecorder m_recordChange;
    bool m_headerReleasing = false;
    // A press of the left button on a row that may become a drag of the selected rows.
    bool m_pressed = false;
    // The press was on a row of a selection of several, which it keeps for a drag; a click without a
    // drag selects that row alone when the button comes up.
    bool m_pressKeptSelection = false;
    QPoint m_pressAt;
    bool m_dragging = false;
    int m_dropBefore = 0;
    QPoint m_dragAt;
    QTimer m_dragScroll;
    QTimer m_fitLater;
    RecentSetupsHint *m_recent;
};
