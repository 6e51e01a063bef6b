/*
 * Tests ItemSelectionDialog in two ways: directly, by loading, showing and clicking its buttons by
 * object name, and through DialogItemChooser. The chooser's modal showing is answered by
 * m_interaction with a callback, and ModalDriver::run runs that callback on the dialog while it is
 * open. Every test fills m_buffer, an ItemBuffer whose item count is kept apart from its
 * positions, then checks the rows the dialog lists and what the buffer holds once it closes. init
 * empties the buffer and sets the count to -1 before each test, and cleanup fails a test whose
 * prompts and scripted answers do not match one to one.
 */
#include "app/ItemBuffer.h"
#include "app/Translations.h"
#include "support/TestContext.h"
#include "support/ui/ModalDriver.h"
#include "ui/DialogItemChooser.h"
#include "ui/ItemSelectionDialog.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

// Lets ConfigItem be a column type in a QTest data table, as noCandidatesShowsNothing_data needs.
Q_DECLARE_METATYPE(ConfigItem)

// The item selection dialog that Import and Export share: its look, how it loads the candidates, and
// what OK and Cancel leave in the item buffer.
class TestItemSelectionDialog : public QObject
{
    Q_OBJECT

private:
    // Records each modal dialog and message box the code asks for and answers it from what the
    // test queued with answerModal and answer; cleanup then requires that no prompt went
    // unanswered and that no queued answer was left.
    ScriptedUserInteraction m_interaction;
    // Shared by every test and reset in init, so no test sees what an earlier one left behind.
    ItemBuffer m_buffer;

    // Candidates in the line layout an import makes: holes at 0, 2 and 5, the count one past the end.
    void fillWithHoles()
    {
        // Positions 1, 3, 4 and 6 are filled, and candidates() lists the same four items in that
        // order, so a dialog that skips the holes shows them as rows 0 to 3.
        m_buffer[1] = makeItem("Key binding", "MOUSE1", "+attack");
        m_buffer[3] = makeItem("Quake setting", "sensitivity", "5");
        m_buffer[4] = makeItem("Comment", "", "movement");
        m_buffer[6] = makeItem("Command alias", "+rj", "+jump; +attack");
        m_buffer.setItemCount(7);
    }
    // The four items fillWithHoles places, in rising position order; both the dialog's rows and
    // the packed buffer after OK are compared with this list.
    static QList<ConfigItem> candidates()
    {
        return {makeItem("Key binding", "MOUSE1", "+attack"), makeItem("Quake setting", "sensitivity", "5"),
                makeItem("Comment", "", "movement"), makeItem("Command alias", "+rj", "+jump; +attack")};
    }
    // Reads the rows back top to bottom through item(r), so they can be compared with a list of
    // ConfigItem.
    static QList<ConfigItem> rows(const ItemSelectionDialog &dialog)
    {
        QList<ConfigItem> result;
        for (int r = 0; r < dialog.itemList()->topLevelItemCount(); ++r)
            result.append(dialog.item(r));
        return result;
    }
    // The buffer's entries from 0 up to the last one that holds anything.
    QList<ConfigItem> entries() const
    {
        // Scans down from the top for the last position unlike a default ConfigItem; a buffer with
        // nothing in it leaves last at -1 and gives an empty list.
        int last = ItemBuffer::LastPosition;
        while (last >= 0 && m_buffer[last] == ConfigItem())
            --last;
        QList<ConfigItem> result;
        for (int i = 0; i <= last; ++i)
            result.append(m_buffer[i]);
        return result;
    }

private Q_SLOTS:
    void init()
    {
        // Count -1 is the starting state that Cancel and failed choices are later checked to leave
        // unchanged.
        m_interaction.reset();
        m_buffer.clear();
        m_buffer.setItemCount(-1);
    }
    void cleanup()
    {
        // Both counts must be zero: a prompt with no scripted answer, or a scripted answer nothing
        // asked for, fails the test that caused it.
        QCOMPARE(m_interaction.unexpected(), 0);
        QCOMPARE(m_interaction.pendingAnswers(), 0);
    }

