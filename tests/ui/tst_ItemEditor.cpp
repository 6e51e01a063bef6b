/*
 * Drives the item editor window with Qt Test against a live ConfigListWidget. It checks the
 * window's layout, focus order and access keys, and how a selected row fills all four type panels.
 * It checks that Apply, OK and Cancel write back into the row that was loaded, even after that row
 * is removed, moved or resorted in the list. It also covers the sets file of setting names and its
 * grouping by game, the command before a setting, notes beside a value, key-name hints, the key
 * chooser, the limit on line length and the "Runs:" text under the fields. init gives each test a
 * fresh list and editor sharing one ScriptedUserInteraction and ProgramState, and cleanup requires
 * the interaction's unexpected() count to be zero. The helpers find controls by object name and
 * load rows by their position in the list, counted from 1.
 */
#include "app/ItemType.h"
#include "app/Game.h"
#include "support/ScriptedUserInteraction.h"
#include "support/TestContext.h"
#include "app/Translations.h"
#include "ui/ConfigListWidget.h"
#include "ui/ItemEditor.h"
#include "ui/KeyChooser.h"
#include "ui/skin/KeyCap.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

// Registers ConfigItem with Qt's meta-type system so the data tables can hold rows in their
// columns and QFETCH can take them back out.
Q_DECLARE_METATYPE(ConfigItem)

// The item editor against a real item list: loading a row, switching types, Apply, OK and Cancel, the
// setting names of the sets file, and the key chooser behind "Choose key".
class TestItemEditor : public QObject
{
    Q_OBJECT

private:
    // Supplies the answers for the message boxes and modal dialogs the editor raises; tests queue
    // them with answer() or answerModal() before the action that asks.
    ScriptedUserInteraction m_interaction;
    // Handed to the editor by reference, so a test that sets game here before loading a row
    // changes the game the editor judges names, keys and commands against.
    ProgramState m_state;
    // Holds the rows the editor loads from and writes into; the row numbers passed to selectRow,
    // row and removeRow count from 1.
    std::unique_ptr<ConfigListWidget> m_list;
    // The editor is built with the raw list pointer, which is why cleanup destroys the editor
    // before the list.
    std::unique_ptr<ItemEditor> m_editor;

    // Looks a control up by object name anywhere under the editor, panels included, so the object
    // names are part of what these tests check.
    template <typename T = QWidget> T *control(const char *name) const
    {
        T *widget = m_editor->findChild<T *>(QLatin1String(name));
        // A missing name ends the whole run through qFatal instead of failing one check, so a
        // renamed control shows at once.
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QLineEdit *edit(const char *name) const { return control<QLineEdit>(name); }
    // The setting name is an editable combo box, so its text is read through currentText() or its
    // lineEdit(), never as a plain QLineEdit.
    QComboBox *settingField() const { return control<QComboBox>("txtItem"); }
    QRadioButton *typeOption(int type) const
    {
        // The options are named optType0 to optType3 after the type's stored number, which is why
        // tests pass storedNumber(...) here.
        return control<QRadioButton>(qPrintable(QStringLiteral("optType%1").arg(type)));
    }
    // The list holds these rows, top first, and row r is loaded into the editor.
    void load(const QList<ConfigItem> &rows, int r)
    {
        // Empties the list first so that row 1 is the first given row; insertAtTop keeps the given
        // rows in their order.
        m_list->removeAll();
        m_list->insertAtTop(rows);
        load(r);
    }
    void load(int r)
    {
        // Selecting a row does not load it by itself: loadSelectedRow copies it into every panel
        // and must report success, or the test is marked failed.
        m_list->selectRow(r);
        QVERIFY(m_editor->loadSelectedRow());
    }
    QList<ConfigItem> rows() const { return allRows(*m_list); }
    // Returns the index of the first of the binding, setting and alias panels that would show.
    // That index equals the type's stored number. When none of them shows, only the comment panel
    // beneath is left, and its number is returned.
    int visiblePanel() const
    {
        const char *const names[] = {"picBind", "picSetting", "picAlias"};
        for (int i = 0; i < 3; ++i) {
            // isVisibleTo the editor answers even while the window itself is hidden, as in
            // loadRow, which never shows it.
            if (control(names[i])->isVisibleTo(m_editor.get()))
                return i;
        }
        return storedNumber(ItemType::Comment);
    }
    // A real mouse click, so the button's clicked signal runs as it does for the player.
    void click(const char *name) { QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton); }
    // Types the text as a player does: each key pressed and released on the editor's window, from where
    // it goes to the focused field, or to a list of completions while one is open.
    void typeAsPlayer(const QString &text)
    {
        // Sending each key to the window handle lets Qt route it to whatever widget holds the
        // focus at that moment, as it routes real input, so an open completion popup or a focus
        // change takes effect.
        for (const QChar c : text)
            QTest::keyClick(m_editor->windowHandle(), c.toLatin1());
    }
    void pressAsPlayer(Qt::Key key) { QTest::keyClick(m_editor->windowHandle(), key); }
    // A sets file with names that begin alike, so that typing opens the list of completions.
    void loadSetsBeginningAlike()
    {
        // Three names begin with cl, so typing cl in the name field offers completions; the lines
        // end in CR LF and carry bracketed game tags like the other sets contents in this file.
        writeBytes(m_sets.filePath(QStringLiteral("sets")),
                   "cl_run 1 makes you always run [Q2 Q3]\r\ncl_bob How far the view bobs [Q1 QW]\r\n"
                   "cl_maxpackets Most packets per second sent to the server [Q3]\r\n");
        // Fills the setting field's drop-down list and its completer from the file just written.
        m_editor->loadSettingNames(m_sets.path());
    }
    // One temporary folder for the whole run; loadSetsBeginningAlike rewrites its sets file each
    // time it is called.
    QTemporaryDir m_sets;
    void showEditor()
    {
        m_editor->present();
        // Tests that type or check focus wait for the window to become active, since
        // focus-dependent keys reach the editor only then.
        QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
    }

private Q_SLOTS:
    void init()
    {
        // Qt Test calls init before every test function, so each one starts with Quake 3, an empty
        // list, a new editor and no queued answers.
        m_interaction.reset();
        m_state.game = Game::Quake3;
        m_list = std::make_unique<ConfigListWidget>();
        m_editor = std::make_unique<ItemEditor>(m_list.get(), m_interaction, m_state);
    }
    void cleanup()
    {
        // Checked before the teardown, so a message or dialog that a test did not expect fails
        // that test.
        QCOMPARE(m_interaction.unexpected(), 0);
        m_editor.reset();
        m_list.reset();
    }

    // Each test with a _data companion runs once per row of its table; the others run once.
    void window();
    void controls_data();
    void controls();
    void tabOrderAndAccessKeys();
    void opensInTheFirstTextField_data();
    void opensInTheFirstTextField();
    void loadRow_data();
    void loadRow();
    void unknownTypeKeepsPanel();
    void noSelectedRow();
    void switchTypeAndApply_data();
    void switchTypeAndApply();
    void applyTwiceThenCancel();
    void editingKeepsSettingForm();
    void settingCommand_data();
    void settingCommand();
    void choosingSettingCommand();
    void okWritesAndHides();
    void editedRowRemoved();
    void editedRowMoved();
    void editedRowResorted();
    void settingNames();
    void missingSetsFile();
    void pickingSettingName();
    void spacesInNames();
    void focusSelectsText();
    void descriptionsWholeInTheLanguage_data();
    void descriptionsWholeInTheLanguage();
    void noteBesideTheValue_data();
    void noteBesideTheValue();
    void settingNameHeardByScreenReaders_data();
    void settingNameHeardByScreenReaders();
    void chooseKey();
    void typedKeyNames_data();
    void typedKeyNames();
    void keyHints_data();
    void keyHints();
    void chooserSeesTheSetup();
    void settingNamesOfTheGame_data();
    void settingNamesOfTheGame();
    void overlongLineRefused_data();
    void overlongLineRefused();
    void runsUnderTheFields_data();
    void runsUnderTheFields();
};

