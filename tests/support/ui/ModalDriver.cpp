/*
 * Runs a dialog's modal loop with a test's actions queued inside it, and sets or reads the rows of
 * an item selection dialog's tree.
 */
#include "support/ui/ModalDriver.h"

#include "ui/ItemSelectionDialog.h"

#include <QAbstractButton>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

int ModalDriver::run(QDialog *dialog, const User &user)
{
    // A zero-delay timer fires only once exec has started its loop, and with the dialog as context
    // it is dropped if the dialog goes first.
    QTimer::singleShot(0, dialog, [dialog, user] {
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        user(dialog);
        // Rejecting ends exec, so the test moves on.
        if (dialog->isVisible())
            dialog->reject();
    });
    return dialog->exec();
}

std::function<int(QDialog *)> ModalDriver::answer(const User &user)
{
    return [user](QDialog *dialog) { return run(dialog, user); };
}

void ModalDriver::click(QWidget *window, const char *buttonName)
{
    auto *button = window->findChild<QAbstractButton *>(QLatin1String(buttonName));
    QVERIFY2(button, buttonName);
    QTest::mouseClick(button, Qt::LeftButton);
}

void ModalDriver::selectRows(QDialog *dialog, const QList<int> &rows)
{
    auto *selection = qobject_cast<ItemSelectionDialog *>(dialog);
    QVERIFY(selection);
    QTreeWidget *list = selection->itemList();
    // Clearing first leaves exactly the given rows selected.
    list->clearSelection();
    for (int r : rows)
        list->topLevelItem(r)->setSelected(true);
}

QList<int> ModalDriver::selectedRows(QDialog *dialog)
{
    QList<int> result;
    auto *selection = qobject_cast<ItemSelectionDialog *>(dialog);
    // Any other dialog gives an empty list.
    if (!selection)
        return result;
    QTreeWidget *list = selection->itemList();
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        if (list->topLevelItem(r)->isSelected())
            result.append(r);
    }
    return result;
}