    // QtTest runs each private slot as a test in the order declared; a slot ending in _data fills
    // the table for the slot of the same name, which runs once per row.
    void look();
    void loadsCandidatesInBufferOrder();
    void onlyFirstRowSelected();
    void selectionButtons_data();
    void selectionButtons();
    void accessKeys();
    void okLeavesChosenItemsWithoutHoles();
    void okWithNothingSelected();
    void cancelLeavesEntries_data();
    void cancelLeavesEntries();
    void enterIsOk();
    void noCandidatesShowsNothing_data();
    void noCandidatesShowsNothing();
    void chooserShowsThroughSeam();
    void fullBufferStaysInside();
    void typesShownInUsersLanguage();
};

void TestItemSelectionDialog::look()
{
    fillWithHoles();
    ItemSelectionDialog dialog(m_buffer, m_interaction);
    // load must succeed before showing; with no candidates it returns false, as
    // noCandidatesShowsNothing checks.
    QVERIFY(dialog.load());
    dialog.show();
    // Waiting for the window to be exposed lets the layout settle before any size or position is
    // read.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.objectName(), QStringLiteral("frmImport"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Import settings..."));
    QVERIFY(dialog.isModal());
    // Left only through OK or Cancel: no close box, no minimise or maximise box.
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // It opens at its designed size at least, and can be made larger, the list growing with it, so that a
    // long command can be read whole.
    QVERIFY(dialog.minimumWidth() >= 487);
    QVERIFY(dialog.minimumHeight() >= 306);
    // It opens at exactly its minimum size, not larger.
    QCOMPARE(dialog.size(), dialog.minimumSize());
    QVERIFY(dialog.maximumWidth() > 2000);
    QVERIFY(dialog.maximumHeight() > 2000);
    const QSize listBefore = dialog.itemList()->size();
    dialog.resize(dialog.width() + 300, dialog.height() + 100);
    // QTRY_COMPARE waits for the layout to apply the resize; the list must gain exactly the 300 by
    // 100 added, so all the extra space goes to the list.
    QTRY_COMPARE(dialog.itemList()->size(), listBefore + QSize(300, 100));
    // Back to the designed size so that the position checks below see the normal layout.
    dialog.resize(dialog.minimumSize());

    auto *caption = dialog.findChild<QLabel *>(QStringLiteral("lblCap"));
    QVERIFY(caption);
    QCOMPARE(caption->text(), QStringLiteral("Please select the i&tems to import:"));
    // With the list as buddy, the access key of the caption (the t after the ampersand) moves
    // focus to the list.
    QCOMPARE(caption->buddy(), dialog.itemList());

    QTreeWidget *list = dialog.itemList();
    QCOMPARE(list->objectName(), QStringLiteral("lstConfig"));
    QCOMPARE(list->columnCount(), 3);
    const QTreeWidgetItem *header = list->headerItem();
    QCOMPARE(header->text(0), QStringLiteral("Type"));
    QCOMPARE(header->text(1), QStringLiteral("Item/ definition"));
    QCOMPARE(header->text(2), QStringLiteral("Configuration/ definition"));
    QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    // The label across the top, the list below it, the buttons below the list.
    QVERIFY(caption->geometry().bottom() <= list->geometry().top());

    const QList<QPair<QString, QString>> buttons = {{"cmdSelectAll", "&Select all"},
                                                    {"cmdDeselectAll", "&Deselect all"},
                                                    {"cmdInvertSelection", "&Invert selection"},
                                                    {"cmdOK", "&OK"},
                                                    {"cmdCancel", "&Cancel"}};
    // Starting at -1 lets the first button pass at any x of 0 or more; after that each button must
    // begin right of the previous button's right edge.
    int left = -1;
    for (const auto &[name, text] : buttons) {
        auto *button = dialog.findChild<QPushButton *>(name);
        QVERIFY2(button, qPrintable(name));
        QCOMPARE(button->text(), text);
        QVERIFY2(button->isVisible(), qPrintable(name));
        // One row, from left to right in this order, below the list.
        QVERIFY2(button->geometry().left() > left, qPrintable(name));
        QCOMPARE(button->geometry().top(), dialog.findChild<QPushButton *>("cmdOK")->geometry().top());
        QVERIFY(button->geometry().top() >= list->geometry().bottom());
        left = button->geometry().right();
        // Only OK is the default button, which is what lets Enter in the list accept, as enterIsOk
        // checks.
        QCOMPARE(button->isDefault(), name == QLatin1String("cmdOK"));
    }
    // Closes the dialog without changing the buffer.
    dialog.reject();
}