void TestItemEditor::window()
{
    // frmEdit here, and the control names used below, are what control() looks up.
    QCOMPARE(m_editor->objectName(), QStringLiteral("frmEdit"));
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("Edit item"));
    // 6990 x 1635 twips, two lines of hints under the first field and four of what the item runs under
    // the second.
    QCOMPARE(m_editor->size(), QSize(466, 200));
    // Equal minimum and maximum sizes fix the window at the size checked above.
    QCOMPARE(m_editor->minimumSize(), m_editor->maximumSize());
    QVERIFY(!m_editor->isModal());
    const Qt::WindowFlags flags = m_editor->windowFlags();
    // None of close, minimize or maximize is in the title bar, which leaves OK, Apply, Cancel and
    // Escape to close the window.
    QVERIFY(
        !(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Because OK is the default button, Enter in a text field writes and closes, as
    // tabOrderAndAccessKeys checks.
    QVERIFY(control<QPushButton>("cmdOK")->isDefault());
    // With auto-default off, giving Choose key the focus does not make it the button that Enter
    // presses.
    QVERIFY(!control<QPushButton>("cmdKey")->autoDefault());

    // Key binding is chosen at first; the comment panel is the one showing, beneath the other three.
    QVERIFY(typeOption(0)->isChecked());
    QCOMPARE(visiblePanel(), storedNumber(ItemType::Comment));
    QVERIFY(control("picComment")->isVisibleTo(m_editor.get()));
    // children() lists the widgets in their stacking order among siblings, so the comment panel
    // standing earlier means it lies under the other three.
    const QObjectList stacking = m_editor->children();
    for (const char *panel : {"picBind", "picSetting", "picAlias"})
        QVERIFY(stacking.indexOf(control("picComment")) < stacking.indexOf(control(panel)));
    // A new editor starts with ESCAPE as its key name.
    QCOMPARE(control<QLineEdit>("lblKey")->text(), QStringLiteral("ESCAPE"));
}

void TestItemEditor::controls_data()
{
    // Places are relative to the parent widget: the window for captions, options, panels and
    // buttons, and the panel for everything inside one.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place"); // width or height 0: not fixed

    // The type caption and the four options sit in one row across the top, at y 8.
    QTest::newRow("lblCap3") << "lblCap3"
                             << "Ty&pe:" << QRect(4, 8, 0, 0);
    QTest::newRow("optType0") << "optType0"
                              << "Key &binding" << QRect(100, 8, 0, 0);
    QTest::newRow("optType1") << "optType1"
                              << "Quake &setting" << QRect(180, 8, 0, 0);
    QTest::newRow("optType2") << "optType2"
                              << "Command &alias" << QRect(272, 8, 0, 0);
    QTest::newRow("optType3") << "optType3"
                              << "Commen&t" << QRect(368, 8, 0, 0);
    // All four panels share one rectangle, so the panel shown covers the comment panel.
    for (const char *panel : {"picBind", "picSetting", "picAlias", "picComment"})
        QTest::newRow(panel) << panel << "" << QRect(4, 28, 457, 140);
    QTest::newRow("cmdKey") << "cmdKey"
                            << "Choose &key" << QRect(92, 4, 81, 21);
    QTest::newRow("lblCap7") << "lblCap7"
                             << "Key &name:" << QRect(0, 8, 0, 0);
    // lblKey is a QLineEdit despite its prefix, so controls() reads its text as the caption.
    QTest::newRow("lblKey") << "lblKey"
                            << "ESCAPE" << QRect(180, 4, 277, 21);
    // Escape, the key of a new item, opens the menu in every game.
    QTest::newRow("lblKeyHint") << "lblKeyHint"
                                << "Quake 3 keeps this key for itself: a binding of it never runs."
                                << QRect(92, 25, 365, 30);
    // Inside every panel the captions line up at x 0 and the fields at x 92, with the second
    // caption at y 63.
    QTest::newRow("lblCap2") << "lblCap2"
                             << "D&efinition:" << QRect(0, 63, 0, 0);
    // A height of 0 leaves the height of text fields unchecked.
    QTest::newRow("txtBind") << "txtBind"
                             << "" << QRect(92, 59, 365, 0);
    // lblRuns and lblAliasRuns take the same place in their panels, under the second field.
    QTest::newRow("lblRuns") << "lblRuns"
                             << "" << QRect(92, 83, 365, 56);
    QTest::newRow("lblCap0") << "lblCap0"
                             << "&Item:" << QRect(0, 4, 0, 0);
    // The command of the setting's line stands before its name, as in the line.
    QTest::newRow("cmbCommand") << "cmbCommand"
                                << "" << QRect(92, 0, 76, 21);
    // The name field starts just after the command box: 92 + 76 + 4 = 172.
    QTest::newRow("txtItem") << "txtItem"
                             << "" << QRect(172, 0, 285, 0);
    QTest::newRow("lblCap1") << "lblCap1"
                             << "Con&figuration:" << QRect(0, 63, 0, 0);
    QTest::newRow("lblDescription") << "lblDescription"
                                    << "" << QRect(92, 25, 365, 30);
    // The width of txtConfig is not fixed here; noteBesideTheValue checks it at 365 when no note
    // is shown.
    QTest::newRow("txtConfig") << "txtConfig"
                               << "" << QRect(92, 59, 0, 0);
    QTest::newRow("lblCap4") << "lblCap4"
                             << "A&lias:" << QRect(0, 4, 0, 0);
    QTest::newRow("txtAlias") << "txtAlias"
                              << "" << QRect(92, 0, 0, 0);
    QTest::newRow("lblCap5") << "lblCap5"
                             << "Comman&d:" << QRect(0, 63, 0, 0);
    QTest::newRow("txtCommand") << "txtCommand"
                                << "" << QRect(92, 59, 0, 0);
    QTest::newRow("lblAliasRuns") << "lblAliasRuns"
                                  << "" << QRect(92, 83, 365, 56);
    QTest::newRow("lblCap6") << "lblCap6"
                             << "Co&mment:" << QRect(0, 4, 0, 0);
    QTest::newRow("txtComment") << "txtComment"
                                << "" << QRect(92, 0, 0, 0);
    // The three buttons stand 88 pixels apart under the panels, which end at 28 + 140 = 168.
    QTest::newRow("cmdOK") << "cmdOK"
                           << "&OK" << QRect(104, 175, 81, 21);
    QTest::newRow("cmdApply") << "cmdApply"
                              << "Appl&y" << QRect(192, 175, 81, 21);
    QTest::newRow("cmdCancel") << "cmdCancel"
                               << "&Cancel" << QRect(280, 175, 81, 21);
}

void TestItemEditor::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    // qPrintable's buffer lives until the end of the full expression, which is long enough for
    // findChild.
    QWidget *widget = control(qPrintable(name));
    QCOMPARE(widget->pos(), place.topLeft());
    // A zero width or height in the table skips that check.
    if (place.width() > 0)
        QCOMPARE(widget->width(), place.width());
    if (place.height() > 0)
        QCOMPARE(widget->height(), place.height());
    QString text;
    // The caption comes from a label or a button; of the line edits only lblKey is read, so any
    // other field compares as empty.
    if (auto *label = qobject_cast<QLabel *>(widget))
        text = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        text = button->text();
    else if (auto *edit = qobject_cast<QLineEdit *>(widget); edit && name == QLatin1String("lblKey"))
        text = edit->text();
    QCOMPARE(text, caption);
    // Every control lies inside the window or its panel.
    QVERIFY(widget->parentWidget()->rect().contains(widget->geometry()));
}

void TestItemEditor::tabOrderAndAccessKeys()
{
    // Each caption's access key leads to its field.
    const struct
    {
        const char *label;
        const char *buddy;
    } buddies[] = {{"lblCap3", "optType0"},   {"lblCap7", "lblKey"},    {"lblCap2", "txtBind"},
                   {"lblCap0", "txtItem"},    {"lblCap1", "txtConfig"}, {"lblCap4", "txtAlias"},
                   {"lblCap5", "txtCommand"}, {"lblCap6", "txtComment"}};
    // A buddy is what the caption's & key moves the focus to.
    for (const auto &b : buddies)
        QCOMPARE(control<QLabel>(b.label)->buddy(), control(b.buddy));

    // One key binding row, so the binding panel is the one shown.
    load({makeItem("Key binding", "F5", "say hi")}, 1);
    showEditor();
    // Tab walks the type options, the shown panel and the buttons; the hidden panels are skipped.
    QCOMPARE(QApplication::focusWidget(), control("lblKey"));
    // The list ends back on lblKey, so one pass of Tab wraps round the whole window.
    const char *const order[] = {"txtBind", "cmdOK", "cmdApply", "cmdCancel", "optType0", "cmdKey", "lblKey"};
    for (const char *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(next));
    }

    // Alt+S chooses Quake setting, Alt+I goes to its name, Alt+Y applies (a button pressed by its access
    // key shows itself pressed for a moment first).
    QTest::keyClick(m_editor.get(), Qt::Key_S, Qt::AltModifier);
    // QTRY waits out that moment before the option reads as checked.
    QTRY_VERIFY(typeOption(storedNumber(ItemType::QuakeSetting))->isChecked());
    QCOMPARE(visiblePanel(), storedNumber(ItemType::QuakeSetting));
    QTest::keyClick(m_editor.get(), Qt::Key_I, Qt::AltModifier);
    // The access key of a caption moves the focus at once, with no delay like a button's.
    QCOMPARE(QApplication::focusWidget(), settingField());
    QTest::keyClicks(settingField(), QStringLiteral("fov"));
    QTest::keyClick(m_editor.get(), Qt::Key_Y, Qt::AltModifier);
    // The typed name replaces F5 entirely, and the value carries over from the binding panel,
    // since every panel was filled with the row's two texts.
    QTRY_COMPARE(m_list->row(1), makeItem("Quake setting", "fov", "say hi"));
    // Alt+B back to Key binding, Alt+E to its definition; Enter is OK.
    QTest::keyClick(m_editor.get(), Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(visiblePanel(), storedNumber(ItemType::KeyBinding));
    QTest::keyClick(m_editor.get(), Qt::Key_E, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), control("txtBind"));
    QTest::keyClicks(control("txtBind"), QStringLiteral("+attack"));
    // Return in a text field presses the default OK button.
    QTest::keyClick(control("txtBind"), Qt::Key_Return);
    QCOMPARE(m_list->row(1), makeItem("Key binding", "F5", "+attack"));
    QVERIFY(!m_editor->isVisible());
    // Escape is Cancel.
    showEditor();
    QTest::keyClicks(control("txtBind"), QStringLiteral("lost"));
    QTest::keyClick(control("txtBind"), Qt::Key_Escape);
    QVERIFY(!m_editor->isVisible());
    QCOMPARE(m_list->row(1), makeItem("Key binding", "F5", "+attack"));
}

void TestItemEditor::opensInTheFirstTextField_data()
{
    QTest::addColumn<ConfigItem>("row");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed"); // what typing "f1" leaves there

    QTest::newRow("key binding") << makeItem("Key binding", "F5", "say hi") << "lblKey" << "F1";
    QTest::newRow("setting") << makeItem("Quake setting", "fov", "90") << "txtItem" << "f1";
    QTest::newRow("alias") << makeItem("Command alias", "zoom", "fov 30") << "txtAlias" << "f1";
    QTest::newRow("comment") << makeItem("Comment", "", "tuned") << "txtComment" << "f1";
}

