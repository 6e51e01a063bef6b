/*
 * Lets the user pick, in a modal list, which candidate items of an item buffer to import or to
 * export. `load` fills the list from `ItemTransfer::candidates` and must run before the dialog is
 * shown; it returns false when there is nothing to offer. The selection buttons only change which
 * rows are selected. OK hands the selected rows back to the buffer through
 * `ItemTransfer::setChosen`, while Cancel, or Escape, marks the buffer as having none chosen.
 */
#include "ui/ItemSelectionDialog.h"

#include "app/ItemBuffer.h"
#include "app/ItemTransfer.h"
#include "app/UserInteraction.h"
#include "ui/ConfigListWidget.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Auto-default is off so that a button does not become the default when it takes the focus, which
// keeps OK as the one button Enter presses.
QPushButton *makeButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The window flags ask for a title bar without the window's other buttons, so the dialog is left
// through OK or Cancel.
ItemSelectionDialog::ItemSelectionDialog(ItemBuffer &buffer, UserInteraction &interaction, QWidget *parent,
                                         Purpose purpose)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_buffer(buffer),
      m_interaction(interaction), m_purpose(purpose), m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(title());
    setModal(true);
    setSizeGripEnabled(true);

    auto *caption = new QLabel(purpose == Purpose::Export ? tr("Please select the i&tems to export:")
                                                          : tr("Please select the i&tems to import:"),
                               this);
    caption->setObjectName(QStringLiteral("lblCap"));
    // The `&t` in the caption gives Alt+T, which moves the focus into the list.
    caption->setBuddy(m_list);

    m_list->setObjectName(QStringLiteral("lstConfig"));
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({tr("Type"), tr("Item/ definition"), tr("Configuration/ definition")});
    m_list->setColumnWidth(0, 110);
    m_list->setColumnWidth(1, 130);
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->header()->setStretchLastSection(true);
    m_list->header()->setSectionsMovable(false);

    QPushButton *selectAllButton = makeButton(tr("&Select all"), "cmdSelectAll", this);
    QPushButton *deselectAllButton = makeButton(tr("&Deselect all"), "cmdDeselectAll", this);
    QPushButton *invertButton = makeButton(tr("&Invert selection"), "cmdInvertSelection", this);
    QPushButton *okButton = makeButton(tr("&OK"), "cmdOK", this);
    QPushButton *cancelButton = makeButton(tr("&Cancel"), "cmdCancel", this);
    // Enter means OK wherever the focus is; Escape means Cancel (QDialog's own reject).
    okButton->setDefault(true);

    connect(selectAllButton, &QPushButton::clicked, this, &ItemSelectionDialog::selectAll);
    connect(deselectAllButton, &QPushButton::clicked, this, &ItemSelectionDialog::deselectAll);
    connect(invertButton, &QPushButton::clicked, this, &ItemSelectionDialog::invertSelection);
    connect(okButton, &QPushButton::clicked, this, &ItemSelectionDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &ItemSelectionDialog::reject);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {selectAllButton, deselectAllButton, invertButton, okButton, cancelButton})
        buttons->addWidget(button);
    // The stretch sits after the three selection buttons, so OK and Cancel are pushed to the
    // right-hand end.
    buttons->insertStretch(3, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    // 7395 by 4965 twips outside, what is left inside the frame and the title bar, is the least it
    // opens at; wider where the buttons' captions in the player's language need it.
    setMinimumSize(layout->totalMinimumSize().expandedTo(QSize(487, 306)));
    // The dialog opens at its minimum size, but the size grip lets the user enlarge it.
    resize(minimumSize());
}

QString ItemSelectionDialog::title() const
{
    return m_purpose == Purpose::Export ? tr("Export settings...") : tr("Import settings...");
}

bool ItemSelectionDialog::load()
{
    // The buffer walked from the highest position down, each candidate put at the top: the list shows
    // them in ascending buffer order. They are handed to the list in one go.
    const QList<ConfigItem> candidates = ItemTransfer::candidates(m_buffer);
    QList<QTreeWidgetItem *> rows;
    rows.reserve(candidates.size());
    for (const ConfigItem &candidate : candidates)
        rows.append(ConfigListWidget::makeRow(candidate));
    // Clearing first means a second `load` replaces the rows instead of adding to them.
    m_list->clear();
    m_list->addTopLevelItems(rows);
    if (rows.isEmpty())
        return false;
    // The first row becomes current and is the only row selected.
    m_list->setCurrentItem(rows.constFirst(), 0,
                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
}

ConfigItem ItemSelectionDialog::item(int row) const
{
    const QTreeWidgetItem *shown = m_list->topLevelItem(row);
    // `row` must lie between 0 and the row count minus 1.
    Q_ASSERT(shown);
    // The first column shows the type in the user's language; the row keeps the type name itself.
    return ConfigListWidget::itemOf(shown);
}

void ItemSelectionDialog::selectAll()
{
    m_list->selectAll();
}

void ItemSelectionDialog::deselectAll()
{
    m_list->clearSelection();
}

// Toggling a range that runs from the first cell to the last cell of the last row flips every
// cell, so each row's selection is inverted. An empty list returns early because `index(-1, …)`
// would not be valid.
void ItemSelectionDialog::invertSelection()
{
    const int rows = m_list->topLevelItemCount();
    if (rows == 0)
        return;
    QAbstractItemModel *model = m_list->model();
    const QItemSelection everything(model->index(0, 0), model->index(rows - 1, model->columnCount() - 1));
    m_list->selectionModel()->select(everything, QItemSelectionModel::Toggle);
}

void ItemSelectionDialog::accept()
{
    QList<ConfigItem> chosen;
    const int rows = m_list->topLevelItemCount();
    // Rows are scanned from the top, and the scan stops once `ItemBuffer::Capacity` items are
    // chosen, so any selected rows below that point are dropped without a word.
    for (int r = 0; r < rows && chosen.size() < ItemBuffer::Capacity; ++r) {
        if (m_list->topLevelItem(r)->isSelected())
            chosen.append(item(r));
    }
    // An empty choice is still written to the buffer. The message only informs the user, and the
    // dialog is accepted anyway.
    ItemTransfer::setChosen(m_buffer, chosen);
    if (chosen.isEmpty())
        m_interaction.message(title(), tr("No items were selected!"),
                              MessageIcon::Information, MessageButtons::Ok);
    QDialog::accept();
}

void ItemSelectionDialog::reject()
{
    // Cancel and Escape both come here, so the buffer is told that nothing was chosen before the
    // dialog closes.
    ItemTransfer::setNoneChosen(m_buffer);
    QDialog::reject();
}
