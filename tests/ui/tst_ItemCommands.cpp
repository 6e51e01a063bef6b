/*
 * Qt Test cases run the main window's add, edit and remove item commands against a real ItemEditor
 * and check the list rows, the selection and the editor's fields. init sets key binding as the
 * default item type, builds a MainWindow, stops its availability timer and attaches a new
 * ItemEditor. After that, command availability changes only when a test calls updateAvailability
 * or a command updates it itself. Commands are reached by name through CommandRunner, by direct
 * MainWindow calls, by keys sent to a list or by mouse clicks. Rows are numbered from 1
 * throughout. cleanup requires that no question was recorded unless the test reset the interaction
 * itself.
 */
#include "app/AppContext.h"
#include "app/ItemType.h"
#include "support/TestContext.h"
#include "support/ui/CommandRunner.h"
#include "ui/ConfigListWidget.h"
#include "ui/FolderListWidget.h"
#include "ui/ItemEditor.h"
#include "ui/MainWindow.h"
#include "ui/PictureArea.h"
#include "ui/ScriptsDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

// Registers ConfigItem with the meta-type system so it can serve as a QTest data column in
// addItem_data.
Q_DECLARE_METATYPE(ConfigItem)

// The main window's Add item, Edit item and Remove item commands with the real item editor.
class TestItemCommands : public QObject
{
    Q_OBJECT

private:
    IsolatedSettings *m_settings = nullptr;
    ScriptedUserInteraction m_interaction;
    AppContext m_context;
    std::unique_ptr<MainWindow> m_window;
    // Created in init with the main window passed to its constructor and handed over through
    // setItemEditor; this class never deletes it.
    ItemEditor *m_editor = nullptr;

    ConfigListWidget *list() const { return m_window->itemList(); }
    // Every row in list order, read through the allRows helper, for comparing the whole list at
    // once.
    QList<ConfigItem> rows() const { return allRows(*list()); }
    // Finds an editor field by object name and returns null when no child has that name.
    QLineEdit *edit(const char *name) const { return m_editor->findChild<QLineEdit *>(QLatin1String(name)); }
    bool available(const char *command) const { return CommandRunner::isAvailable(*m_window, command); }
    // Sends a press followed by a release to the item list, because the commands act on key-up, as
    // keysActOnTheClickedRow relies on.
    void keyUp(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyPress(list(), key, modifiers);
        QTest::keyRelease(list(), key, modifiers);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_settings = new IsolatedSettings;
        m_context.interaction = &m_interaction;
    }
    void cleanupTestCase() { delete m_settings; }
    void init()
    {
        m_interaction.reset();
        // Each test starts with key binding as the default type, and addItem and others override
        // it before adding.
        m_context.state.defaultItemType = ItemType::KeyBinding;
        m_window = std::make_unique<MainWindow>(m_context);
        // The availability is brought up to date by hand here, never by the timer behind the test's back.
        m_window->availabilityTimer()->stop();
        // The editor works on the window's own item list and the shared state, and reports through
        // the scripted interaction.
        m_editor = new ItemEditor(m_window->itemList(), m_interaction, m_context.state, m_window.get());
        m_window->setItemEditor(m_editor);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // One manual update after showing sets the initial availability that the stopped timer
        // would otherwise provide.
        m_window->updateAvailability();
    }
    void cleanup()
    {
        // Checked before the window is destroyed, so only questions raised during the test itself
        // count.
        QCOMPARE(m_interaction.asked().size(), 0);
        m_window.reset();
    }

    void addItem_data();
    void addItem();
    void addItemOnTopOfOpenEditor();
    void addItemWhileSorted();
    void addedCommentAfterOk();
    void addItemWithUnknownDefaultType();
    void editItem();
    void editItemUnavailableOrNothingSelected();
    void removeItem();
    void removeEditedRow();
    void shortcuts();
    void keysActOnTheClickedRow();
    void laptopKeysActOnTheListWithTheFocus();
    void doubleClickOpensEditor();
    void closingMainWindowClosesEditor();
    void scriptsFromTheEditor();
};