void TestItemSelectionDialog::loadsCandidatesInBufferOrder()
{
    fillWithHoles();
    // Entries above the count are no candidates.
    m_buffer[8] = makeItem("Comment", "", "beyond the count");
    ItemSelectionDialog dialog(m_buffer, m_interaction);
    QVERIFY(dialog.load());
    QCOMPARE(rows(dialog), candidates());

    // Export's layout: every position from 0 to the count holds a row.
    m_buffer.clear();
    // Both layouts fit positions 0 to the count inclusive with empty ones skipped: here count 1
    // gives positions 0 and 1, while in the import layout position 7 is empty.
    m_buffer[0] = makeItem("Comment", "", "first");
    m_buffer[1] = makeItem("Comment", "", "second");
    m_buffer.setItemCount(1);
    ItemSelectionDialog exportDialog(m_buffer, m_interaction);
    QVERIFY(exportDialog.load());
    QCOMPARE(rows(exportDialog),
             (QList<ConfigItem>{makeItem("Comment", "", "first"), makeItem("Comment", "", "second")}));
}

void TestItemSelectionDialog::onlyFirstRowSelected()
{
    fillWithHoles();
    DialogItemChooser chooser(m_interaction, nullptr);
    QList<int> selected;
    int current = -1;
    // The callback runs while the chooser's dialog is open; selected and current are captured by
    // reference and checked after chooseItems returns.
    m_interaction.answerModal([&](QDialog *dialog) {
        return ModalDriver::run(dialog, [&](QDialog *shown) {
            selected = ModalDriver::selectedRows(shown);
            QTreeWidget *list = static_cast<ItemSelectionDialog *>(shown)->itemList();
            current = list->indexOfTopLevelItem(list->currentItem());
            ModalDriver::click(shown, "cmdOK");
        });
    });
    QVERIFY(chooser.chooseItems(m_buffer));
    QCOMPARE(selected, QList<int>{0});
    QCOMPARE(current, 0);
    // OK at once takes the first candidate alone.
    QCOMPARE(m_buffer.itemCount(), 0);
    QCOMPARE(entries(), QList<ConfigItem>{candidates().front()});
}

void TestItemSelectionDialog::selectionButtons_data()
{
    // Each row gives the buttons clicked in order and the rows then selected among the four
    // candidates; the starting selection is row 0 alone, so invert gives 1 to 3.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QList<int>>("selected");
    QTest::newRow("as loaded") << QStringList() << QList<int>{0};
    QTest::newRow("invert") << QStringList{"cmdInvertSelection"} << QList<int>{1, 2, 3};
    QTest::newRow("invert twice") << QStringList{"cmdInvertSelection", "cmdInvertSelection"} << QList<int>{0};
    QTest::newRow("select all") << QStringList{"cmdSelectAll"} << QList<int>{0, 1, 2, 3};
    QTest::newRow("deselect all") << QStringList{"cmdDeselectAll"} << QList<int>();
    QTest::newRow("select all, invert") << QStringList{"cmdSelectAll", "cmdInvertSelection"} << QList<int>();
    QTest::newRow("deselect all, invert")
        << QStringList{"cmdDeselectAll", "cmdInvertSelection"} << QList<int>{0, 1, 2, 3};
}

void TestItemSelectionDialog::selectionButtons()
{
    QFETCH(QStringList, clicks);
    QFETCH(QList<int>, selected);
    fillWithHoles();
    ItemSelectionDialog dialog(m_buffer, m_interaction);
    QVERIFY(dialog.load());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const QString &button : clicks)
        ModalDriver::click(&dialog, qPrintable(button));
    QCOMPARE(ModalDriver::selectedRows(&dialog), selected);
    dialog.reject();
}

