/*
 * Shows the findings of a check as a table, one row per finding, in three columns. It keeps its
 * own copy of the findings so that a table row can be mapped back to the list row it concerns.
 * "Show in list" and a double click both go through showRowOf, which records that list row and
 * rejects the window. The caller can then tell that close apart from Cancel by checking rowToShow
 * for a value above 0.
 */
#include "ui/CheckFindingsDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

CheckFindingsDialog::CheckFindingsDialog(const QString &title, const QString &intro,
                                         const QList<CheckFinding> &findings, QWidget *parent)
    : QDialog(parent), m_findings(findings), m_list(new QTableWidget(int(findings.size()), 3, this)),
      m_writeAnyway(new QPushButton(tr("&Write anyway"), this)),
      m_showRow(new QPushButton(tr("&Show in list"), this)), m_cancel(new QPushButton(tr("&Cancel"), this))
{
    setObjectName(QStringLiteral("frmCheck"));
    setWindowTitle(title);
    setSizeGripEnabled(true);

    auto *label = new QLabel(intro, this);
    label->setWordWrap(true);
    label->setBuddy(m_list);

    m_list->setObjectName(QStringLiteral("lstFindings"));
    m_list->setHorizontalHeaderLabels({tr("Row"), tr("What the game will do"), tr("What to do")});
    m_list->setAccessibleName(tr("Findings"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setShowGrid(false);
    m_list->setAlternatingRowColors(true);
    m_list->setWordWrap(true);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->verticalHeader()->hide();
    // Each finding is as tall as its text wrapped to the width of the columns, whatever the window's
    // width and the language: nothing is cut.
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QHeaderView *header = m_list->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < int(findings.size()); ++i) {
        const CheckFinding &finding = findings.at(i);
        // A row of 0 or less marks a finding about the whole file, shown as "File" in place of a
        // number.
        const QString row = finding.row > 0 ? QString::number(finding.row) : tr("File");
        const QString texts[] = {row, finding.effect, finding.remedy};
        for (int column = 0; column < 3; ++column) {
            auto *cell = new QTableWidgetItem(texts[column]);
            // Numbers sit right, texts left; all cells are top-aligned so the start of each
            // wrapped text lines up across the row.
            cell->setTextAlignment((column == 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
            // No ItemIsEditable: cells can be selected but never typed into.
            cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            m_list->setItem(i, column, cell);
        }
    }
    // Starting on the first finding lets offerShowRow below judge the button from a real row; an
    // empty table leaves no current row.
    if (m_list->rowCount() > 0)
        m_list->setCurrentCell(0, 1);

    auto *buttons = new QDialogButtonBox(this);
    m_writeAnyway->setObjectName(QStringLiteral("cmdWriteAnyway"));
    m_showRow->setObjectName(QStringLiteral("cmdShowRow"));
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_showRow->setToolTip(tr("Selects the finding's row in the list, to move or change it there; nothing is "
                             "written"));
    buttons->addButton(m_writeAnyway, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_showRow, QDialogButtonBox::ActionRole);
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    // With autoDefault off, Enter pressed on Write anyway or Show in list is not taken by them and
    // falls to the default, Cancel.
    m_writeAnyway->setAutoDefault(false);
    m_showRow->setAutoDefault(false);
    m_cancel->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_showRow, &QPushButton::clicked, this, [this] { showRowOf(m_list->currentRow()); });
    // The double-clicked column is not needed, so the lambda takes only the row.
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this](int i) { showRowOf(i); });
    // Show in list is enabled only when the current finding names a list row. A finding about the
    // file, or no current row (-1), disables it.
    const auto offerShowRow = [this] { m_showRow->setEnabled(listRowOf(m_list->currentRow()) > 0); };
    connect(m_list, &QTableWidget::currentCellChanged, this, offerShowRow);
    // Run once here, since no current-cell change may follow the one set above.
    offerShowRow();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    // Only a starting size; the size grip and stretched columns let the player widen the window,
    // and rows regrow to their wrapped text.
    resize(760, 380);
}

int CheckFindingsDialog::listRowOf(int i) const
{
    // Any index outside the table, such as -1 for no current row, gives 0 like a finding about the
    // file.
    return i >= 0 && i < m_findings.size() ? m_findings.at(i).row : 0;
}

void CheckFindingsDialog::showRowOf(int i)
{
    const int row = listRowOf(i);
    // A file finding leaves the window open and rowToShow at 0.
    if (row <= 0)
        return;
    m_rowToShow = row;
    // The window closes as rejected, so nothing is written. For a finding on list row 7,
    // rowToShow() then returns 7 where Cancel would leave 0.
    reject();
}