void TestItemCommands::addItem_data()
{
    QTest::addColumn<int>("defaultType");
    QTest::addColumn<ConfigItem>("row");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("fieldText");

    // defaultType is the item type's stored number. Each row gives the item that adding creates,
    // the editor field that shows its text, and that text; for example, 3 creates a comment whose
    // text appears in txtComment.
    QTest::newRow("key binding") << 0 << makeItem("Key binding", "ESCAPE", "say HI") << "txtBind"
                                 << "say HI";
    QTest::newRow("setting") << 1 << makeItem("Quake setting", "setting", "value") << "txtConfig"
                             << "value";
    QTest::newRow("alias") << 2 << makeItem("Command alias", "alias", "command") << "txtCommand"
                           << "command";
    QTest::newRow("comment") << 3 << makeItem("Comment", "", "comment") << "txtComment"
                             << "comment";
}

void TestItemCommands::addItem()
{
    QFETCH(int, defaultType);
    QFETCH(ConfigItem, row);
    QFETCH(QString, field);
    QFETCH(QString, fieldText);
    m_context.state.defaultItemType = static_cast<ItemType>(defaultType);
    // Edit item starts out unavailable because the list is empty.
    QVERIFY(!available("cmdEditItem"));

    // On an empty list: Edit item is available at once, without waiting for the timer.
    QVERIFY(CommandRunner::run(*m_window, "cmdAddItem"));
    // The new item is the only row, and it is row 1.
    QCOMPARE(rows(), QList{row});
    QCOMPARE(list()->selectedRow(), 1);
    QVERIFY(available("cmdEditItem"));
    QVERIFY(m_editor->isVisible());
    // storedNumber turns the editor's ItemType back into the data column's number for comparison.
    QCOMPARE(storedNumber(m_editor->itemType()), defaultType);
    QCOMPARE(edit(qPrintable(field))->text(), fieldText);
    // Only a key binding also reports its key name through keyName.
    if (defaultType == storedNumber(ItemType::KeyBinding))
        QCOMPARE(m_editor->keyName(), QStringLiteral("ESCAPE"));
}

