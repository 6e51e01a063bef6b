/*
 * Checks that the main window maps a key and its modifiers to the right command. The test builds
 * one MainWindow over an AppContext that uses scripted interaction and isolated settings. For each
 * data row it asks commandForKey for an action and compares the action's objectName with the
 * expected name. Rows that expect no command compare against an empty string. lookupWithQtEnums
 * repeats three rows using Qt's own enum types rather than the table's int and QFlags columns.
 */
#include "app/AppContext.h"
#include "support/TestContext.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QTest>

// The shortcut lookup from a key event's key and modifiers, for every row of the table and its near misses.
class TestShortcutTable : public QObject
{
    Q_OBJECT

    IsolatedSettings *m_settings = nullptr;
    // The context holds this member's address, so it must outlive the window; members are
    // destroyed in reverse order, so m_window goes first and this goes last.
    ScriptedUserInteraction m_interaction;
    AppContext m_context;
    // One window serves every data row; cleanupTestCase destroys it explicitly so it is gone
    // before the settings are deleted.
    std::unique_ptr<MainWindow> m_window;

    // The name of the command that releasing the key starts, or an empty name for none.
    QString command(int key, Qt::KeyboardModifiers modifiers) const
    {
        const QAction *action = m_window->commandForKey(key, modifiers);
        // A null action becomes an empty QString, which compares equal to the default-constructed
        // `nothing` in the data rows; an action with an empty objectName would compare equal to it
        // too.
        return action ? action->objectName() : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Created before the window is built and deleted only after it is destroyed, so the
        // window's whole lifetime falls inside it.
        m_settings = new IsolatedSettings;
        // The pointer must be in the context before MainWindow is constructed from it.
        m_context.interaction = &m_interaction;
        m_window = std::make_unique<MainWindow>(m_context);
    }
    void cleanupTestCase()
    {
        m_window.reset();
        delete m_settings;
    }
    void lookup_data();
    void lookup();
    void lookupWithQtEnums();
};