void TestItemEditor::opensInTheFirstTextField()
{
    QFETCH(ConfigItem, row);
    QFETCH(QString, field);
    QFETCH(QString, typed);

    // The editor opens on the second of several rows, after a row of another type: the letters the
    // player types go into the first text field of the panel shown, never into a button.
    load({makeItem("Quake setting", "name", "x"), row, makeItem("Key binding", "ESCAPE", "say HI")}, 1);
    // Row 1, a setting, is loaded before row 2, so the editor comes to this row from another
    // type's panel.
    load(2);
    showEditor();
    // Waits until some widget holds the focus before checking which one does.
    QTRY_VERIFY(QApplication::focusWidget());
    QWidget *focus = QApplication::focusWidget();
    QCOMPARE(focus->objectName(), field);
    QTest::keyClicks(focus, QStringLiteral("f1"));
    const auto *edit = qobject_cast<QLineEdit *>(focus);
    // The setting field is a combo box, so its text comes from currentText; the texts are compared
    // in upper case, so the case the field keeps is not checked.
    const QString text = edit ? edit->text() : settingField()->currentText();
    QCOMPARE(text.toUpper(), typed.toUpper());
}

void TestItemEditor::loadRow_data()
{
    QTest::addColumn<ConfigItem>("row");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("comment");

    // type is the stored number of the row's type; comment is what the comment panel shows, the
    // name and the value joined by one space, with the outer spaces trimmed.
    QTest::newRow("key binding") << makeItem("Key binding", "ESCAPE", "say HI") << 0 << "ESCAPE say HI";
    QTest::newRow("setting") << makeItem("Quake setting", "fov", "90") << 1 << "fov 90";
    QTest::newRow("alias") << makeItem("Command alias", "zoom", "fov 30; sensitivity 2") << 2
                           << "zoom fov 30; sensitivity 2";
    QTest::newRow("comment") << makeItem("Comment", "a", "b c") << 3 << "a b c";
    QTest::newRow("new comment: no leading space") << makeItem("Comment", "", "x") << 3 << "x";
    // " a " and " b " join to " a   b ": the name's trailing space, the joining space and the
    // value's leading space stay, and only the two outer spaces go.
    QTest::newRow("outer spaces go, inner stay") << makeItem("Comment", " a ", " b ") << 3 << "a   b";
    // A tab is not trimmed, and an empty value adds no trailing space.
    QTest::newRow("only spaces are trimmed") << makeItem("Comment", "\ta", "") << 3 << "\ta";
}

void TestItemEditor::loadRow()
{
    QFETCH(ConfigItem, row);
    QFETCH(int, type);
    QFETCH(QString, comment);
    // Row 2, below a comment, is the one loaded.
    load({makeItem("Comment", "above", ""), row}, 2);
    // Every panel holds the row's two texts, whatever its type.
    QCOMPARE(control<QLineEdit>("lblKey")->text(), row.name);
    QCOMPARE(edit("txtBind")->text(), row.value);
    QCOMPARE(settingField()->currentText(), row.name);
    QCOMPARE(edit("txtConfig")->text(), row.value);
    QCOMPARE(edit("txtAlias")->text(), row.name);
    QCOMPARE(edit("txtCommand")->text(), row.value);
    QCOMPARE(edit("txtComment")->text(), comment);
    QVERIFY(typeOption(type)->isChecked());
    QCOMPARE(storedNumber(m_editor->itemType()), type);
    QCOMPARE(visiblePanel(), type);
    // The comment panel beneath takes keys only when it is the one showing.
    QCOMPARE(control("picComment")->isEnabled(), type == storedNumber(ItemType::Comment));
    QVERIFY(control("picComment")->isVisibleTo(m_editor.get()));
}

void TestItemEditor::unknownTypeKeepsPanel()
{
    // Row 1, an alias, is loaded first, so that when row 2 with its unknown type is loaded, the
    // editor holds a type from the previous load.
    load({makeItem("Command alias", "a", "b"), makeItem("Bogus", "x", "y")}, 1);
    load(2);
    // The option and panel of the previous edit stay, with the new row's texts in them.
    QVERIFY(typeOption(storedNumber(ItemType::CommandAlias))->isChecked());
    QCOMPARE(visiblePanel(), storedNumber(ItemType::CommandAlias));
    QCOMPARE(edit("txtAlias")->text(), QStringLiteral("x"));
    // Apply then writes that type's name.
    m_editor->apply();
    QCOMPARE(m_list->row(2), makeItem("Command alias", "x", "y"));
    // Row 1 stays as it was: only the row loaded last is written.
    QCOMPARE(m_list->row(1), makeItem("Command alias", "a", "b"));
}

void TestItemEditor::noSelectedRow()
{
    load({makeItem("Quake setting", "fov", "90")}, 1);
    // With the selection cleared, loadSelectedRow has no row to take.
    m_list->clearSelection();
    // The new top row pushes the loaded setting down to row 2; the selection is cleared again so
    // that the next load finds none.
    m_list->insertAtTop({makeItem("Key binding", "a", "b")});
    m_list->clearSelection();
    // A load that fails returns false and leaves the previous row's fields and chosen type in
    // place.
    QVERIFY(!m_editor->loadSelectedRow());
    QCOMPARE(edit("txtConfig")->text(), QStringLiteral("90"));
    QVERIFY(typeOption(storedNumber(ItemType::QuakeSetting))->isChecked());
    // Apply still writes into the row loaded before.
    m_editor->apply();
    // The unchanged setting is written back as row 2, so the editor follows the row it loaded
    // rather than the row's old position.
    QCOMPARE(rows(), (QList{makeItem("Key binding", "a", "b"), makeItem("Quake setting", "fov", "90")}));
}

void TestItemEditor::switchTypeAndApply_data()
{
    QTest::addColumn<ConfigItem>("row");
    QTest::addColumn<int>("switchTo");
    QTest::addColumn<ConfigItem>("written");

    // Between binding, setting and alias, the name and the value carry over unchanged, since each
    // panel holds the same two texts.
    QTest::newRow("binding to setting")
        << makeItem("Key binding", "ESCAPE", "say HI") << 1 << makeItem("Quake setting", "ESCAPE", "say HI");
    // For a comment, the comment panel's text, ESCAPE say HI, becomes the name, and the value is
    // left empty.
    QTest::newRow("binding to comment")
        << makeItem("Key binding", "ESCAPE", "say HI") << 3 << makeItem("Comment", "ESCAPE say HI", "");
    QTest::newRow("setting to binding")
        << makeItem("Quake setting", "fov", "90") << 0 << makeItem("Key binding", "fov", "90");
    QTest::newRow("alias to setting")
        << makeItem("Command alias", "+zoom", "fov 30") << 1 << makeItem("Quake setting", "+zoom", "fov 30");
    QTest::newRow("comment to alias")
        << makeItem("Comment", "a", "b") << 2 << makeItem("Command alias", "a", "b");
    // A comment with an empty name shows just "comment", which is written back as the name with an
    // empty value.
    QTest::newRow("comment stays comment")
        << makeItem("Comment", "", "comment") << 3 << makeItem("Comment", "comment", "");
    // Spaces and quotes are written back exactly as they were loaded.
    QTest::newRow("nothing trimmed or quoted") << makeItem("Quake setting", " name ", "\"Player\" ") << 1
                                               << makeItem("Quake setting", " name ", "\"Player\" ");
    QTest::newRow("empty texts") << makeItem("Command alias", "", "") << 2
                                 << makeItem("Command alias", "", "");
}

void TestItemEditor::switchTypeAndApply()
{
    QFETCH(ConfigItem, row);
    QFETCH(int, switchTo);
    QFETCH(ConfigItem, written);
    // The comments above and below check that Apply touches only row 2.
    load({makeItem("Comment", "first", ""), row, makeItem("Comment", "last", "")}, 2);
    showEditor();
    QTest::mouseClick(typeOption(switchTo), Qt::LeftButton);
    QCOMPARE(visiblePanel(), switchTo);
    click("cmdApply");
    QCOMPARE(rows(), (QList{makeItem("Comment", "first", ""), written, makeItem("Comment", "last", "")}));
    // Apply leaves the editor open, unlike OK.
    QVERIFY(m_editor->isVisible());
}

void TestItemEditor::applyTwiceThenCancel()
{
    load({makeItem("Quake setting", "fov", "90")}, 1);
    showEditor();
    edit("txtConfig")->setText(QStringLiteral("100"));
    click("cmdApply");
    edit("txtConfig")->setText(QStringLiteral("110"));
    click("cmdApply");
    edit("txtConfig")->setText(QStringLiteral("120"));
    click("cmdCancel");
    QVERIFY(!m_editor->isVisible());
    // Cancel undoes nothing already applied: 110 from the last Apply stays, and 120, never
    // applied, is not written.
    QCOMPARE(m_list->row(1), makeItem("Quake setting", "fov", "110"));
    // Hidden, the editor keeps its fields.
    QCOMPARE(edit("txtConfig")->text(), QStringLiteral("120"));
}

void TestItemEditor::editingKeepsSettingForm()
{
    // A setting read from "floodprot 4 4 10" is written back without set, its words apart, after an edit
    // too, and while the list is sorted.
    ConfigItem bare = makeItem("Quake setting", "floodprot", "4 4 10");
    bare.form = SettingForm::Bare;
    load({makeItem("Key binding", "x", "+jump"), bare}, 2);
    // Sorting by column 3 may move the row as its value changes, so the row is found by its name
    // below rather than by its position.
    m_list->setSortColumn(3);
    showEditor();
    edit("txtConfig")->setText(QStringLiteral("8 8 20"));
    click("cmdApply");
    const QList<ConfigItem> now = rows();
    const auto edited = std::find_if(now.cbegin(), now.cend(), [](const ConfigItem &item) {
        return item.name == QLatin1String("floodprot");
    });
    QVERIFY(edited != now.cend());
    QCOMPARE(edited->value, QStringLiteral("8 8 20"));
    // The form is checked on its own, after an edit that changed the value.
    QCOMPARE(edited->form, SettingForm::Bare);
}

