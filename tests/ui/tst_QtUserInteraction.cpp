/*
 * Drives the real Qt dialogs behind QtUserInteraction's questions: file choice, message boxes and
 * the check-findings window. It checks both what each dialog shows and what the call returns. Each
 * test first arms whenShown, which queues a zero-delay timer, and then makes the blocking call.
 * The timer fires inside the dialog's event loop, finds the active modal widget, runs the test's
 * checks and actions on it, and the call returns the user's answer. initTestCase turns off native
 * dialogs so the dialogs are widgets that can be searched and clicked.
 */
#include "support/TestContext.h"
#include "ui/CheckFindingsDialog.h"
#include "ui/QtUserInteraction.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

// The real dialogs behind the program's questions, driven the way a user would.
class TestQtUserInteraction : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QtUserInteraction m_interaction;

    // Runs check on the modal window that shows up next, then lets the caller's call return.
    template <typename Window> void whenShown(std::function<void(Window *)> check)
    {
        // A zero-delay timer only runs once an event loop spins, which here is the modal loop of
        // the call the test makes next.
        QTimer::singleShot(0, this, [check] {
            Window *window = nullptr;
            // Polls until the active modal widget is of the wanted type, since the dialog may not
            // be shown yet when the timer fires.
            QTRY_VERIFY((window = qobject_cast<Window *>(QApplication::activeModalWidget())) != nullptr);
            check(window);
            // A failed check leaves the window up: close it, or the call would wait for ever.
            if (window->isVisible())
                window->close();
        });
    }

    // The filter is given as "description|patterns" pairs and index 1 chooses the first pair, as
    // openFileDialog shows; the folder is the temporary folder with a trailing slash.
    FileDialogSettings settings(const QString &fileName) const
    {
        return {fileName, m_dir.path() + u'/',
                QStringLiteral("Kelvantrix files (*.kx)|*.kx|All files (*.*)|*.*"), 1,
                QStringLiteral("Open Kelvantrix file...")};
    }

private Q_SLOTS:
    // Set once for all tests, so the file dialogs are Qt widgets whose children, such as
    // "fileNameEdit", can be found.
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }
    void nameFilters_data();
    void nameFilters();
    void openFileDialog();
    void cancelledFileDialog();
    void saveFileDialogOffersName();
    void messageBox_data();
    void messageBox();
    void findingsWindow_data();
    void findingsWindow();
};

void TestQtUserInteraction::nameFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("qtFilters");
    // Pairs are split on "|", and a "*.*" pattern becomes "*" ("All files (*)").
    QTest::newRow("setup files") << "Kelvantrix files (*.kx)|*.kx|All files (*.*)|*.*"
                                 << QStringList{"Kelvantrix files (*.kx)", "All files (*)"};
    QTest::newRow("configs") << "Quake config files (*.cfg)|*.cfg"
                             << QStringList{"Quake config files (*.cfg)"};
    // A description without a pattern list gets the patterns appended in parentheses, with ";"
    // replaced by a space.
    QTest::newRow("description without patterns")
        << "Setups|*.kx;*.kxb" << QStringList{"Setups (*.kx *.kxb)"};
}

void TestQtUserInteraction::nameFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, qtFilters);
    QCOMPARE(QtUserInteraction::nameFilters(filter), qtFilters);
}

void TestQtUserInteraction::openFileDialog()
{
    const QString file = m_dir.filePath(QStringLiteral("mine.kx"));
    // The file is written first so the open dialog can select an existing file.
    writeBytes(file, "//Kelvantrix;1;a;b;c;0;\r\n");

    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Open Kelvantrix file..."));
        QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(m_dir.path()).canonicalPath());
        QCOMPARE(dialog->nameFilters(), (QStringList{"Kelvantrix files (*.kx)", "All files (*)"}));
        QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Kelvantrix files (*.kx)"));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        dialog->selectFile(file);
        static_cast<QDialog *>(dialog)->accept(); // as the dialog's own button does
    });
    // The chosen file comes back as the platform writes paths.
    QCOMPARE(m_interaction.openFileName(settings(QStringLiteral("*.kx"))),
             std::optional<QString>(QDir::toNativeSeparators(file)));
}

void TestQtUserInteraction::cancelledFileDialog()
{
    whenShown<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    // A rejected dialog gives an empty optional, not an empty string.
    QCOMPARE(m_interaction.openFileName(settings(QStringLiteral("*.kx"))), std::optional<QString>());
}

void TestQtUserInteraction::saveFileDialogOffersName()
{
    whenShown<QFileDialog>([](QFileDialog *dialog) {
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        // The name passed in settings is offered in the file name field of the save dialog.
        QCOMPARE(name->text(), QStringLiteral("old.kx"));
        static_cast<QDialog *>(dialog)->accept(); // as the dialog's own button does
    });
    const std::optional<QString> chosen = m_interaction.saveFileName(settings(QStringLiteral("old.kx")));
    QCOMPARE(chosen,
             std::optional<QString>(QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("old.kx")))));
}

