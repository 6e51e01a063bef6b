/*
 * Checks ShortcutTable::command, which maps a key code and a modifier set to an optional
 * MainCommand. A data-driven test feeds rows that name a key, the modifiers held and the command
 * expected, or no command. The rows are grouped by the modifier rule each key follows: Ctrl or
 * Ctrl+Shift exactly, any modifiers, the keypad flag, or F1 with none or Shift. Each group also
 * has near misses. A second test repeats a few rows using Qt's enum types instead of an int key.
 */
#include "app/ShortcutTable.h"

#include <QTest>

// Registers the optional command with Qt's meta-type system, so QTest can store it in a data
// column and QFETCH can read it back.
Q_DECLARE_METATYPE(std::optional<MainCommand>)

// The shortcut lookup from a key event's key and modifiers, for every row of the table and its near misses.
class TestShortcutTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lookup_data();
    void lookup();
    void lookupWithQtEnums();
};

void TestShortcutTable::lookup_data()
{
    // The key is stored as a plain int, the way QKeyEvent::key() returns it; lookupWithQtEnums
    // checks that passing Qt::Key values gives the same answers.
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<std::optional<MainCommand>>("command");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    // An empty optional is the expected result for a key or modifier set that must trigger
    // nothing.
    const std::optional<MainCommand> nothing;

    // Exactly Ctrl, or exactly Ctrl+Shift.
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << ctrl << std::optional(MainCommand::New);
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << ctrl << std::optional(MainCommand::OpenSetup);
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << ctrl << std::optional(MainCommand::SaveSetup);
    // Shift changes the result only for S: Ctrl+Shift+P below expects nothing, while Ctrl+Shift+S
    // is its own command.
    QTest::newRow("Ctrl+Shift+S") << int(Qt::Key_S) << (ctrl | shift)
                                  << std::optional(MainCommand::SaveAsSetup);
    QTest::newRow("Ctrl+P") << int(Qt::Key_P) << ctrl << std::optional(MainCommand::Print);
    QTest::newRow("N") << int(Qt::Key_N) << none << nothing;
    QTest::newRow("Ctrl+Alt+O") << int(Qt::Key_O) << (ctrl | alt) << nothing;
    QTest::newRow("S") << int(Qt::Key_S) << none << nothing;
    QTest::newRow("Shift+S") << int(Qt::Key_S) << shift << nothing;
    QTest::newRow("Alt+S") << int(Qt::Key_S) << alt << nothing;
    QTest::newRow("Ctrl+Shift+P") << int(Qt::Key_P) << (ctrl | shift) << nothing;
    // Any modifiers.
    QTest::newRow("A") << int(Qt::Key_A) << none << std::optional(MainCommand::AddFolder);
    // With every modifier held, A still gives AddFolder; the letter keys in this group ignore
    // modifiers entirely.
    QTest::newRow("Ctrl+Shift+Alt+A")
        << int(Qt::Key_A) << (ctrl | shift | alt) << std::optional(MainCommand::AddFolder);
    QTest::newRow("R") << int(Qt::Key_R) << none << std::optional(MainCommand::RemoveFolder);
    QTest::newRow("Shift+U") << int(Qt::Key_U) << shift << std::optional(MainCommand::Update);
    QTest::newRow("E") << int(Qt::Key_E) << none << std::optional(MainCommand::EditItem);
    QTest::newRow("Alt+X") << int(Qt::Key_X) << alt << std::optional(MainCommand::Export);
    QTest::newRow("Ctrl+I") << int(Qt::Key_I) << ctrl << std::optional(MainCommand::ImportSettings);
    QTest::newRow("F5") << int(Qt::Key_F5) << none << std::optional(MainCommand::Options);
    // F5 falls in the any-modifier group, so Ctrl does not stop it.
    QTest::newRow("Ctrl+F5") << int(Qt::Key_F5) << ctrl << std::optional(MainCommand::Options);
    // The keypad's plus and minus; the main keyboard's do nothing.
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << keypad << std::optional(MainCommand::AddItem);
    QTest::newRow("Shift+keypad plus")
        << int(Qt::Key_Plus) << (keypad | shift) << std::optional(MainCommand::AddItem);
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << keypad << std::optional(MainCommand::RemoveItem);
    QTest::newRow("plus") << int(Qt::Key_Plus) << none << nothing;
    QTest::newRow("minus") << int(Qt::Key_Minus) << none << nothing;
    QTest::newRow("Ctrl+minus") << int(Qt::Key_Minus) << ctrl << nothing;
    // F1 with no modifier, or exactly Shift; the keypad flag is no modifier.
    QTest::newRow("F1") << int(Qt::Key_F1) << none << std::optional(MainCommand::Help);
    QTest::newRow("Shift+F1") << int(Qt::Key_F1) << shift << std::optional(MainCommand::About);
    // The keypad flag alone must not count as a modifier, so F1 with it still means Help and not a
    // miss.
    QTest::newRow("keypad flag F1") << int(Qt::Key_F1) << keypad << std::optional(MainCommand::Help);
    QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << ctrl << nothing;
    QTest::newRow("Ctrl+Shift+F1") << int(Qt::Key_F1) << (ctrl | shift) << nothing;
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
    QFETCH(std::optional<MainCommand>, command);
    // Compares the whole optional, so a row expecting nothing fails if any command comes back.
    QCOMPARE(ShortcutTable::command(key, modifiers), command);
}

void TestShortcutTable::lookupWithQtEnums()
{
    // Written the way a key handler writes it, with Qt's own enums.
    QCOMPARE(ShortcutTable::command(Qt::Key_S, Qt::ControlModifier), std::optional(MainCommand::SaveSetup));
    QCOMPARE(ShortcutTable::command(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier),
             std::optional(MainCommand::SaveAsSetup));
    QCOMPARE(ShortcutTable::command(Qt::Key_Minus, Qt::KeypadModifier),
             std::optional(MainCommand::RemoveItem));
}

// Runs the tests with a QCoreApplication only; no key events or widgets are needed because the
// lookup is called directly.
QTEST_GUILESS_MAIN(TestShortcutTable)
#include "tst_ShortcutTable.moc"