// The command a setting's line begins with shows before its name: a setting made in the program gets the
// game's own form for a setting the player wants kept, a row read from a file its line's command. The list
// offers the commands of the setup's game.
void TestItemEditor::settingCommand_data()
{
    // gameNumber is the game's stored number, 0, 1 and 2 going with the Quake, Quake 2 and Quake 3
    // rows; offered lists the command box's entries in order.
    QTest::addColumn<int>("gameNumber");
    QTest::addColumn<ConfigItem>("row");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("offered");

    // The order in which Quake 3 offers its commands, seta first.
    const QStringList quake3{"seta", "set", "sets", "setu", "none"};
    const auto formed = [](ConfigItem item, SettingForm form) {
        item.form = form;
        return item;
    };
    const ConfigItem fov = makeItem("Quake setting", "cg_fov", "110");
    QTest::newRow("Quake 3, made in the program") << 2 << fov << "seta" << quake3;
    QTest::newRow("Quake 3, a command")
        << 2 << makeItem("Quake setting", "exec", "a.cfg") << "none" << quake3;
    QTest::newRow("Quake 3, read with sets")
        << 2 << formed(fov, SettingForm::of(SettingCommand::Sets, true)) << "sets" << quake3;
    QTest::newRow("Quake 3, read bare") << 2 << formed(fov, SettingForm::BareQuoted) << "none" << quake3;
    QTest::newRow("Quake 2, made in the program")
        << 1 << makeItem("Quake setting", "fov", "90") << "set" << QStringList{"set", "none"};
    // A command the game does not list, seta in Quake 2, is added after the game's own entries and
    // shown.
    QTest::newRow("Quake 2, read with seta") << 1 << formed(fov, SettingForm::of(SettingCommand::Seta))
                                             << "seta" << QStringList{"set", "none", "seta"};
    // In Quake the shown command depends on the setting: viewsize shows none and nick shows set,
    // while the list offered is the same for both.
    QTest::newRow("Quake, a variable of the game")
        << 0 << makeItem("Quake setting", "viewsize", "100") << "none" << QStringList{"none", "set"};
    QTest::newRow("Quake, a variable of the player")
        << 0 << makeItem("Quake setting", "nick", "{Doom}") << "set" << QStringList{"none", "set"};
}

void TestItemEditor::settingCommand()
{
    QFETCH(int, gameNumber);
    QFETCH(ConfigItem, row);
    QFETCH(QString, shown);
    QFETCH(QStringList, offered);
    m_state.game = gameFromStoredNumber(gameNumber);

    load({row}, 1);
    auto *box = control<QComboBox>("cmbCommand");
    QCOMPARE(box->currentText(), shown);
    QStringList words;
    for (int i = 0; i < box->count(); ++i)
        words.append(box->itemText(i));
    QCOMPARE(words, offered);
    // The tooltip says what the command does.
    QVERIFY2(box->toolTip().startsWith(shown + u':'), qPrintable(box->toolTip()));
    // Applied untouched, the row keeps its form.
    showEditor();
    click("cmdApply");
    // Apply on an untouched row must leave its form exactly as it was loaded, whichever command
    // was shown.
    QVERIFY(m_list->row(1).form == row.form);
}

void TestItemEditor::choosingSettingCommand()
{
    load({makeItem("Quake setting", "sv_hostname", "Frag Arena")}, 1);
    showEditor();
    auto *box = control<QComboBox>("cmbCommand");
    // A row made without a form shows seta in Quake 3, the game this test keeps from init.
    QCOMPARE(box->currentText(), QStringLiteral("seta"));
    // The list says what each does.
    box->showPopup();
    QAbstractItemView *list = box->view();
    QTRY_VERIFY(list->isVisible());
    // Row 2 of the list, sets in Quake 3's order, is laid out with a width, so it is shown in the
    // open list.
    const QModelIndex sets = list->model()->index(2, 0);
    QVERIFY(list->visualRect(sets).width() > 0);
    box->hidePopup();
    // The tooltip role of each entry holds what the command does.
    QCOMPARE(box->itemData(2, Qt::ToolTipRole).toString(), QStringLiteral("shown in the server browser"));

    // The player picks sets with the keyboard, then types another name: the choice stays.
    box->setFocus();
    // Two presses of Down move from seta, at index 0, to sets at index 2.
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentText(), QStringLiteral("sets"));
    settingField()->setEditText(QStringLiteral("g_motd"));
    QCOMPARE(box->currentText(), QStringLiteral("sets"));
    click("cmdApply");
    const ConfigItem written = m_list->row(1);
    QCOMPARE(written, makeItem("Quake setting", "g_motd", "Frag Arena"));
    // The written form is sets without the words-apart flag, since the loaded row had none.
    QVERIFY(written.form == SettingForm::of(SettingCommand::Sets));

    // Loaded again, it shows its command; a value read with its words apart keeps them under another.
    ConfigItem apart = makeItem("Quake setting", "x", "a b c");
    apart.form = SettingForm::of(SettingCommand::Set, true);
    load({apart}, 1);
    QCOMPARE(box->currentText(), QStringLiteral("set"));
    box->setFocus();
    // Up moves from set, at index 1, to seta at index 0.
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->currentText(), QStringLiteral("seta"));
    click("cmdApply");
    // The command changes while the words-apart flag stays true.
    QVERIFY(m_list->row(1).form == SettingForm::of(SettingCommand::Seta, true));
}

void TestItemEditor::okWritesAndHides()
{
    load({makeItem("Comment", "", "comment")}, 1);
    showEditor();
    QCOMPARE(edit("txtComment")->text(), QStringLiteral("comment"));
    click("cmdOK");
    QVERIFY(!m_editor->isVisible());
    // OK writes as Apply does, then hides the window: the comment's text becomes the name.
    QCOMPARE(m_list->row(1), makeItem("Comment", "comment", ""));
}

void TestItemEditor::editedRowRemoved()
{
    const QList<ConfigItem> others = {makeItem("Comment", "one", ""), makeItem("Comment", "two", "")};
    // The edited row is row 3 of three.
    load(others + QList{makeItem("Quake setting", "fov", "90")}, 3);
    showEditor();
    edit("txtConfig")->setText(QStringLiteral("100"));
    // Removing row 3 leaves no row in its place, and the editor has to notice that the row it
    // loaded is gone.
    m_list->removeRow(3);
    // Apply writes nothing, not even into the row that now stands at the old place, and stays open.
    click("cmdApply");
    QCOMPARE(rows(), others);
    QVERIFY(m_editor->isVisible());
    // A new top row shifts the others down; OK still writes into none of them.
    m_list->insertAtTop({makeItem("Comment", "new", "")});
    // OK writes nothing and closes.
    click("cmdOK");
    QCOMPARE(rows(), QList{makeItem("Comment", "new", "")} + others);
    QVERIFY(!m_editor->isVisible());

    // The whole list emptied: the same.
    load({makeItem("Key binding", "a", "b")}, 1);
    // With every row removed, a direct call to apply() writes nothing and adds no row either.
    m_list->removeAll();
    m_editor->apply();
    QCOMPARE(m_list->rowCount(), 0);
}

void TestItemEditor::editedRowMoved()
{
    load({makeItem("Key binding", "a", "1"), makeItem("Key binding", "b", "2")}, 2);
    showEditor();
    edit("txtBind")->setText(QStringLiteral("22"));
    // New rows above the edited one move it down.
    m_list->insertAtTop({makeItem("Comment", "x", ""), makeItem("Comment", "y", "")});
    click("cmdApply");
    // The two new rows moved the edited row from 2 to 4, and the 22 reached it there.
    QCOMPARE(rows(), (QList{makeItem("Comment", "x", ""), makeItem("Comment", "y", ""),
                            makeItem("Key binding", "a", "1"), makeItem("Key binding", "b", "22")}));
    // Rows removed above move it up.
    m_list->removeRow(1);
    // Removing row 1 twice takes out both comments and brings the edited row from 4 back to 2.
    m_list->removeRow(1);
    // The field still holds 22 from before Apply, and this overwrites it with 23.
    edit("txtBind")->setText(QStringLiteral("23"));
    click("cmdOK");
    QCOMPARE(rows(), (QList{makeItem("Key binding", "a", "1"), makeItem("Key binding", "b", "23")}));
}

void TestItemEditor::editedRowResorted()
{
    load({makeItem("Quake setting", "b", "2"), makeItem("Quake setting", "c", "3"),
          makeItem("Quake setting", "d", "4")},
         3);
    showEditor();
    // Sorted by the item: the new name moves the row to the top as its second column is written, and
    // the third column must follow it there.
    m_list->setSortColumn(2);
    settingField()->setEditText(QStringLiteral("a"));
    edit("txtConfig")->setText(QStringLiteral("1"));
    click("cmdApply");
    // Row d, renamed a, now sorts first, and its new value 1 went with it rather than to the row
    // now standing at its old place.
    QCOMPARE(rows(), (QList{makeItem("Quake setting", "a", "1"), makeItem("Quake setting", "b", "2"),
                            makeItem("Quake setting", "c", "3")}));
    // Sorted by the type, below a comment: the new type moves the row above the comment as the first
    // column is written, and the other two columns follow.
    m_list->setSortColumn(1);
    m_list->insertAtTop({makeItem("Comment", "new", "")});
    // Sorted by type, the inserted comment is checked to be row 1 before the type is switched.
    QCOMPARE(m_list->row(1), makeItem("Comment", "new", ""));
    QTest::mouseClick(typeOption(storedNumber(ItemType::CommandAlias)), Qt::LeftButton);
    edit("txtAlias")->setText(QStringLiteral("z"));
    click("cmdApply");
    // The alias panel still holds the configuration the row was loaded with.
    QCOMPARE(rows(), (QList{makeItem("Command alias", "z", "4"), makeItem("Comment", "new", ""),
                            makeItem("Quake setting", "b", "2"), makeItem("Quake setting", "c", "3")}));
}

