/*
 * Shows every key binding, setting and alias a game starts with, one row each, in three tabbed
 * lists. The constructor fills the lists from the state through fill, which stores the bare name,
 * the line number and whether the setup set the row as item data beside the shown text.
 * applyFilter hides rows by the search and the game-only box, then refreshes the tab counts and
 * the take button, which both count only rows not hidden. chosenItems turns the selected shown
 * rows back into items from that stored data.
 */
#include "ui/StartupStateDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The order matches the header labels set in the constructor; Overrode is last so that loops up to
// it cover every other column, and ColumnCount counts them all.
enum Column { Name, Value, File, Line, Overrode, ColumnCount };
// Whether the setup set the row, for the filter.
constexpr int BySetupRole = Qt::UserRole + 1;
// The name as the game holds it, without the mark of a row the setup sets over the game's.
constexpr int NameRole = Qt::UserRole + 2;

// A row that sorts its line column by number.
class Row : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem &other) const override
    {
        // A row not yet in a list has no sort column, so it compares by the first.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (column == Line)
            return data(Line, Qt::UserRole).toInt() < other.data(Line, Qt::UserRole).toInt();
        return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
    }
};

QString where(const StartupState::Source &source)
{
    return StartupStateDialog::tr("%1, line %2").arg(source.file).arg(source.line);
}

} // namespace

StartupStateDialog::StartupStateDialog(const StartupState &state, const QString &gameName,
                                       const QString &folder, QWidget *parent)
    : QDialog(parent), m_search(new QLineEdit(this)),
      m_gameOnly(new QCheckBox(tr("Set by the &game, not by this setup"), this)), m_tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("frmStartup"));
    setWindowTitle(tr("At start-up"));
    setSizeGripEnabled(true);

    QStringList ran;
    // A file with an empty path is shown by its name followed by "(none)".
    for (const StartupState::FileRun &file : state.filesRun)
        ran.append(file.file.isEmpty() ? tr("%1 (none)").arg(file.name) : file.file);
    auto *intro = new QLabel(tr("What %1 starts with for the folder %2, from the files it runs at start, in "
                                "this order: %3. The last line to set a key or setting wins.")
                                 .arg(gameName, folder, ran.join(QStringLiteral(", "))),
                             this);
    intro->setObjectName(QStringLiteral("lblFiles"));
    intro->setWordWrap(true);
    intro->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_search->setObjectName(QStringLiteral("txtSearch"));
    m_search->setPlaceholderText(tr("Search names, values and files"));
    m_search->setClearButtonEnabled(true);
    auto *searchLabel = new QLabel(tr("&Search:"), this);
    searchLabel->setBuddy(m_search);
    m_gameOnly->setObjectName(QStringLiteral("chkGameOnly"));
    auto *filters = new QHBoxLayout;
    filters->addWidget(searchLabel);
    filters->addWidget(m_search, 1);
    filters->addWidget(m_gameOnly);

    // Three parallel arrays indexed alike: 0 for keys, 1 for settings, 2 for aliases, the same
    // order chosenItems and updateTabTexts use for m_lists.
    const QString firstColumn[3] = {tr("Key"), tr("Setting"), tr("Alias")};
    const QList<StartupState::Entry> *entries[3] = {&state.keys, &state.variables, &state.aliases};
    const char *names[3] = {"lstKeys", "lstSettings", "lstAliases"};
    bool anyOverride = false;
    for (int i = 0; i < 3; ++i) {
        auto *list = new QTreeWidget(this);
        m_lists[i] = list;
        list->setObjectName(QLatin1String(names[i]));
        list->setRootIsDecorated(false);
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setAllColumnsShowFocus(true);
        list->setHeaderLabels({firstColumn[i], tr("Value"), tr("File"), tr("Line"), tr("Overrode")});
        // Rows go in before sorting is switched on, so the list sorts once by name rather than as
        // each row is added.
        fill(list, *entries[i]);
        list->setSortingEnabled(true);
        list->sortByColumn(Name, Qt::AscendingOrder);
        QHeaderView *header = list->header();
        header->setSectionResizeMode(QHeaderView::Interactive);
        // Columns start at the width of their contents and can then be dragged; the last one
        // stretches to fill the rest.
        for (int column = 0; column < ColumnCount; ++column)
            list->resizeColumnToContents(column);
        header->setStretchLastSection(true);
        // The tab gets its text, with the shown-row count, from updateTabTexts once all three
        // lists exist.
        m_tabs->addTab(list, QString());
        for (const StartupState::Entry &entry : *entries[i])
            anyOverride = anyOverride || entry.setupOverridesGame();
    }
    m_tabs->setObjectName(QStringLiteral("tabLists"));
    updateTabTexts();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(filters);
    layout->addWidget(m_tabs, 1);
    if (anyOverride) {
        auto *note = new QLabel(tr("Marked rows: your setup sets them at start over what the game wrote into "
                                   "its own config at quit. The setup wins at start; a change made in the "
                                   "game's menu lasts only until the next start."),
                                this);
        note->setObjectName(QStringLiteral("lblOverrides"));
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    if (!state.problems.isEmpty()) {
        auto *problems = new QLabel(tr("Not read, so not shown above:") + u'\n' +
                                        state.problems.join(u'\n'),
                                    this);
        problems->setObjectName(QStringLiteral("lblProblems"));
        problems->setWordWrap(true);
        problems->setTextInteractionFlags(Qt::TextSelectableByMouse);
        problems->setForegroundRole(QPalette::BrightText);
        problems->setStyleSheet(QStringLiteral("QLabel { color: #b00020; }"));
        layout->addWidget(problems);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("cmdClose"));
    // An accept role, so the button box's accepted signal closes the dialog through accept, while
    // Close rejects.
    m_take = buttons->addButton(tr("&Take into setup"), QDialogButtonBox::AcceptRole);
    m_take->setObjectName(QStringLiteral("cmdTake"));
    m_take->setToolTip(tr("Adds the chosen rows to the top of the setup's items, as one step to undo"));
    // Not auto-default, so focusing it does not make it the default button that Enter presses.
    m_take->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Each list's selection change re-checks whether any row can be taken.
    for (QTreeWidget *list : m_lists)
        connect(list, &QTreeWidget::itemSelectionChanged, this, &StartupStateDialog::updateTakeButton);
    updateTakeButton();
    layout->addWidget(buttons);

    // Both the search text and the game-only box re-run the whole filter on every change.
    connect(m_search, &QLineEdit::textChanged, this, &StartupStateDialog::applyFilter);
    connect(m_gameOnly, &QCheckBox::toggled, this, &StartupStateDialog::applyFilter);
    resize(860, 540);
}