// One row per key and modifier pair; the command column holds the expected objectName, or an empty
// string for no command.
void TestShortcutTable::lookup_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("command");

    // Named flags keep the rows short and combine with `|` into Qt::KeyboardModifiers, for example
    // `ctrl | shift` for Ctrl+Shift+S.
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const QString nothing;

    // Exactly Ctrl, or exactly Ctrl+Shift.
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << ctrl << QStringLiteral("cmdNew");
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << ctrl << QStringLiteral("cmdOpenSetup");
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << ctrl << QStringLiteral("cmdSaveSetup");
    QTest::newRow("Ctrl+Shift+S") << int(Qt::Key_S) << (ctrl | shift) << QStringLiteral("cmdSaveAsSetup");
    QTest::newRow("Ctrl+P") << int(Qt::Key_P) << ctrl << QStringLiteral("cmdPrint");
    // Each `nothing` row is a near miss of a hit above it: the same key with fewer or extra
    // modifiers, so Ctrl+O opens a setup but Ctrl+Alt+O does nothing.
    QTest::newRow("N") << int(Qt::Key_N) << none << nothing;
    QTest::newRow("Ctrl+Alt+O") << int(Qt::Key_O) << (ctrl | alt) << nothing;
    QTest::newRow("S") << int(Qt::Key_S) << none << nothing;
    QTest::newRow("Shift+S") << int(Qt::Key_S) << shift << nothing;
    QTest::newRow("Alt+S") << int(Qt::Key_S) << alt << nothing;
    QTest::newRow("Ctrl+Shift+P") << int(Qt::Key_P) << (ctrl | shift) << nothing;
    // Any modifiers.
    QTest::newRow("A") << int(Qt::Key_A) << none << QStringLiteral("cmdAddFolder");
    // All three modifiers at once still give cmdAddFolder, so this group ignores modifiers
    // entirely.
    QTest::newRow("Ctrl+Shift+Alt+A")
        << int(Qt::Key_A) << (ctrl | shift | alt) << QStringLiteral("cmdAddFolder");
    QTest::newRow("R") << int(Qt::Key_R) << none << QStringLiteral("cmdRemoveFolder");
    QTest::newRow("Shift+U") << int(Qt::Key_U) << shift << QStringLiteral("cmdUpdate");
    QTest::newRow("E") << int(Qt::Key_E) << none << QStringLiteral("cmdEditItem");
    QTest::newRow("Alt+X") << int(Qt::Key_X) << alt << QStringLiteral("cmdExport");
    QTest::newRow("Ctrl+I") << int(Qt::Key_I) << ctrl << QStringLiteral("cmdImportSettings");
    QTest::newRow("F5") << int(Qt::Key_F5) << none << QStringLiteral("cmdOptions");
    QTest::newRow("Ctrl+F5") << int(Qt::Key_F5) << ctrl << QStringLiteral("cmdOptions");
    // The keypad's plus and minus; the main keyboard's do nothing.
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << keypad << QStringLiteral("cmdAddItem");
    QTest::newRow("Shift+keypad plus")
        << int(Qt::Key_Plus) << (keypad | shift) << QStringLiteral("cmdAddItem");
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << keypad << QStringLiteral("cmdRemoveItem");
    // The same Key_Plus without KeypadModifier gives no command, so only the keypad flag tells the
    // two plus keys apart.
    QTest::newRow("plus") << int(Qt::Key_Plus) << none << nothing;
    QTest::newRow("minus") << int(Qt::Key_Minus) << none << nothing;
    QTest::newRow("Ctrl+minus") << int(Qt::Key_Minus) << ctrl << nothing;
    // F1 with no modifier, or exactly Shift; the keypad flag is no modifier.
    QTest::newRow("F1") << int(Qt::Key_F1) << none << QStringLiteral("cmdHelp");
    QTest::newRow("Shift+F1") << int(Qt::Key_F1) << shift << QStringLiteral("cmdAbout");
    // Key_F1 with only KeypadModifier still gives cmdHelp, the same as F1 with no modifier.
    QTest::newRow("keypad flag F1") << int(Qt::Key_F1) << keypad << QStringLiteral("cmdHelp");
    QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << ctrl << nothing;
    QTest::newRow("Ctrl+Shift+F1") << int(Qt::Key_F1) << (ctrl | shift) << nothing;
    // The keys a laptop has, with any modifiers; the keypad's Ins and Del (Num Lock off) too.
    QTest::newRow("Insert") << int(Qt::Key_Insert) << none << QStringLiteral("cmdInsert");
    QTest::newRow("keypad Insert") << int(Qt::Key_Insert) << keypad << QStringLiteral("cmdInsert");
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << QStringLiteral("cmdDelete");
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << shift << QStringLiteral("cmdDelete");
    // Undo exactly with Ctrl; redo with Ctrl+Shift+Z or Ctrl+Y.
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << ctrl << QStringLiteral("cmdUndo");
    QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << (ctrl | shift) << QStringLiteral("cmdRedo");
    QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << ctrl << QStringLiteral("cmdRedo");
    QTest::newRow("Z") << int(Qt::Key_Z) << none << nothing;
    QTest::newRow("Ctrl+Alt+Z") << int(Qt::Key_Z) << (ctrl | alt) << nothing;
    // Ctrl+Y redoes, but Ctrl+Shift+Y does not, unlike Z.
    QTest::newRow("Ctrl+Shift+Y") << int(Qt::Key_Y) << (ctrl | shift) << nothing;
    QTest::newRow("Y") << int(Qt::Key_Y) << none << nothing;
    // Keys the table does not know.
    QTest::newRow("F2") << int(Qt::Key_F2) << none << nothing;
    QTest::newRow("Q") << int(Qt::Key_Q) << none << nothing;
    QTest::newRow("digit 1") << int(Qt::Key_1) << none << nothing;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << nothing;
}

void TestShortcutTable::lookup()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, command);
    // `this->` is needed because the local `command` created by QFETCH hides the member function
    // of the same name.
    QCOMPARE(this->command(key, modifiers), command);
}

// Qt::Key converts to int and a single Qt::KeyboardModifier converts to the QFlags parameter, so
// these calls compile exactly as a key handler would write them.
void TestShortcutTable::lookupWithQtEnums()
{
    // Written the way a key handler writes it, with Qt's own enums.
    QCOMPARE(command(Qt::Key_S, Qt::ControlModifier), QStringLiteral("cmdSaveSetup"));
    QCOMPARE(command(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier), QStringLiteral("cmdSaveAsSetup"));
    QCOMPARE(command(Qt::Key_Minus, Qt::KeypadModifier), QStringLiteral("cmdRemoveItem"));
}

// QTEST_MAIN creates the application object that MainWindow, as a widget, needs.
QTEST_MAIN(TestShortcutTable)
#include "tst_ShortcutTable.moc"