void TestItemEditor::settingNames()
{
    // The lines of the test data's sets file give the entries below, an empty line included, and
    // loading selects none of them.
    m_editor->loadSettingNames(QStringLiteral(KELVANTRIX_TEST_DATA "/sets"));
    // Reading a file that exists asks the player nothing.
    QCOMPARE(m_interaction.asked().size(), 0);
    QStringList entries;
    for (int i = 0; i < settingField()->count(); ++i)
        entries.append(settingField()->itemText(i));
    // Each entry keeps its whole line, hand 2 included, and an empty line stays an empty entry.
    QCOMPARE(entries, (QStringList{"fov", "", "hand 2"}));
    QCOMPARE(settingField()->currentText(), QString());

    // An empty sets file gives an empty list and no message.
    QTemporaryDir folder;
    writeBytes(folder.filePath(QStringLiteral("sets")), QByteArray());
    m_editor->loadSettingNames(folder.path());
    // An empty file adds no entries.
    QCOMPARE(settingField()->count(), 0);
    QCOMPARE(m_interaction.asked().size(), 0);
}

void TestItemEditor::missingSetsFile()
{
    QTemporaryDir folder;
    // The folder in its native separators is the form the message names.
    const QString path = QDir::toNativeSeparators(folder.path());
    // Queued before the call, since the message is asked during loadSettingNames.
    m_interaction.answer(MessageAnswer::Ok);
    // A trailing separator is passed, yet the message names the folder without it.
    m_editor->loadSettingNames(path + QDir::separator());
    QCOMPARE(settingField()->count(), 0);
    const QList<ScriptedUserInteraction::Asked> asked = m_interaction.messages();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].title, QStringLiteral("SETS file not found!"));
    QCOMPARE(
        asked[0].text,
        QStringLiteral("The sets file was not found in the program folder. You either copied the program "
                       "itself or you have erased it after installation. This is not critical, but it "
                       "should be there, as it contains the settings for Quake2 (quake1 and 3 settings "
                       "are also included, but you will have to copy those to the file yourself...; to "
                       "ignore this message in the future, create a file named \"sets\" and place it in "
                       "the ") +
            path + QStringLiteral(" folder)"));
    QCOMPARE(asked[0].icon, MessageIcon::Information);
    QCOMPARE(asked[0].buttons, MessageButtons::Ok);
    // The editor works on without the names.
    load({makeItem("Quake setting", "fov", "90")}, 1);
    // Without the names, the field still takes any typed name, and Apply writes it.
    settingField()->setEditText(QStringLiteral("gl_mode"));
    m_editor->apply();
    QCOMPARE(m_list->row(1), makeItem("Quake setting", "gl_mode", "90"));
}

void TestItemEditor::pickingSettingName()
{
    QTemporaryDir folder;
    // Three lines of one, two and three words, CR LF ended.
    writeBytes(folder.filePath(QStringLiteral("sets")), "fov\r\ncl_run 1\r\nhand 2 (left)\r\n");
    m_editor->loadSettingNames(folder.path());
    load({makeItem("Quake setting", "fov", "90")}, 1);
    showEditor();
    QComboBox *field = settingField();
    // Picked from the drop-down list: the name alone, the list keeps the whole line.
    field->showPopup();
    QAbstractItemView *list = field->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    // Index 1 is the line cl_run 1.
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(field->currentText(), QStringLiteral("cl_run"));
    // The entry in the list is unchanged; only the field's text is cut to the first word.
    QCOMPARE(field->itemText(1), QStringLiteral("cl_run 1"));
    // With the arrow keys from the field.
    field->setFocus();
    // Down from cl_run moves to the next entry, hand 2 (left), and the field again takes only its
    // first word.
    QTest::keyClick(field, Qt::Key_Down);
    QCOMPARE(field->currentText(), QStringLiteral("hand"));
    click("cmdOK");
    QCOMPARE(m_list->row(1), makeItem("Quake setting", "hand", "90"));
    // OK adds no name to the list, which still holds the three lines of the file.
    QCOMPARE(field->count(), 3);
}

void TestItemEditor::spacesInNames()
{
    loadSetsBeginningAlike();
    // Row 1 is a setting and row 2 an alias, both with empty texts.
    load({makeItem("Quake setting", "", ""), makeItem("Command alias", "", "")}, 1);
    showEditor();
    settingField()->setFocus();
    // "cl" opens the list of completions; the space typed while it is open is dropped all the same.
    typeAsPlayer(QStringLiteral("cl"));
    // QTRY waits for the completer's popup, which opens after the typing.
    QTRY_VERIFY(settingField()->lineEdit()->completer()->popup()->isVisible());
    typeAsPlayer(QStringLiteral(" run"));
    QCOMPARE(settingField()->currentText(), QStringLiteral("clrun"));
    // The value field keeps its spaces, since a value may have several words.
    QTest::keyClicks(edit("txtConfig"), QStringLiteral("1 2"));
    QCOMPARE(edit("txtConfig")->text(), QStringLiteral("1 2"));
    // Enter in the name field is OK, and adds nothing to the list of names.
    const int names = settingField()->count();
    // The focus comes by Tab, as a player would bring it.
    settingField()->setFocus(Qt::TabFocusReason);
    pressAsPlayer(Qt::Key_Return);
    QVERIFY(!m_editor->isVisible());
    QCOMPARE(m_list->row(1), makeItem("Quake setting", "clrun", "1 2"));
    QCOMPARE(settingField()->count(), names);

    load(2);
    showEditor();
    QTest::keyClicks(edit("txtAlias"), QStringLiteral("+ zoom "));
    QTest::keyClicks(edit("txtCommand"), QStringLiteral("fov 30"));
    // The alias name drops its spaces as well: "+ zoom " becomes +zoom.
    QCOMPARE(edit("txtAlias")->text(), QStringLiteral("+zoom"));
    // The comment panel lies covered beneath: it takes no keys.
    QTest::keyClicks(edit("txtComment"), QStringLiteral("x"));
    QCOMPARE(edit("txtComment")->text(), QString());
    click("cmdApply");
    QCOMPARE(m_list->row(2), makeItem("Command alias", "+zoom", "fov 30"));
}

void TestItemEditor::descriptionsWholeInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fov");         // what the editor says of fov in Quake 2
    QTest::addColumn<QString>("fovInQuake3"); // and in Quake 3, which has no fov
    QTest::addColumn<QString>("listEntry");   // the line of fov in the drop-down list
    QTest::newRow("English") << "en" << "Field of view in degrees, 90 by default"
                             << "Not a setting of Quake 3: Field of view in degrees, 90 by default"
                             << "fov Field of view in degrees, 90 by default [Q1 QW Q2]";
    QTest::newRow("German") << "de" << "Sichtfeld in Grad, 90 als Vorgabe"
                            << "Keine Einstellung von Quake 3: Sichtfeld in Grad, 90 als Vorgabe"
                            << "fov Sichtfeld in Grad, 90 als Vorgabe [Q1 QW Q2]";
}

void TestItemEditor::descriptionsWholeInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, fov);
    QFETCH(QString, fovInQuake3);
    QFETCH(QString, listEntry);
    // The translations are installed before the editor is built again, so its captions and
    // descriptions come in this language.
    Translations::install(QLocale(language));
    m_editor = std::make_unique<ItemEditor>(m_list.get(), m_interaction, m_state);
    // The program's own sets file, not the small one the tests write.
    m_editor->loadSettingNames(QStringLiteral(KELVANTRIX_RESOURCES));
    QCOMPARE(m_interaction.asked().size(), 0);
    load({makeItem("Quake setting", "fov", "90")}, 1);
    showEditor();
    const auto *hint = control<QLabel>("lblDescription");

    // Every setting of the sets file, in every game, is told whole: wrapped, never cut.
    QStringList names;
    for (int i = 0; i < settingField()->count(); ++i) {
        // The name is the first word of each entry.
        const QString name = settingField()->itemText(i).section(u' ', 0, 0);
        // Separator rows carry a value in the accessible description role, and rows disabled in
        // the model are skipped as well, so only names that can be picked remain.
        if (!name.isEmpty() && settingField()->itemData(i, Qt::AccessibleDescriptionRole).isNull() &&
            (settingField()->model()->flags(settingField()->model()->index(i, 0)) & Qt::ItemIsEnabled))
            names.append(name);
    }
    // More than 300 names shows that the whole file was read.
    QVERIFY(names.size() > 300);
    for (const Game game : Games) {
        m_state.game = game;
        // Reloading row 1 after the game changes has the editor judge each name against that game.
        load(1);
        for (const QString &name : std::as_const(names)) {
            settingField()->setEditText(name);
            QVERIFY2(!hint->accessibleName().isEmpty(), qPrintable(name));
            // The failure message names the setting, the game's number as a player counts it, and
            // the text shown.
            QVERIFY2(hint->text() == hint->accessibleName(),
                     qPrintable(QStringLiteral("%1 in Quake %2: %3").arg(name).arg(storedNumber(game) + 1).arg(hint->text())));
            QVERIFY(hint->toolTip().isEmpty());
        }
    }

    m_state.game = Game::Quake2;
    load(1);
    QCOMPARE(hint->accessibleName(), fov);
    QCOMPARE(settingField()->lineEdit()->accessibleDescription(), fov);
    // The drop-down entry for fov is the whole translated line, with its game tags.
    QVERIFY(settingField()->findText(listEntry) >= 0);
    m_state.game = Game::Quake3;
    load(1);
    QCOMPARE(hint->accessibleName(), fovInQuake3);
    // Back to the C locale, so that later tests, which expect English texts, do not run in this
    // language.
    Translations::install(QLocale::c());
}

void TestItemEditor::noteBesideTheValue_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("noteName");
    QTest::newRow("English") << "en" << "Note";
    QTest::newRow("German") << "de" << "Notiz";
}