void TestQtUserInteraction::messageBox_data()
{
    QTest::addColumn<int>("buttons");
    // Each value in press is a QMessageBox standard button, or 0 to press Escape instead of a
    // button.
    QTest::addColumn<int>("press"); // a standard button, or 0 for Escape
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("icon");

    const auto b = [](MessageButtons v) { return int(v); };
    const auto a = [](MessageAnswer v) { return int(v); };
    QTest::newRow("retry") << b(MessageButtons::AbortRetryIgnore) << int(QMessageBox::Retry)
                           << a(MessageAnswer::Retry) << int(QMessageBox::Critical);
    QTest::newRow("ignore") << b(MessageButtons::AbortRetryIgnore) << int(QMessageBox::Ignore)
                            << a(MessageAnswer::Ignore) << int(QMessageBox::Critical);
    // Escape on an Abort/Retry/Ignore box answers Abort.
    QTest::newRow("escape aborts") << b(MessageButtons::AbortRetryIgnore) << 0 << a(MessageAnswer::Abort)
                                   << int(QMessageBox::Critical);
    // Every row asks with MessageIcon::Error, and each expects the box to show
    // QMessageBox::Critical.
    QTest::newRow("ok") << b(MessageButtons::Ok) << int(QMessageBox::Ok) << a(MessageAnswer::Ok)
                        << int(QMessageBox::Critical);
    QTest::newRow("no") << b(MessageButtons::YesNo) << int(QMessageBox::No) << a(MessageAnswer::No)
                        << int(QMessageBox::Critical);
}

void TestQtUserInteraction::messageBox()
{
    QFETCH(int, buttons);
    QFETCH(int, press);
    QFETCH(int, answer);
    QFETCH(int, icon);

    whenShown<QMessageBox>([&](QMessageBox *box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("Error parsing data!"));
        // The "\r\n" line breaks in the text reach the box unchanged.
        QCOMPARE(box->text(), QStringLiteral("Line one:\r\n\r\nline two"));
        QCOMPARE(int(box->icon()), icon);
        if (press == 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(press))->click();
    });
    QCOMPARE(int(m_interaction.message(QStringLiteral("Error parsing data!"),
                                       QStringLiteral("Line one:\r\n\r\nline two"), MessageIcon::Error,
                                       MessageButtons(buttons))),
             answer);
}

void TestQtUserInteraction::findingsWindow_data()
{
    // Each value in how is a verb and an argument separated by a space: a button's object name to
    // click, a key name to press, or a list row to double-click.
    QTest::addColumn<QString>("how"); // how the user answers
    QTest::addColumn<bool>("writeAnyway");
    QTest::addColumn<int>("rowToShow");

    QTest::newRow("Write anyway clicked") << "click cmdWriteAnyway" << true << 0;
    QTest::newRow("Cancel clicked") << "click cmdCancel" << false << 0;
    QTest::newRow("Escape") << "key Escape" << false << 0;
    // Nothing is written by a hasty Enter.
    QTest::newRow("Enter") << "key Return" << false << 0;
    // The finding about row 12 chosen, then Show in list; a double click on it does the same.
    QTest::newRow("Show in list") << "click cmdShowRow" << false << 12;
    QTest::newRow("double click") << "doubleclick 1" << false << 12;
}

void TestQtUserInteraction::findingsWindow()
{
    QFETCH(QString, how);
    QFETCH(bool, writeAnyway);
    QFETCH(int, rowToShow);

    const QList<CheckFinding> findings = {
        {0, QStringLiteral("The lines take 21,868 bytes."), QStringLiteral("They are written in parts.")},
        {12, QStringLiteral("Quake 3 has no alias command."), QStringLiteral("Use set and vstr.")}};
    whenShown<CheckFindingsDialog>([&](CheckFindingsDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Update configuration"));
        QTableWidget *list = dialog->findingList();
        QCOMPARE(list->horizontalHeaderItem(0)->text(), QStringLiteral("Row"));
        QCOMPARE(list->horizontalHeaderItem(1)->text(), QStringLiteral("What the game will do"));
        QCOMPARE(list->horizontalHeaderItem(2)->text(), QStringLiteral("What to do"));
        QCOMPARE(list->rowCount(), 2);
        // The finding with row 0 is about the file, so its row cell shows "File" instead of a
        // number.
        QCOMPARE(list->item(0, 0)->text(), QStringLiteral("File"));
        QCOMPARE(list->item(1, 0)->text(), QStringLiteral("12"));
        QCOMPARE(list->item(1, 1)->text(), findings[1].effect);
        QCOMPARE(list->item(1, 2)->text(), findings[1].remedy);
        QCOMPARE(dialog->writeAnywayButton()->text(), QStringLiteral("&Write anyway"));
        QCOMPARE(dialog->showRowButton()->text(), QStringLiteral("&Show in list"));
        QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("&Cancel"));
        // The finding about the file has no row to show.
        QVERIFY(!dialog->showRowButton()->isEnabled());
        // The current row starts at 0, so Down moves to the finding about row 12 and enables Show
        // in list.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 1);
        QVERIFY(dialog->showRowButton()->isEnabled());
        const QStringList parts = how.split(u' ');
        if (parts.front() == QLatin1String("doubleclick")) {
            // Clicks the effect cell of list row parts.back() before double-clicking it, so the
            // double-click lands on a selected, current row.
            const QRect cell = list->visualItemRect(list->item(parts.back().toInt(), 1));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        } else if (parts.front() == QLatin1String("click")) {
            QTest::mouseClick(dialog->findChild<QAbstractButton *>(parts.back()), Qt::LeftButton);
        } else {
            // The key name is parsed into a key and its modifiers and sent to the focused widget,
            // or to the dialog if nothing has focus.
            const QKeySequence key(parts.back());
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog,
                            Qt::Key(key[0].key()), key[0].keyboardModifiers());
        }
    });
    const FindingsChoice choice = m_interaction.confirmFindings(
        QStringLiteral("Update configuration"), QStringLiteral("Before writing autoexec.cfg:"), findings);
    QCOMPARE(choice.writeAnyway, writeAnyway);
    // Every answer except Show in list and a double click leaves rowToShow at 0.
    QCOMPARE(choice.rowToShow, rowToShow);
}

QTEST_MAIN(TestQtUserInteraction)
#include "tst_QtUserInteraction.moc"