void TestItemSelectionDialog::accessKeys()
{
    fillWithHoles();
    ItemSelectionDialog dialog(m_buffer, m_interaction);
    QVERIFY(dialog.load());
    dialog.show();
    dialog.activateWindow();
    // Access keys are only delivered to the active window, hence waiting for activation rather
    // than only for exposure.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // An access key presses its button, which clicks a moment later.
    QTest::keyClick(&dialog, Qt::Key_I, Qt::AltModifier);
    QTRY_COMPARE(ModalDriver::selectedRows(&dialog), (QList<int>{1, 2, 3}));
    QTest::keyClick(&dialog, Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(ModalDriver::selectedRows(&dialog), QList<int>());
    QTest::keyClick(&dialog, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Cancel through its access key leaves the count at the -1 set in init.
    QCOMPARE(m_buffer.itemCount(), -1);
}

void TestItemSelectionDialog::okLeavesChosenItemsWithoutHoles()
{
    fillWithHoles();
    // Something far up that is no candidate: OK empties every position it does not fill.
    m_buffer[ItemBuffer::LastPosition] = makeItem("Comment", "", "left over");
    DialogItemChooser chooser(m_interaction, nullptr);
    m_interaction.answerModal([](QDialog *dialog) {
        return ModalDriver::run(dialog, [](QDialog *shown) {
            // Rows 1 and 3 are the items at positions 3 and 6; OK packs them to positions 0 and 1,
            // giving count 1, and the entry at LastPosition must be gone for entries() to stop at
            // 1.
            ModalDriver::selectRows(shown, {1, 3});
            ModalDriver::click(shown, "cmdOK");
        });
    });
    QVERIFY(chooser.chooseItems(m_buffer));
    QCOMPARE(m_buffer.itemCount(), 1);
    QCOMPARE(entries(), (QList<ConfigItem>{candidates().at(1), candidates().at(3)}));
    // A successful choice shows no message box.
    QVERIFY(m_interaction.messages().isEmpty());
}

void TestItemSelectionDialog::okWithNothingSelected()
{
    fillWithHoles();
    DialogItemChooser chooser(m_interaction, nullptr);
    m_interaction.answerModal([](QDialog *dialog) {
        return ModalDriver::run(dialog, [](QDialog *shown) {
            ModalDriver::click(shown, "cmdDeselectAll");
            ModalDriver::click(shown, "cmdOK");
        });
    });
    // Queued to answer the "No items were selected!" box that OK with nothing selected brings up.
    m_interaction.answer(MessageAnswer::Ok);
    QVERIFY(!chooser.chooseItems(m_buffer));
    QCOMPARE(m_buffer.itemCount(), -1);
    // The whole buffer ends clear: the four candidates are emptied as well, not left in place.
    QVERIFY(m_buffer.isClear());
    const QList<ScriptedUserInteraction::Asked> boxes = m_interaction.messages();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().title, QStringLiteral("Import settings..."));
    QCOMPARE(boxes.front().text, QStringLiteral("No items were selected!"));
    QCOMPARE(boxes.front().icon, MessageIcon::Information);
    QCOMPARE(boxes.front().buttons, MessageButtons::Ok);
}

void TestItemSelectionDialog::cancelLeavesEntries_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void TestItemSelectionDialog::cancelLeavesEntries()
{
    QFETCH(bool, escape);
    fillWithHoles();
    // Taken before the dialog opens, so that any write Cancel made would show up as a difference.
    const QList<ConfigItem> before = entries();
    DialogItemChooser chooser(m_interaction, nullptr);
    m_interaction.answerModal([escape](QDialog *dialog) {
        return ModalDriver::run(dialog, [escape](QDialog *shown) {
            // Everything is selected first, so a cancel that still stored the selection would not
            // pass.
            ModalDriver::click(shown, "cmdSelectAll");
            if (escape)
                QTest::keyClick(static_cast<ItemSelectionDialog *>(shown)->itemList(), Qt::Key_Escape);
            else
                ModalDriver::click(shown, "cmdCancel");
        });
    });
    QVERIFY(!chooser.chooseItems(m_buffer));
    QCOMPARE(m_buffer.itemCount(), -1);
    QCOMPARE(entries(), before);
    QVERIFY(m_interaction.messages().isEmpty());
}

void TestItemSelectionDialog::enterIsOk()
{
    fillWithHoles();
    DialogItemChooser chooser(m_interaction, nullptr);
    m_interaction.answerModal([](QDialog *dialog) {
        return ModalDriver::run(dialog, [](QDialog *shown) {
            ModalDriver::click(shown, "cmdSelectAll");
            QTreeWidget *list = static_cast<ItemSelectionDialog *>(shown)->itemList();
            list->setFocus();
            // Return on the focused list reaches the default OK button; all four rows are chosen
            // and packed to positions 0 to 3.
            QTest::keyClick(list, Qt::Key_Return);
        });
    });
    QVERIFY(chooser.chooseItems(m_buffer));
    QCOMPARE(entries(), candidates());
}

void TestItemSelectionDialog::noCandidatesShowsNothing_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<ConfigItem>("above");
    QTest::newRow("holes only") << 5 << ConfigItem();
    QTest::newRow("nothing to look at") << -1 << makeItem("Comment", "", "at position 0");
    QTest::newRow("only above the count") << 2 << makeItem("Comment", "", "beyond");
}