void TestItemEditor::noteBesideTheValue()
{
    QFETCH(QString, language);
    QFETCH(QString, noteName);
    Translations::install(QLocale(language));
    m_editor = std::make_unique<ItemEditor>(m_list.get(), m_interaction, m_state);
    // As the reader makes them of "seta g_gametype 4 // CTF" and "bind MOUSE2 +zoom // rail".
    load({makeItem("Quake setting", "g_gametype", "4\"   // CTF"), makeItem("Key binding", "MOUSE2", "+zoom\" // rail"),
          makeItem("Quake setting", "fov", "90")},
         1);
    // The list shows the value the player means, and the note beside it.
    QCOMPARE(m_list->topLevelItem(0)->text(2), QStringLiteral("4  // CTF"));
    QCOMPARE(m_list->topLevelItem(1)->text(2), QStringLiteral("+zoom  // rail"));
    QCOMPARE(m_list->topLevelItem(2)->text(2), QStringLiteral("90"));
    showEditor();
    // The value field holds the value alone, without the quote or the note.
    QCOMPARE(edit("txtConfig")->text(), QStringLiteral("4"));
    // txtNote1 belongs to the setting panel and txtNote0 to the binding panel, numbered by type.
    QLineEdit *note = edit("txtNote1");
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("// CTF"));
    QCOMPARE(note->accessibleName(), noteName);
    // The note field stands to the right of the value field.
    QVERIFY(note->geometry().left() > edit("txtConfig")->geometry().right());

    // A new value keeps the note, and the line keeps its form.
    edit("txtConfig")->setFocus(Qt::TabFocusReason);
    // Tab focus selects the whole value, so typing 3 replaces the 4.
    typeAsPlayer(QStringLiteral("3"));
    click("cmdApply");
    // The stored value keeps the quote and the three spaces before the note exactly as they were
    // read.
    QCOMPARE(m_list->row(1), makeItem("Quake setting", "g_gametype", "3\"   // CTF"));
    QCOMPARE(m_list->topLevelItem(0)->text(2), QStringLiteral("3  // CTF"));
    // An emptied note is dropped.
    note->clear();
    click("cmdOK");
    // With the note emptied, OK writes the value with nothing after it.
    QCOMPARE(m_list->row(1), makeItem("Quake setting", "g_gametype", "3"));

    load(2);
    QCOMPARE(edit("txtBind")->text(), QStringLiteral("+zoom"));
    QCOMPARE(edit("txtNote0")->text(), QStringLiteral("// rail"));
    // A row without a note shows no note field.
    load(3);
    QVERIFY(!edit("txtNote1")->isVisibleTo(m_editor.get()));
    // Without a note, the value field takes the full 365 pixels of the panel's fields.
    QCOMPARE(edit("txtConfig")->width(), 365);
    Translations::install(QLocale::c());
}

void TestItemEditor::settingNameHeardByScreenReaders_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("English") << "en" << "Item:";
    QTest::newRow("German") << "de" << "Eintrag:";
}

void TestItemEditor::settingNameHeardByScreenReaders()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    Translations::install(QLocale(language));
    m_editor = std::make_unique<ItemEditor>(m_list.get(), m_interaction, m_state);
    load({makeItem("Quake setting", "fov", "90")}, 1);
    showEditor();
    // The text field of the setting's name is where the focus and a screen reader are.
    QLineEdit *field = settingField()->lineEdit();
    // Queried on the line edit inside the combo box, since that is the widget holding the focus.
    QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(field);
    QVERIFY(heard);
    // The accessible name is the caption without its &, in the language installed.
    QCOMPARE(heard->text(QAccessible::Name), name);
    QCOMPARE(heard->text(QAccessible::Value), QStringLiteral("fov"));
    Translations::install(QLocale::c());
}

void TestItemEditor::focusSelectsText()
{
    load({makeItem("Quake setting", "fov", "90")}, 1);
    showEditor();
    for (const char *name : {"txtConfig", "txtItem"}) {
        // The focus moves away to Apply first, so that each field gains the focus anew.
        control("cmdApply")->setFocus(Qt::OtherFocusReason);
        // A mouse focus reason is used because QLineEdit already selects all on Tab focus; the
        // setting fields select their text on this focus too.
        control(name)->setFocus(Qt::MouseFocusReason);
        // For txtItem, the text field is the combo box's line edit.
        QLineEdit *field = name == QLatin1String("txtItem") ? settingField()->lineEdit() : edit(name);
        QCOMPARE(field->selectedText(), field->text());
    }
    QTest::mouseClick(typeOption(storedNumber(ItemType::Comment)), Qt::LeftButton);
    control("cmdApply")->setFocus(Qt::OtherFocusReason);
    edit("txtComment")->setFocus(Qt::MouseFocusReason);
    // The comment field, once its panel is shown, does not select its text on focus.
    QCOMPARE(edit("txtComment")->selectedText(), QString());
}

void TestItemEditor::chooseKey()
{
    load({makeItem("Key binding", "ESCAPE", "say HI"), makeItem("Key binding", "1", "say one")}, 1);
    showEditor();
    // The chooser opens on the shown key; a click on F5 and on OK puts F5 there.
    m_interaction.answerModal([](QDialog *dialog) {
        auto *chooser = qobject_cast<KeyChooser *>(dialog);
        if (!chooser || chooser->highlighted() != 0)
            return int(QDialog::Rejected);
        // Cap 5 is the one that the check after shows to be F5.
        QTest::mouseClick(chooser->keyCap(5), Qt::LeftButton);
        QTest::mouseClick(chooser->findChild<KeyCap *>("cmdOK"), Qt::LeftButton);
        return chooser->result();
    });
    click("cmdKey");
    // keyName is the key now shown in the editor.
    QCOMPARE(m_editor->keyName(), QStringLiteral("F5"));
    // F6 chosen, then Cancel: the key stays, the choice is kept for the next opening.
    m_interaction.answerModal([](QDialog *dialog) {
        auto *chooser = static_cast<KeyChooser *>(dialog);
        QTest::mouseClick(chooser->keyCap(6), Qt::LeftButton);
        QTest::mouseClick(chooser->findChild<KeyCap *>("cmdCancel"), Qt::LeftButton);
        return chooser->result();
    });
    // Alt+K presses Choose key through its access key, which clicks after a short delay, so QTRY
    // waits until the queued answer has been used.
    QTest::keyClick(m_editor.get(), Qt::Key_K, Qt::AltModifier);
    QTRY_COMPARE(m_interaction.pendingAnswers(), 0);
    QCOMPARE(m_editor->keyName(), QStringLiteral("F5"));
    // chosenKey is the chooser's last choice, kept even though it was cancelled.
    QCOMPARE(m_editor->chosenKey(), QStringLiteral("F6"));
    click("cmdApply");
    // Apply writes the key shown, F5, not the cancelled F6.
    QCOMPARE(m_list->row(1), makeItem("Key binding", "F5", "say HI"));

    // Opening on a name the chooser does not preselect: OK at once hands back the key chosen last.
    load(2);
    m_interaction.answerModal([](QDialog *dialog) {
        auto *chooser = static_cast<KeyChooser *>(dialog);
        if (chooser->highlighted() != -1)
            return int(QDialog::Rejected);
        QTest::mouseClick(chooser->findChild<KeyCap *>("cmdOK"), Qt::LeftButton);
        return chooser->result();
    });
    click("cmdKey");
    // OK with nothing highlighted hands back F6, the choice kept from the cancelled opening.
    QCOMPARE(m_editor->keyName(), QStringLiteral("F6"));
    QCOMPARE(m_interaction.pendingAnswers(), 0);
}

void TestItemEditor::typedKeyNames_data()
{
    QTest::addColumn<int>("gameNumber");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written"); // what OK or Enter writes
    QTest::addColumn<bool>("known");
    QTest::addColumn<bool>("enter"); // Enter, or a click on OK

    // Games are given by their stored numbers, the same numbers the hint and gameFromStoredNumber
    // use.
    const int q1 = storedNumber(Game::Quake1);
    const int q2 = storedNumber(Game::Quake2);
    const int q3 = storedNumber(Game::Quake3);
    // A name the game knows is written as the game writes it, in any case it was typed.
    QTest::newRow("as the game writes it") << q2 << "mouse2" << "MOUSE2" << true << true;
    QTest::newRow("mixed case") << q3 << "Kp_Home" << "KP_HOME" << true << false;
    // Letters are written in lower case, unlike named keys.
    QTest::newRow("a capital letter") << q1 << "A" << "a" << true << true;
    // alt begins like the single letter a, yet it is taken as the named key ALT.
    QTest::newRow("a letter, then a name") << q2 << "alt" << "ALT" << true << false;
    QTest::newRow("semicolon") << q1 << ";" << "SEMICOLON" << true << true;
    QTest::newRow("keypad in Quake 2") << q2 << "kp_home" << "KP_HOME" << true << true;
    QTest::newRow("MOUSE4 in Quake 3") << q3 << "mouse4" << "MOUSE4" << true << false;
    // Hex codes are written in lower case, and only Quake 3 knows them, as the Quake 2 row below
    // shows.
    QTest::newRow("hex in Quake 3") << q3 << "0x1F" << "0x1f" << true << true;
    // The space is dropped while typing, which leaves F1.
    QTest::newRow("a space is no key name") << q2 << "F 1" << "F1" << true << true;
    // Anything else stays as it was typed, each character, and is flagged.
    QTest::newRow("F13") << q3 << "F13" << "F13" << false << true;
    QTest::newRow("enterr") << q3 << "enterr" << "enterr" << false << true;
    QTest::newRow("space1") << q2 << "space1" << "space1" << false << false;
    QTest::newRow("foobar") << q3 << "foobar" << "foobar" << false << true;
    QTest::newRow("mouse9") << q3 << "mouse9" << "mouse9" << false << false;
    // A beginning shared by several names is neither completed nor written as one of them.
    QTest::newRow("the beginning of names, Enter") << q3 << "mouse" << "mouse" << false << true;
    QTest::newRow("the beginning of names, OK") << q3 << "mouse" << "mouse" << false << false;
    QTest::newRow("keypad in Quake 1") << q1 << "kp_home" << "kp_home" << false << true;
    QTest::newRow("MOUSE4 in Quake 2") << q2 << "mouse4" << "mouse4" << false << true;
    QTest::newRow("CAPSLOCK in Quake 1") << q1 << "capslock" << "capslock" << false << false;
    QTest::newRow("hex in Quake 2") << q2 << "0x1f" << "0x1f" << false << true;
}

