#pragma once

#include <QDialog>

// A dialog that is left only through its buttons, clicked or pressed with the keyboard focus on them:
// none of them is the default or the cancel button, so Enter and Escape do nothing here.
class ButtonOnlyDialog : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