void StartupStateDialog::fill(QTreeWidget *list, const QList<StartupState::Entry> &entries)
{
    for (const StartupState::Entry &entry : entries) {
        auto *row = new Row(list);
        row->setText(Name, entry.name);
        row->setText(Value, entry.current.value);
        row->setText(File, entry.current.source.file);
        row->setText(Line, QString::number(entry.current.source.line));
        row->setData(Line, Qt::UserRole, entry.current.source.line);
        row->setTextAlignment(Line, Qt::AlignRight | Qt::AlignVCenter);
        // Whether the setup set the row is stored on the name column, where applyFilter reads it.
        row->setData(Name, BySetupRole, entry.current.source.bySetup);
        // The bare name is kept apart because an overriding row's shown name gets a flag mark
        // prefixed below; chosenItems reads this one.
        row->setData(Name, NameRole, entry.name);
        if (entry.replaced) {
            row->setText(Overrode, tr("%1 (%2)").arg(entry.replaced->value, where(entry.replaced->source)));
            row->setToolTip(Overrode, tr("%1 from %2").arg(entry.replaced->value, where(entry.replaced->source)));
        }
        // The tooltip starts as value and source, and gains a line for a row the setup set and
        // another for a row where the setup overrides the game.
        QString tip = tr("%1 from %2").arg(entry.current.value, where(entry.current.source));
        if (entry.current.source.bySetup)
            tip += u'\n' + tr("Set by this setup's autoexec.cfg.");
        if (entry.setupOverridesGame()) {
            tip += u'\n' + tr("The game wrote %1 at quit (%2). Your setup wins at start; a change made in the "
                              "game's menu lasts only until the next start.")
                               .arg(entry.replaced->value, where(entry.replaced->source));
            // Amber with dark text, whatever the desktop's colours.
            for (int column = 0; column < ColumnCount; ++column) {
                row->setBackground(column, QColor(0xff, 0xe0, 0x99));
                row->setForeground(column, QColor(0x20, 0x20, 0x20));
            }
            row->setText(Name, QStringLiteral("\u2691 ") + entry.name);
        }
        // Every column before Overrode gets this tooltip; Overrode keeps its own, set above.
        for (int column = 0; column < Overrode; ++column)
            row->setToolTip(column, tip);
    }
}

// Walks the lists in order, keys, settings, aliases, and within each the rows in their current
// sorted order, mapping the list's index to an item type.
QList<ConfigItem> StartupStateDialog::chosenItems() const
{
    const ItemType types[3] = {ItemType::KeyBinding, ItemType::QuakeSetting, ItemType::CommandAlias};
    QList<ConfigItem> items;
    for (int i = 0; i < 3; ++i) {
        const QTreeWidget *list = m_lists[i];
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            const QTreeWidgetItem *row = list->topLevelItem(r);
            // A row can be selected yet hidden by the filter; such a row is skipped.
            if (row->isSelected() && !row->isHidden())
                items.append({types[i], row->data(Name, NameRole).toString(), row->text(Value)});
        }
    }
    return items;
}

void StartupStateDialog::updateTakeButton()
{
    m_take->setEnabled(!chosenItems().isEmpty());
}

void StartupStateDialog::applyFilter()
{
    const QString text = m_search->text().trimmed();
    const bool gameOnly = m_gameOnly->isChecked();
    for (QTreeWidget *list : m_lists) {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem *row = list->topLevelItem(i);
            // A row stays shown unless the game-only box is checked and the setup set it; a search
            // text then narrows it further.
            bool shown = !(gameOnly && row->data(Name, BySetupRole).toBool());
            if (shown && !text.isEmpty()) {
                shown = false;
                // The search matches within the name, value, file or overrode text, ignoring case;
                // the line column is not searched. Searching "cfg" shows every row whose file name
                // contains it.
                for (int column : {Name, Value, File, Overrode})
                    shown = shown || row->text(column).contains(text, Qt::CaseInsensitive);
            }
            row->setHidden(!shown);
        }
    }
    // Hiding rows changes both the tab counts and which selected rows count as chosen, so both
    // refresh.
    updateTabTexts();
    updateTakeButton();
}

int StartupStateDialog::shownRows(const QTreeWidget *list)
{
    int shown = 0;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        shown += list->topLevelItem(i)->isHidden() ? 0 : 1;
    return shown;
}

void StartupStateDialog::updateTabTexts()
{
    // Each tab text carries its list's shown-row count and an ampersand mnemonic, for example
    // "Keys (12)" with the K underlined.
    const QString texts[3] = {tr("&Keys (%1)"), tr("S&ettings (%1)"), tr("&Aliases (%1)")};
    for (int i = 0; i < 3; ++i)
        m_tabs->setTabText(i, texts[i].arg(shownRows(m_lists[i])));
}