void TestItemEditor::typedKeyNames()
{
    QFETCH(int, gameNumber);
    const Game game = gameFromStoredNumber(gameNumber);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, known);
    QFETCH(bool, enter);
    m_state.game = game;
    load({makeItem("Key binding", "ESCAPE", "+jump")}, 1);
    showEditor();
    auto *key = control<QLineEdit>("lblKey");
    // Tab focus selects ESCAPE, so Backspace empties the field before the typing.
    key->setFocus(Qt::TabFocusReason);
    QCOMPARE(key->selectedText(), QStringLiteral("ESCAPE"));
    pressAsPlayer(Qt::Key_Backspace);
    typeAsPlayer(typed);
    // While typing, the field holds what was typed, a typed space aside.
    const QString kept = QString(typed).remove(u' ');
    QCOMPARE(key->text(), kept);
    const QString hint = control<QLabel>("lblKeyHint")->text();
    if (known)
        QVERIFY2(!hint.contains(QLatin1String("has no key")), qPrintable(hint));
    else
        QCOMPARE(hint, QStringLiteral("Quake %1 has no key named %2.").arg(gameNumber + 1).arg(kept));
    // The key field's accessible description follows the hint, so a screen reader hears it.
    QCOMPARE(key->accessibleDescription(), control<QLabel>("lblKeyHint")->accessibleName());
    // Enter does what OK does, also while completions are offered: it writes the key and closes.
    if (enter)
        pressAsPlayer(Qt::Key_Return);
    else
        click("cmdOK");
    QVERIFY(!m_editor->isVisible());
    // The row is built directly, with the KeyBinding type and the definition it was loaded with.
    QCOMPARE(m_list->row(1), (ConfigItem{ItemType::KeyBinding, written, QStringLiteral("+jump")}));
    QCOMPARE(key->text(), written);
}

void TestItemEditor::keyHints_data()
{
    QTest::addColumn<int>("gameNumber");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("warning");

    const int q1 = storedNumber(Game::Quake1);
    const int q3 = storedNumber(Game::Quake3);
    // row is the row loaded, counted from 1; hint is the text expected, empty for none; warning is
    // whether that hint counts as one.
    QTest::newRow("bound once") << q3 << 1 << "" << false;
    // MOUSE2 in row 2 and mouse2 in row 3 count as the same key, so key names are compared without
    // regard to case.
    QTest::newRow("also bound in another row") << q3 << 2 << "Also bound in row 3." << true;
    QTest::newRow("the other row") << q3 << 3 << "Also bound in row 2." << true;
    // Row 4's F1 also stands in rows 5 and 6, the lower-case f1 included, and the hint names both.
    QTest::newRow("three rows") << q3 << 4 << "Also bound in rows 5, 6." << true;
    QTest::newRow("unknown to Quake 1") << q1 << 7 << "Quake 1 has no key named KP_HOME." << true;
    QTest::newRow("known to Quake 3") << q3 << 7 << "" << false;
    // Row 8, the backtick key, is kept by Quake 3 and free in Quake 1.
    QTest::newRow("the console key of Quake 3")
        << q3 << 8 << "Quake 3 keeps this key for itself: a binding of it never runs." << true;
    QTest::newRow("the console key of Quake 1") << q1 << 8 << "" << false;
    // Row 9 has an empty key.
    QTest::newRow("no key") << q3 << 9 << "No key: choose one or type its name." << true;
}

void TestItemEditor::keyHints()
{
    QFETCH(int, gameNumber);
    const Game game = gameFromStoredNumber(gameNumber);
    QFETCH(int, row);
    QFETCH(QString, hint);
    QFETCH(bool, warning);
    m_state.game = game;
    load({makeItem("Key binding", "MOUSE1", "+attack"), makeItem("Key binding", "MOUSE2", "+rj"),
          makeItem("Key binding", "mouse2", "+zoom"), makeItem("Key binding", "F1", "vote yes"),
          makeItem("Key binding", "F1", "say gg"), makeItem("Key binding", "f1", "say hi"),
          makeItem("Key binding", "KP_HOME", "+forward"), makeItem("Key binding", "`", "toggleconsole"),
          makeItem("Key binding", "", "say nothing")},
         row);
    QCOMPARE(control<QLabel>("lblKeyHint")->text(), hint);
    auto *key = control<QLineEdit>("lblKey");
    QCOMPARE(key->accessibleDescription(), hint);
    // The key field carries exactly one action, the one that shows the warning.
    QCOMPARE(key->actions().size(), 1);
    // It shows only for a warning on a key that is not empty, so row 9's empty key warns in text
    // alone.
    QCOMPARE(key->actions().first()->isVisible(), warning && !key->text().isEmpty());
}

void TestItemEditor::chooserSeesTheSetup()
{
    // The chooser opened from the editor shows the list's bindings, for the setup's game.
    m_state.game = Game::Quake1;
    // MOUSE1 is bound in rows 1 and 2 and MOUSE2 in row 3, the row loaded.
    load({makeItem("Key binding", "MOUSE1", "+attack"), makeItem("Key binding", "MOUSE1", "+jump"),
          makeItem("Key binding", "MOUSE2", "+forward")},
         3);
    showEditor();
    // Captured by reference, set inside the dialog callback and read once the click returns.
    bool seen = false;
    m_interaction.answerModal([&seen](QDialog *dialog) {
        auto *chooser = static_cast<KeyChooser *>(dialog);
        // Only MOUSE1 is bound twice and MOUSE2 once, so cap 102 is MOUSE1's and cap 104,
        // highlighted as the loaded key, is MOUSE2's; the tooltip of MOUSE1 ends with row 2's
        // binding.
        seen = chooser->keyCap(102)->use() == KeyCap::Use::BoundTwice &&
               chooser->keyCap(104)->use() == KeyCap::Use::Bound && chooser->highlighted() == 104 &&
               !chooser->keyCap(44)->isEnabled() &&
               chooser->keyCap(89)->toolTip() == QLatin1String("HOME: free") &&
               // The last binding of a key is the one the game runs.
               chooser->keyCap(102)->toolTip().endsWith(QLatin1String("\nRuns: +jump; on release: -jump"));
        // Keypad 7 is Home in Quake 1.
        QTest::mouseClick(chooser->keyCap(89), Qt::LeftButton);
        QTest::mouseClick(chooser->findChild<KeyCap *>("cmdOK"), Qt::LeftButton);
        return chooser->result();
    });
    click("cmdKey");
    QVERIFY(seen);
    // Cap 89 hands back HOME, the name its tooltip gives it in Quake 1.
    QCOMPARE(m_editor->keyName(), QStringLiteral("HOME"));
}

void TestItemEditor::settingNamesOfTheGame_data()
{
    QTest::addColumn<int>("gameNumber");
    QTest::addColumn<QStringList>("list"); // "-" for the separator
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("completions");
    QTest::addColumn<QString>("description");

    // The heading of the other games' part, which cannot be picked.
    const QString other = QStringLiteral("Settings of other games:");
    // Quake 3 keeps its own lines in file order: cl_run, cg_fov, and hand 2, whose line has no
    // game tags. gl_flashblend and cl_rollangle go under the heading.
    QTest::newRow("Quake 3") << storedNumber(Game::Quake3)
                             << QStringList{"cl_run 1 makes you always run [Q2 Q3]",
                                            "cg_fov Field of view [Q3]",
                                            "hand 2",
                                            "-",
                                            other,
                                            "gl_flashblend 0 draws lights [Q1 QW Q2]",
                                            "cl_rollangle Tilt when strafing [QW]"}
                             << "c" << QStringList{"cl_run", "cg_fov", "cl_rollangle"}
                             << "1 makes you always run";
    // For Quake 1 the QW tag counts too, so cl_rollangle stands in the game's own part.
    QTest::newRow("Quake 1 (QuakeWorld)")
        << storedNumber(Game::Quake1)
        << QStringList{"hand 2",
                       "gl_flashblend 0 draws lights [Q1 QW Q2]",
                       "cl_rollangle Tilt when strafing [QW]",
                       "-",
                       other,
                       "cl_run 1 makes you always run [Q2 Q3]",
                       "cg_fov Field of view [Q3]"}
        << "cl_" << QStringList{"cl_rollangle", "cl_run"} << "Tilt when strafing";
    QTest::newRow("Quake 2") << storedNumber(Game::Quake2)
                             << QStringList{"cl_run 1 makes you always run [Q2 Q3]",
                                            "hand 2",
                                            "gl_flashblend 0 draws lights [Q1 QW Q2]",
                                            "-",
                                            other,
                                            "cg_fov Field of view [Q3]",
                                            "cl_rollangle Tilt when strafing [QW]"}
                             << "CL_R" << QStringList{"cl_run", "cl_rollangle"} << "1 makes you always run";
}

