/*
 * Swallows Escape, Return and Enter; every other key reaches QDialog as usual.
 */
#include "ui/ButtonOnlyDialog.h"

#include <QKeyEvent>

void ButtonOnlyDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
