#include "ui/CheckFindingsDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

CheckFindingsDialog::CheckFindingsDialog(const QString &title, const QString &intro,
                                         const QList<CheckFinding> &findings, QWidget *parent)
    : QDialog(parent), m_list(new QTreeWidget(this)),
      m_writeAnyway(new QPushButton(tr("&Write anyway"), this)),
      m_cancel(new QPushButton(tr("&Cancel"), this))
{
    setObjectName(QStringLiteral("frmCheck"));
    setWindowTitle(title);
    setSizeGripEnabled(true);

    auto *label = new QLabel(intro, this);
    label->setWordWrap(true);
    label->setBuddy(m_list);

    m_list->setObjectName(QStringLiteral("lstFindings"));
    m_list->setRootIsDecorated(false);
    m_list->setWordWrap(true);
    m_list->setUniformRowHeights(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHeaderLabels({tr("Row"), tr("What the game will do"), tr("What to do")});
    m_list->setAccessibleName(tr("Findings"));
    for (const CheckFinding &finding : findings) {
        const QString row = finding.row > 0 ? QString::number(finding.row) : tr("File");
        auto *item = new QTreeWidgetItem(m_list, {row, finding.effect, finding.remedy});
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignTop);
        item->setTextAlignment(1, Qt::AlignLeft | Qt::AlignTop);
        item->setTextAlignment(2, Qt::AlignLeft | Qt::AlignTop);
        // The whole finding for a screen reader, and for a text too long for its column.
        const QString whole = finding.effect + u' ' + finding.remedy;
        item->setToolTip(1, whole);
        item->setToolTip(2, whole);
    }
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    QHeaderView *header = m_list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::Stretch);

    auto *buttons = new QDialogButtonBox(this);
    m_writeAnyway->setObjectName(QStringLiteral("cmdWriteAnyway"));
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addButton(m_writeAnyway, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    m_writeAnyway->setAutoDefault(false);
    m_cancel->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(760, 360);
}
