/*
 * Builds a dialog listing the setup's scripts, one row each with its list row, name, what it runs
 * and what runs it, and lets the player pick one to jump to. Each row keeps its list row as an int
 * in the first column's user data. Show in list, a double click or Enter on a row all reach
 * showInList, which reads that number back, stores it and accepts, so the caller reads chosenRow
 * once exec returns. Entries whose row is 0 can be browsed but not chosen.
 */
#include "ui/ScriptsDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

ScriptsDialog::ScriptsDialog(const QList<SetupScripts::Script> &scripts, const QString &gameName, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmScripts"));
    setWindowTitle(tr("Scripts at a glance"));
    auto *layout = new QVBoxLayout(this);
    // With no scripts the intro says there are none instead of naming the game, and the list below
    // stays empty.
    auto *intro = new QLabel(scripts.isEmpty() ? tr("The setup has no aliases and runs no variable with vstr.")
                                               : tr("What each script of the setup runs in %1, and what runs it.")
                                                     .arg(gameName),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lstScripts"));
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setWordWrap(true);
    m_list->setHeaderLabels({tr("Row"), tr("Script"), tr("Runs"), tr("Run by")});
    for (const SetupScripts::Script &script : scripts) {
        auto *row = new QTreeWidgetItem(m_list);
        // A row of 0 or less leaves the cell blank rather than showing the number.
        row->setText(0, script.row > 0 ? QString::number(script.row) : QString());
        row->setText(1, script.name);
        row->setText(2, script.runs);
        // The tooltip repeats the whole text, which the 360-pixel column may cut short.
        row->setToolTip(2, script.runs);
        row->setText(3, script.usedBy.isEmpty() ? tr("nothing") : script.usedBy.join(QStringLiteral(", ")));
        // Read back by showInList and by the lambda that enables the button; 0 there means the
        // entry cannot be shown in the list.
        row->setData(0, Qt::UserRole, script.row);
    }
    m_list->header()->setSectionResizeMode(QHeaderView::Interactive);
    m_list->setColumnWidth(0, 50);
    m_list->setColumnWidth(1, 140);
    m_list->setColumnWidth(2, 360);
    m_list->setColumnWidth(3, 180);
    m_list->setMinimumSize(760, 300);
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    layout->addWidget(m_list);

    auto *buttons = new QDialogButtonBox(this);
    m_showRow = buttons->addButton(tr("&Show in list"), QDialogButtonBox::AcceptRole);
    m_showRow->setObjectName(QStringLiteral("cmdShowRow"));
    m_showRow->setEnabled(m_list->currentItem() != nullptr);
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("cmdClose"));
    layout->addWidget(buttons);
    connect(m_showRow, &QPushButton::clicked, this, &ScriptsDialog::showInList);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Activation goes through the same row check as the button, so a row-0 entry is ignored here
    // too.
    connect(m_list, &QTreeWidget::itemActivated, this, &ScriptsDialog::showInList);
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        m_showRow->setEnabled(current && current->data(0, Qt::UserRole).toInt() > 0);
    });
}

void ScriptsDialog::showInList()
{
    const QTreeWidgetItem *current = m_list->currentItem();
    // No current item counts as row 0, so the one guard covers both cases.
    const int row = current ? current->data(0, Qt::UserRole).toInt() : 0;
    if (row <= 0)
        return;
    // Set before accept so it is in place when exec returns; closing through Close rejects and
    // leaves it at 0.
    m_chosenRow = row;
    accept();
}