void TestItemCommands::addItemOnTopOfOpenEditor()
{
    // insertAtTop keeps the given order, so fov becomes row 1 and gl_mode row 2.
    list()->insertAtTop({makeItem("Quake setting", "fov", "90"), makeItem("Quake setting", "gl_mode", "3")});
    list()->selectRow(2);
    m_window->updateAvailability();
    QVERIFY(CommandRunner::run(*m_window, "cmdEditItem"));
    // This text is never applied; adding below reloads the editor without writing it back.
    edit("txtConfig")->setText(QStringLiteral("never applied"));

    // Sorting off: the new row goes above all others, and the open editor moves to it.
    m_context.state.defaultItemType = ItemType::CommandAlias;
    QVERIFY(CommandRunner::run(*m_window, "cmdAddItem"));
    QCOMPARE(list()->selectedRow(), 1);
    QCOMPARE(m_editor->itemType(), ItemType::CommandAlias);
    // After the switch, txtConfig holds the new alias's command text rather than the unapplied
    // text.
    QCOMPARE(edit("txtConfig")->text(), QStringLiteral("command"));
    edit("txtCommand")->setText(QStringLiteral("+forward"));
    QTest::mouseClick(m_editor->findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
    // Only the new row was written; the gl_mode row keeps its original value 3.
    QCOMPARE(rows(),
             (QList{makeItem("Command alias", "alias", "+forward"), makeItem("Quake setting", "fov", "90"),
                    makeItem("Quake setting", "gl_mode", "3")}));
}

void TestItemCommands::addItemWhileSorted()
{
    list()->insertAtTop({makeItem("Comment", "a", ""), makeItem("Quake setting", "z", "")});
    list()->setSortColumn(1);
    // Once the list is sorted, the added row is not placed at the top.
    QVERIFY(CommandRunner::run(*m_window, "cmdAddItem"));
    // "Key binding" sorts between the two; the new row is selected and open wherever it went.
    QCOMPARE(list()->row(2), makeItem("Key binding", "ESCAPE", "say HI"));
    QCOMPARE(list()->selectedRow(), 2);
    QCOMPARE(m_editor->keyName(), QStringLiteral("ESCAPE"));
    edit("txtBind")->setText(QStringLiteral("+attack"));
    // apply writes the fields back into the row the editor was opened on, which is still row 2.
    m_editor->apply();
    QCOMPARE(list()->row(2), makeItem("Key binding", "ESCAPE", "+attack"));
}

void TestItemCommands::addedCommentAfterOk()
{
    m_context.state.defaultItemType = ItemType::Comment;
    m_window->addItem();
    QCOMPARE(list()->row(1), makeItem("Comment", "", "comment"));
    QTest::mouseClick(m_editor->findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
    QVERIFY(!m_editor->isVisible());
    // After OK, the comment's text sits in the second field and the third is empty, unlike the row
    // as first added.
    QCOMPARE(list()->row(1), makeItem("Comment", "comment", ""));
}

void TestItemCommands::addItemWithUnknownDefaultType()
{
    // 7 lies outside the four type numbers 0 to 3 used in addItem_data.
    m_context.state.defaultItemType = static_cast<ItemType>(7);
    m_window->addItem();
    // With an unknown type on an empty list, no row is added and no editor opens.
    QCOMPARE(list()->rowCount(), 0);
    QVERIFY(!m_editor->isVisible());
    // With rows, the top one opens.
    list()->insertAtTop({makeItem("Quake setting", "fov", "90"), makeItem("Comment", "x", "")});
    // With rows present, still no row is added; the top row is selected and opened instead.
    m_window->addItem();
    QCOMPARE(list()->rowCount(), 2);
    QCOMPARE(list()->selectedRow(), 1);
    QVERIFY(m_editor->isVisible());
    QCOMPARE(edit("txtConfig")->text(), QStringLiteral("90"));
}

void TestItemCommands::editItem()
{
    list()->insertAtTop(
        {makeItem("Quake setting", "fov", "90"), makeItem("Command alias", "zoom", "fov 30")});
    m_window->updateAvailability();
    list()->selectRow(1);
    QVERIFY(CommandRunner::run(*m_window, "cmdEditItem"));
    QVERIFY(m_editor->isVisible());
    edit("txtConfig")->setText(QStringLiteral("100"));
    // Edit item again reloads the row: what was not applied is gone.
    QVERIFY(CommandRunner::run(*m_window, "cmdEditItem"));
    QCOMPARE(edit("txtConfig")->text(), QStringLiteral("90"));
    // Another row, with the editor still open.
    list()->selectRow(2);
    m_window->editItem();
    QCOMPARE(m_editor->itemType(), ItemType::CommandAlias);
    QCOMPARE(edit("txtAlias")->text(), QStringLiteral("zoom"));
    QVERIFY(m_editor->isVisible());
    // The main window stays usable: the editor is not modal.
    QVERIFY(!m_editor->isModal());
    // Remove item runs while the editor is open and takes away the selected row 2.
    QVERIFY(CommandRunner::run(*m_window, "cmdRemoveItem"));
    QCOMPARE(list()->rowCount(), 1);
}

void TestItemCommands::editItemUnavailableOrNothingSelected()
{
    // An empty list: Edit item is unavailable and does nothing.
    QVERIFY(!CommandRunner::run(*m_window, "cmdEditItem"));
    m_window->editItem();
    QVERIFY(!m_editor->isVisible());
    // Rows, but none selected: nothing to open.
    list()->insertAtTop({makeItem("Comment", "a", "")});
    m_window->updateAvailability();
    list()->clearSelection();
    // The command is available here and run returns true, yet with no selection nothing opens.
    QVERIFY(CommandRunner::run(*m_window, "cmdEditItem"));
    QVERIFY(!m_editor->isVisible());
}

void TestItemCommands::removeItem()
{
    // Remove item is unavailable on the empty list, so run returns false.
    QVERIFY(!CommandRunner::run(*m_window, "cmdRemoveItem"));
    list()->insertAtTop(
        {makeItem("Comment", "a", ""), makeItem("Comment", "b", ""), makeItem("Comment", "c", "")});
    m_window->updateAvailability();
    list()->selectRow(2);
    // No question asked (cleanup checks that nothing was).
    QVERIFY(CommandRunner::run(*m_window, "cmdRemoveItem"));
    QCOMPARE(rows(), (QList{makeItem("Comment", "a", ""), makeItem("Comment", "c", "")}));
    list()->clearSelection();
    // With nothing selected, removeItem leaves both remaining rows.
    m_window->removeItem();
    QCOMPARE(list()->rowCount(), 2);

    // The only row removed: the list is empty, and with the next tick both commands are unavailable.
    list()->removeRow(1);
    list()->selectRow(1);
    m_window->removeItem();
    QCOMPARE(list()->rowCount(), 0);
    // Availability does not change until this manual update, after which both commands report
    // unavailable.
    m_window->updateAvailability();
    QVERIFY(!available("cmdEditItem"));
    QVERIFY(!available("cmdRemoveItem"));
}

void TestItemCommands::removeEditedRow()
{
    list()->insertAtTop({makeItem("Comment", "a", ""), makeItem("Quake setting", "fov", "90")});
    m_window->updateAvailability();
    list()->selectRow(2);
    m_window->editItem();
    edit("txtConfig")->setText(QStringLiteral("100"));
    // The open editor is not told; its OK then writes nothing.
    m_window->removeItem();
    QVERIFY(m_editor->isVisible());
    QTest::mouseClick(m_editor->findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
    QVERIFY(!m_editor->isVisible());
    // Only a remains; OK did not bring back or rewrite the removed fov row.
    QCOMPARE(rows(), QList{makeItem("Comment", "a", "")});
}

void TestItemCommands::shortcuts()
{
    // Keypad plus adds a row and opens the editor, and E later reopens it on the selected row.
    keyUp(Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(list()->rowCount(), 1);
    QVERIFY(m_editor->isVisible());
    m_editor->hide();
    keyUp(Qt::Key_E);
    QVERIFY(m_editor->isVisible());
    // The main keyboard's minus does nothing; the keypad's removes.
    keyUp(Qt::Key_Minus);
    QCOMPARE(list()->rowCount(), 1);
    // Add item made only Edit item available at once; the timer's tick brings Remove item.
    QVERIFY(!available("cmdRemoveItem"));
    m_window->updateAvailability();
    keyUp(Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(list()->rowCount(), 0);
}

void TestItemCommands::doubleClickOpensEditor()
{
    list()->insertAtTop({makeItem("Key binding", "a", "1"), makeItem("Key binding", "b", "2")});
    m_window->updateAvailability();
    // topLevelItem is indexed from 0, so index 1 is the second row, whose key is b.
    const QRect rowRect = list()->visualItemRect(list()->topLevelItem(1));
    // A single click selects the row first, and the double click then opens it.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, rowRect.center());
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, rowRect.center());
    QVERIFY(m_editor->isVisible());
    QCOMPARE(m_editor->keyName(), QStringLiteral("b"));
}

void TestItemCommands::closingMainWindowClosesEditor()
{
    m_window->addItem();
    QVERIFY(m_editor->isVisible());
    // Saved as it is: closing asks nothing.
    m_window->markSaved();
    QVERIFY(m_window->close());
    QVERIFY(!m_editor->isVisible());
}

void TestItemCommands::keysActOnTheClickedRow()
{
    // Item names beginning with the letters and marks of the keys: typing must not move the selection
    // away from the row the player clicked before the command runs on key-up.
    list()->insertAtTop({makeItem("Key binding", "MOUSE1", "+attack"),
                         makeItem("Command alias", "-attack", "x"), makeItem("Key binding", "e", "+forward"),
                         makeItem("Command alias", "-e", "y"), makeItem("Key binding", "END", "+back")});
    m_window->updateAvailability();
    // Clicks column 1 of a row numbered from 1, while the model index counts from 0, hence row -
    // 1; row 2 clicks model row 1.
    const auto clickItemCell = [this](int row) {
        const QRect cell = list()->visualRect(list()->model()->index(row - 1, 1));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QCOMPARE(list()->selectedRow(), row);
    };

    clickItemCell(1);
    // If E had moved the selection to the e row, the editor would show +forward instead of
    // +attack.
    keyUp(Qt::Key_E);
    QVERIFY(m_editor->isVisible());
    QCOMPARE(edit("txtBind")->text(), QStringLiteral("+attack"));
    m_editor->hide();

    clickItemCell(1);
    // Keypad minus removes the MOUSE1 row, even though a minus also starts the names -attack and
    // -e.
    keyUp(Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(rows(), (QList<ConfigItem>{
                         makeItem("Command alias", "-attack", "x"), makeItem("Key binding", "e", "+forward"),
                         makeItem("Command alias", "-e", "y"), makeItem("Key binding", "END", "+back")}));

    clickItemCell(2);
    // After the first removal, row 2 is the e binding, and that is the row removed.
    keyUp(Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(rows(), (QList<ConfigItem>{makeItem("Command alias", "-attack", "x"),
                                        makeItem("Command alias", "-e", "y"),
                                        makeItem("Key binding", "END", "+back")}));
}

void TestItemCommands::laptopKeysActOnTheListWithTheFocus()
{
    list()->insertAtTop({makeItem("Key binding", "a", "1"), makeItem("Key binding", "b", "2")});
    // Two folder entries give the folder list something for Delete to remove later.
    m_window->folderList()->append(QStringLiteral("baseq2"));
    m_window->folderList()->append(QStringLiteral("ctf"));
    m_window->updateAvailability();

    list()->setFocus();
    list()->selectRow(2);
    // Delete on the focused item list removes the selected row 2, the b binding.
    keyUp(Qt::Key_Delete);
    QCOMPARE(rows(), QList<ConfigItem>{makeItem("Key binding", "a", "1")});
    // Insert adds a row and opens the editor, like Add item.
    keyUp(Qt::Key_Insert);
    QCOMPARE(rows().size(), 2);
    QVERIFY(m_editor->isVisible());
    m_editor->hide();

    FolderListWidget *folders = m_window->folderList();
    folders->setFocus();
    folders->setCurrentRow(0);
    m_window->updateAvailability();
    // With the folder list focused, Delete removes its current entry, baseq2, and leaves the item
    // rows alone.
    QTest::keyPress(folders, Qt::Key_Delete);
    QTest::keyRelease(folders, Qt::Key_Delete);
    QCOMPARE(folders->count(), 1);
    QCOMPARE(folders->entry(0), QStringLiteral("ctf"));
    QCOMPARE(rows().size(), 2);
    // Insert in the folder list opens the add-folder dialog.
    m_interaction.answerModal([](QDialog *) { return 0; });
    QTest::keyPress(folders, Qt::Key_Insert);
    QTest::keyRelease(folders, Qt::Key_Insert);
    QCOMPARE(m_interaction.asked().size(), 1);
    QCOMPARE(m_interaction.asked().front().kind, ScriptedUserInteraction::Kind::Modal);
    // Reset so that cleanup's check for no recorded questions passes.
    m_interaction.reset();
    QCOMPARE(rows().size(), 2);
}

void TestItemCommands::scriptsFromTheEditor()
{
    // The editor opens the setup's scripts at a glance over itself, and Show in list selects the row the
    // player chose there.
    list()->insertAtTop({makeItem("Key binding", "MOUSE2", "+rj"), makeItem("Command alias", "+rj", "+jump; +attack"),
                         makeItem("Command alias", "-rj", "-jump; -attack")});
    list()->selectRow(1);
    m_window->updateAvailability();
    QVERIFY(CommandRunner::run(*m_window, "cmdEditItem"));
    auto *button = m_editor->findChild<QPushButton *>(QStringLiteral("cmdScripts"));
    QVERIFY(button);
    QVERIFY(button->isVisible());
    QWidget *owner = nullptr;
    QStringList names;
    // owner records the dialog's parent and names collects column 1 of each alias row. Any dialog
    // other than a ScriptsDialog is rejected without being inspected.
    m_interaction.answerModal([&](QDialog *dialog) {
        auto *scripts = qobject_cast<ScriptsDialog *>(dialog);
        if (!scripts)
            return int(QDialog::Rejected);
        owner = scripts->parentWidget();
        QTreeWidget *aliases = scripts->list();
        for (int i = 0; i < aliases->topLevelItemCount(); ++i)
            names << aliases->topLevelItem(i)->text(1);
        aliases->setFocus();
        // Item 1 is the second alias, -rj, which is row 3 in the main list.
        aliases->setCurrentItem(aliases->topLevelItem(1));
        QTest::mouseClick(scripts->findChild<QPushButton *>(QStringLiteral("cmdShowRow")), Qt::LeftButton);
        // The dialog's own result after Show in list becomes the modal answer.
        return scripts->result();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_interaction.asked().size(), 1);
    QCOMPARE(owner, m_editor);
    // Only the two aliases appear, in list order; the MOUSE2 binding is not among them.
    QCOMPARE(names, (QStringList{QStringLiteral("+rj"), QStringLiteral("-rj")}));
    // -rj is row 3 of the item list, so Show in list moved the selection there from row 1.
    QCOMPARE(list()->selectedRow(), 3);
    // Reset so that cleanup's check for no recorded questions passes after the one modal request.
    m_interaction.reset();
}

QTEST_MAIN(TestItemCommands)
#include "tst_ItemCommands.moc"
