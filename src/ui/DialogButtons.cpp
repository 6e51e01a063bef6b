#include "ui/DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox *DialogButtons::okCancel(QDialog *dialog, const QString &okText, const QString &cancelText,
                                          Default defaultButton, Placement placement)
{
    auto *box = new QDialogButtonBox(dialog);
    box->setCenterButtons(placement == Placement::Centred);
    auto *ok = new QPushButton(okText, box);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto *cancel = new QPushButton(cancelText, box);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    // The desktop's order of accept and reject buttons differs (Cancel first on some); the dialogs keep
    // OK first everywhere, so both go in as plain buttons of the row, in this order.
    for (QPushButton *button : {ok, cancel}) {
        button->setMinimumWidth(81);
        button->setAutoDefault(false);
        box->addButton(button, QDialogButtonBox::ActionRole);
    }
    ok->setDefault(defaultButton == Default::Ok);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return box;
}
