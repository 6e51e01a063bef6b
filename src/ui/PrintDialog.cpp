/*
 * Builds the print dialog: a caption beside three independent sort checkboxes, with Print at the
 * left and Cancel at the right. Print calls print(), which shows a message box through the user
 * interaction and leaves the dialog open. Cancel rejects it.
 */
#include "ui/PrintDialog.h"

#include "app/ProgramInfo.h"
#include "app/UserInteraction.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PrintDialog::PrintDialog(UserInteraction &interaction, QWidget *parent)
    : ButtonOnlyDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::MSWindowsFixedSizeDialogHint),
      m_interaction(interaction)
{
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(tr("Print Kelvantrix info..."));

    auto *caption = new QLabel(tr("Sort after..."), this);
    caption->setObjectName(QStringLiteral("lblCap1"));

    const std::array<const char *, 3> columns = {QT_TR_NOOP("&Type"), QT_TR_NOOP("&Item/ definition"),
                                                 QT_TR_NOOP("C&onfiguration/ definition")};
    auto *boxes = new QVBoxLayout;
    boxes->setSpacing(2);
    // The checkboxes share no group, so any number of them may be checked; entry i of m_sortBy is
    // also named chkSort plus i.
    for (size_t i = 0; i < columns.size(); ++i) {
        m_sortBy[i] = new QCheckBox(tr(columns[i]), this);
        m_sortBy[i]->setObjectName(QStringLiteral("chkSort") + QString::number(i));
        boxes->addWidget(m_sortBy[i]);
    }
    // Sorting by type is checked when the dialog opens.
    m_sortBy[0]->setChecked(true);

    auto *printButton = new QPushButton(tr("&Print"), this);
    printButton->setObjectName(QStringLiteral("cmdPrint"));
    auto *cancelButton = new QPushButton(tr("&Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton *button : {printButton, cancelButton}) {
        // Neither auto-default nor default, so Enter in the dialog presses neither button.
        button->setAutoDefault(false);
        button->setDefault(false);
        // Both buttons are at least 81 px wide, whatever their captions.
        button->setMinimumWidth(81);
    }
    connect(printButton, &QPushButton::clicked, this, &PrintDialog::print);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *top = new QHBoxLayout;
    // Aligned to the top, the caption stays beside the first checkbox however many rows follow.
    top->addWidget(caption, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(boxes);
    top->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(printButton);
    // The stretch pushes Print and Cancel to opposite sides.
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // The dialog keeps the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void PrintDialog::print()
{
    // The sort choice is offered, but nothing prints yet, whatever it says.
    m_interaction.message(ProgramInfo::name(), tr("Sorry, not yet implemented..."), MessageIcon::None,
                          MessageButtons::Ok);
}
