#pragma once

#include <QList>

#include <functional>

class QDialog;
class QWidget;

// Plays the user in a modal dialog: shows it modally as the program would and runs the user's part
// once it is up. A dialog the user's part leaves open is cancelled, so a failed check cannot hang.
class ModalDriver
{
public:
    using User = std::function<void(QDialog *)>;

    static int run(QDialog *dialog, const User &user);
    // The same as a scripted answer to the program's request to show a dialog modally.
    static std::function<int(QDialog *)> answer(const User &user);
    // Clicks the button with that object name, as the mouse does.
    static void click(QWidget *window, const char *buttonName);
    // Selects exactly these rows (counted from 0) of the item list of an item selection dialog.
    static void selectRows(QDialog *dialog, const QList<int> &rows);
    // The rows (counted from 0) selected in the item list of an item selection dialog.
    static QList<int> selectedRows(QDialog *dialog);
};