void TestItemEditor::settingNamesOfTheGame()
{
    QFETCH(int, gameNumber);
    const Game game = gameFromStoredNumber(gameNumber);
    QFETCH(QStringList, list);
    QFETCH(QString, typed);
    QFETCH(QStringList, completions);
    QFETCH(QString, description);
    QTemporaryDir folder;
    writeBytes(folder.filePath(QStringLiteral("sets")),
               "cl_run 1 makes you always run [Q2 Q3]\r\ncg_fov Field of view [Q3]\r\nhand 2\r\n"
               "gl_flashblend 0 draws lights [Q1 QW Q2]\r\ncl_rollangle Tilt when strafing [QW]\r\n");
    m_state.game = game;
    m_editor->loadSettingNames(folder.path());
    load({makeItem("Quake setting", "", "1")}, 1);
    showEditor();

    // The game's settings first, then the others, set apart, marked and not to be picked.
    QComboBox *field = settingField();
    QStringList shown;
    const int separator = int(list.indexOf(QStringLiteral("-")));
    for (int i = 0; i < field->count(); ++i) {
        // The separator row is told apart by the value of its accessible description role.
        const bool separatorRow =
            field->itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
        shown.append(separatorRow ? QStringLiteral("-") : field->itemText(i));
        // The rows after the heading belong to other games; they, and only they, carry the tooltip
        // naming the game they are not in.
        const bool otherGame = separator >= 0 && i > separator + 1;
        QCOMPARE(field->itemData(i, Qt::ToolTipRole).toString(),
                 otherGame ? QStringLiteral("Not a setting of Quake %1").arg(gameNumber + 1) : QString());
    }
    QCOMPARE(shown, list);
    auto *model = qobject_cast<QStandardItemModel *>(field->model());
    // separator + 1 is the heading row, which is disabled.
    QVERIFY(!model->item(separator + 1)->isEnabled());

    // Typing completes from the names alone, the game's first.
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field->lineEdit(), typed);
    QCompleter *completer = field->lineEdit()->completer();
    QVERIFY(completer);
    QStringList offered;
    for (int i = 0; i < completer->completionCount(); ++i) {
        // setCurrentRow walks the completer's matches so that each one's text can be read in
        // order.
        completer->setCurrentRow(i);
        offered.append(completer->currentCompletion());
    }
    QCOMPARE(offered, completions);
    QTRY_VERIFY(completer->popup()->isVisible());
    // Down and Enter take the first: its name alone goes into the field.
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    // The completion is the bare name, not the whole line of the list.
    QCOMPARE(field->currentText(), completions.first());
    // Enter in the popup picks the completion and does not press OK.
    QVERIFY(m_editor->isVisible());
    // Under the field: what the setting does, or that the game lacks it.
    QCOMPARE(control<QLabel>("lblDescription")->accessibleName(),
             description.isEmpty() ? QString() : description);
    QCOMPARE(field->accessibleDescription(), control<QLabel>("lblDescription")->accessibleName());
    field->setEditText(QStringLiteral("cg_fov"));
    // cg_fov is tagged Q3 only, so every other game gets the prefix that names it.
    const QString fov = game == Game::Quake3
                            ? QStringLiteral("Field of view")
                            : QStringLiteral("Not a setting of Quake %1: Field of view").arg(gameNumber + 1);
    QCOMPARE(control<QLabel>("lblDescription")->text(), fov);
    field->setEditText(QStringLiteral("my_own_var"));
    // A name that is not in the file shows no description.
    QCOMPARE(control<QLabel>("lblDescription")->text(), QString());
}

void TestItemEditor::overlongLineRefused_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("gameNumber");
    const char *const fields[] = {"txtBind", "txtConfig", "txtCommand", "txtComment"};
    // Twelve rows, one for each of the four editable fields in each game; type is the index into
    // fields, so it is also the option switched to.
    for (int game = 0; game < 3; ++game) {
        for (int type = 0; type < 4; ++type) {
            QTest::addRow("%s, Quake %d", fields[type], game + 1)
                << type << QString::fromLatin1(fields[type]) << game;
        }
    }
}

void TestItemEditor::overlongLineRefused()
{
    // The game runs at most 1023 characters of a line as one command: the field warns as the player
    // types, and OK refuses the item with a box, leaving the row as it was and the editor open.
    QFETCH(int, type);
    QFETCH(QString, field);
    QFETCH(int, gameNumber);
    m_state.game = gameFromStoredNumber(gameNumber);
    const QList<ConfigItem> before = {makeItem("Key binding", "F1", "+attack"), makeItem("Comment", "", "x"),
                                      makeItem("Quake setting", "name", "Player")};
    // Row 2 is the comment with an empty name, so after the switch the panel's first text is
    // empty.
    load(before, 2);
    showEditor();
    QTest::mouseClick(typeOption(type), Qt::LeftButton);
    QLineEdit *text = edit(qPrintable(field));
    const QList<QAction *> actions = text->actions();
    // The last action on the field is the length warning.
    QAction *warning = actions.isEmpty() ? nullptr : actions.back();
    QVERIFY(warning);

    text->setFocus();
    // 1010 a's and then one b make 1011 characters, which stay clear of the warning.
    text->setText(QString(1010, u'a'));
    QTest::keyClick(text, Qt::Key_B);
    QVERIFY(!warning->isVisible());
    // Key by key past the limit.
    QTest::keyClicks(text, QStringLiteral("bbbbbbbbbbbbbbbbbbbbbbbbbbbbb"));
    QVERIFY(warning->isVisible());
    // The tooltip writes the limit with a thousands separator.
    QVERIFY2(warning->toolTip().contains(QLatin1String("1,023")), qPrintable(warning->toolTip()));

    m_interaction.answer(MessageAnswer::Ok);
    click("cmdOK");
    QCOMPARE(m_interaction.asked().size(), 1);
    // The box says the same as the warning's tooltip.
    QCOMPARE(m_interaction.asked().front().text, warning->toolTip());
    QCOMPARE(rows(), before);
    QVERIFY(m_editor->isVisible());

    // Shortened again, it is accepted.
    text->setText(QString(900, u'a'));
    QVERIFY(!warning->isVisible());
    click("cmdOK");
    QVERIFY(!m_editor->isVisible());
    // The 900 characters land in the value for a binding, setting or alias, whose name is empty,
    // and in the name for a comment, so name plus value is 900 either way.
    QCOMPARE(rows().at(1).value.size() + rows().at(1).name.size(), 900);
}

void TestItemEditor::runsUnderTheFields_data()
{
    QTest::addColumn<int>("gameNumber");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed"); // typed over the second field; empty: nothing typed
    QTest::addColumn<QString>("runs");  // the label under the second field begins so; empty: no label
    QTest::addColumn<QString>("fault"); // the warning beside the field says this; empty: no warning

    // Row 1 binds z to zoom, whose aliases switch between zoomin and zoomout, so in Quake 1 the
    // label spells out the presses in turn.
    const QString toggle = "Runs: 1st press: fov 40; 2nd press: fov 90; then again";
    QTest::newRow("a toggle, Quake 1") << 0 << 1 << "" << toggle << "";
    // Row 3, zoomin, in Quake 2: its label begins with fov 40.
    QTest::newRow("an alias, Quake 2") << 1 << 3 << "" << "Runs: fov 40" << "";
    // zoomout typed over row 1's binding: the label follows the typed text before any Apply.
    QTest::newRow("typed as it goes") << 1 << 1 << "zoomout" << "Runs: fov 90" << "";
    // A + command also runs its - form on release, and the warning offers the nearest name it
    // knows.
    QTest::newRow("a typo typed") << 1 << 1 << "+atack"
                                  << "Runs: +atack; on release: -atack\n+atack is no command"
                                  << "Write +attack, the nearest name it knows.";
    // Row 2, the alias zoom, typed so that it runs itself: the label ends in the loop, and the
    // warning names it.
    QTest::newRow("a loop typed into an alias")
        << 0 << 2 << "echo again; zoom" << "Runs: echo again; zoom \u2192 zoom \u2026 again and again without end"
        << "zoom runs itself again without a key press in between";
    // Quake 3 shows no runs label for an alias row.
    QTest::newRow("no alias in Quake 3") << 2 << 2 << "" << "" << "";
}

void TestItemEditor::runsUnderTheFields()
{
    QFETCH(int, gameNumber);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, runs);
    QFETCH(QString, fault);
    m_state.game = gameFromStoredNumber(gameNumber);
    const QList<ConfigItem> before = {makeItem("Key binding", "z", "zoom"), makeItem("Command alias", "zoom", "zoomin"),
                                      makeItem("Command alias", "zoomin", "fov 40; alias zoom zoomout"),
                                      makeItem("Command alias", "zoomout", "fov 90; alias zoom zoomin")};
    load(before, row);
    showEditor();
    // The second field is txtBind for a binding row and txtCommand for an alias row, each with its
    // own label.
    const bool binding = m_list->row(row).type == ItemType::KeyBinding;
    QLineEdit *field = edit(binding ? "txtBind" : "txtCommand");
    auto *label = control<QLabel>(binding ? "lblRuns" : "lblAliasRuns");
    if (!typed.isEmpty()) {
        field->setFocus();
        // Everything is selected so that the typed text replaces the old definition.
        field->selectAll();
        typeAsPlayer(typed);
        QCOMPARE(field->text(), typed);
    }
    if (runs.isEmpty()) {
        // With no label there is nothing more to check.
        QVERIFY(!label->isVisibleTo(m_editor.get()));
        return;
    }
    QVERIFY(label->isVisibleTo(m_editor.get()));
    // The check of the whole setup runs when the typing pauses.
    QAction *warning = field->actions().front();
    // QTRY waits for the delayed check; the warning shows exactly when a fault is expected.
    QTRY_COMPARE(warning->isVisible(), !fault.isEmpty());
    QVERIFY2(label->accessibleName().startsWith(runs), qPrintable(label->accessibleName()));
    QVERIFY2(warning->toolTip().contains(fault), qPrintable(warning->toolTip()));
    // Nothing is written before Apply.
    QCOMPARE(rows(), before);
}

// Builds the QApplication the widgets need and runs each private slot as a test, with init and
// cleanup around each one.
QTEST_MAIN(TestItemEditor)
#include "tst_ItemEditor.moc"