void TestItemSelectionDialog::noCandidatesShowsNothing()
{
    QFETCH(int, count);
    QFETCH(ConfigItem, above);
    m_buffer.setItemCount(count);
    // std::max keeps the index at 0 or above: count -1 puts the item at 0, count 2 at 3, and count
    // 5 puts an empty item at 6; in no row is there a candidate, and count -1 covers no position,
    // not even 0.
    m_buffer[std::max(count + 1, 0)] = above;
    ItemSelectionDialog dialog(m_buffer, m_interaction);
    QVERIFY(!dialog.load());

    DialogItemChooser chooser(m_interaction, nullptr);
    // With no candidates the chooser returns false without asking anything.
    QVERIFY(!chooser.chooseItems(m_buffer));
    // The dialog was never shown.
    QVERIFY(m_interaction.asked().isEmpty());
}

void TestItemSelectionDialog::chooserShowsThroughSeam()
{
    fillWithHoles();
    DialogItemChooser chooser(m_interaction, nullptr);
    // Shown, but closed without either button (the program quitting, say): nothing is chosen.
    m_interaction.answerModal([](QDialog *) { return int(QDialog::Accepted); });
    QVERIFY(!chooser.chooseItems(m_buffer));
    QCOMPARE(m_buffer.itemCount(), -1);
    QCOMPARE(m_interaction.asked().size(), 1);
    QCOMPARE(m_interaction.asked().front().kind, ScriptedUserInteraction::Kind::Modal);
}

void TestItemSelectionDialog::fullBufferStaysInside()
{
    // A file of 32768 lines: the count is one past the last position.
    for (int i = 0; i < ItemBuffer::Capacity; ++i)
        m_buffer[i] = {ItemType::QuakeSetting, QStringLiteral("v%1").arg(i), QString::number(i)};
    // Count Capacity is one past LastPosition, the import layout at its upper limit.
    m_buffer.setItemCount(ItemBuffer::Capacity);
    DialogItemChooser chooser(m_interaction, nullptr);
    int shownRows = 0;
    m_interaction.answerModal([&](QDialog *dialog) {
        return ModalDriver::run(dialog, [&](QDialog *shown) {
            shownRows = static_cast<ItemSelectionDialog *>(shown)->itemList()->topLevelItemCount();
            ModalDriver::click(shown, "cmdSelectAll");
            ModalDriver::click(shown, "cmdOK");
        });
    });
    QVERIFY(chooser.chooseItems(m_buffer));
    // Every one of the Capacity positions gives a row; the count being one past the end adds none.
    QCOMPARE(shownRows, ItemBuffer::Capacity);
    // All Capacity items chosen pack back to positions 0 to LastPosition, and the count becomes
    // LastPosition.
    QCOMPARE(m_buffer.itemCount(), ItemBuffer::LastPosition);
    QCOMPARE(m_buffer[ItemBuffer::LastPosition].name, QStringLiteral("v32767"));
}

void TestItemSelectionDialog::typesShownInUsersLanguage()
{
    // install returns the language it loaded; "de" here shows the German translation was found.
    QCOMPARE(Translations::install(QLocale(QStringLiteral("de_DE"))), QStringLiteral("de"));
    fillWithHoles();
    DialogItemChooser chooser(m_interaction, nullptr);
    QString shownType;
    m_interaction.answerModal([&](QDialog *dialog) {
        return ModalDriver::run(dialog, [&](QDialog *shown) {
            shownType = static_cast<ItemSelectionDialog *>(shown)->itemList()->topLevelItem(0)->text(0);
            ModalDriver::click(shown, "cmdSelectAll");
            ModalDriver::click(shown, "cmdOK");
        });
    });
    const bool chosen = chooser.chooseItems(m_buffer);
    // The C locale is put back before the first check, because a failing QVERIFY returns at once
    // and would leave German for the tests after it.
    Translations::install(QLocale::c());
    QVERIFY(chosen);
    QCOMPARE(shownType, QStringLiteral("Tastenbelegung"));
    // The chosen items keep the type names files and lists hold.
    QCOMPARE(entries(), candidates());
}

// QTEST_MAIN creates the QApplication and runs the test slots; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestItemSelectionDialog)
#include "tst_ItemSelectionDialog.moc"
