/*
 * Checks KeyTable, the table of labelled keys the key dialog shows, and KeySelection, which keeps
 * the key chosen in it. A key reaches a label index in three ways: by its name, by a virtual key
 * number, or by a Qt key event that VirtualKey::fromKeyEvent turns into a virtual key. name(label)
 * turns the index back into the key's name, which is empty for -1 and for the labels that have no
 * name of their own. Further tests check that the labels' rectangles fit the dialog without
 * overlapping and have distinct spoken names. They also check that a KeySelection writes its
 * choice into a string that outlives it.
 */
#include "app/KeySelection.h"
#include "app/KeyTable.h"
#include "app/VirtualKey.h"

#include <QSet>
#include <QTest>

class TestKeyTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyNames_data();
    void keyNames();
    void virtualKeys_data();
    void virtualKeys();
    void physicalKeys_data();
    void physicalKeys();
    void labelsAreDistinctKeys();
    void chosenKeyLivesAcrossSelections();
    void keyReleasedLastDecides();
};

void TestKeyTable::keyNames_data()
{
    QTest::addColumn<QString>("keyName");
    QTest::addColumn<int>("label"); // -1: nothing preselected
    QTest::addColumn<QString>("name");

    QTest::newRow("ESCAPE") << "ESCAPE" << 0 << "ESCAPE";
    // Names match without regard to case, and name() gives them back in the table's spelling,
    // upper case for named keys.
    QTest::newRow("escape") << "escape" << 0 << "ESCAPE";
    QTest::newRow("a") << "a" << 45 << "a";
    // A letter's name comes back in lower case, whichever case was asked.
    QTest::newRow("A") << "A" << 45 << "a";
    QTest::newRow("z") << "z" << 56 << "z";
    // The bare modifier names go to the left-hand keys: 74, 54 and 73.
    QTest::newRow("ALT: the left Alt") << "ALT" << 74 << "ALT";
    QTest::newRow("SHIFT: the left Shift") << "SHIFT" << 54 << "SHIFT";
    QTest::newRow("CTRL: the left Ctrl") << "CTRL" << 73 << "CTRL";
    QTest::newRow("f12") << "f12" << 12 << "F12";
    QTest::newRow("MOUSE2") << "MOUSE2" << 104 << "MOUSE2";
    QTest::newRow("MOUSE3") << "MOUSE3" << 103 << "MOUSE3";
    QTest::newRow("mwheeldown") << "mwheeldown" << 106 << "MWHEELDOWN";
    QTest::newRow("KP_ENTER") << "KP_ENTER" << 99 << "KP_ENTER";
    QTest::newRow("kp_del") << "kp_del" << 101 << "KP_DEL";
    QTest::newRow("PAUSE") << "PAUSE" << 84 << "PAUSE";
    QTest::newRow("+") << "+" << 64 << "+";
    QTest::newRow("?") << "?" << 68 << "?";
    QTest::newRow("[") << "[" << 65 << "[";
    QTest::newRow("BACKSPACE") << "BACKSPACE" << 26 << "BACKSPACE";
    // Some of these keys have labels reached by virtual key (the digit 1 is 14, HOME 28, END 31, `
    // is 13), but their names preselect nothing.
    QTest::newRow("digit 1: never preselected") << "1" << -1 << "";
    QTest::newRow("HOME: never preselected") << "HOME" << -1 << "";
    QTest::newRow("END: never preselected") << "END" << -1 << "";
    QTest::newRow("backslash: never preselected") << "\\" << -1 << "";
    QTest::newRow("the tilde key's name: never preselected") << "`" << -1 << "";
    QTest::newRow("a name no game has") << QStringLiteral("\u00b4") << -1 << "";
    QTest::newRow("unknown name") << "MOUSE4" << -1 << "";
    QTest::newRow("empty") << "" << -1 << "";
    // There is no trimming: a leading space makes the name unknown.
    QTest::newRow("untrimmed") << " ESCAPE" << -1 << "";
}

void TestKeyTable::keyNames()
{
    QFETCH(QString, keyName);
    QFETCH(int, label);
    QFETCH(QString, name);
    // For -1 the name is empty, so the rows that preselect nothing expect "".
    QCOMPARE(KeyTable::labelForKeyName(keyName), label);
    QCOMPARE(KeyTable::name(label), name);
}

void TestKeyTable::virtualKeys_data()
{
    QTest::addColumn<int>("virtualKey");
    QTest::addColumn<int>("label");
    QTest::addColumn<QString>("name");

    // These are the labels of the letters A to Z, indexed by virtual key minus 'A'. Q, for
    // example, is entry 16, which holds label 34.
    const int letterLabels[26] = {45, 60, 58, 47, 36, 48, 49, 50, 41, 51, 52, 53, 62,
                                  61, 42, 43, 34, 37, 46, 38, 40, 59, 35, 57, 39, 56};
    for (int i = 0; i < 26; ++i) {
        const QString letter(QChar('a' + i));
        // A letter's virtual key is its capital's code, and its name is the lower-case letter.
        QTest::addRow("letter %c", 'A' + i) << 'A' + i << letterLabels[i] << letter;
    }
    QTest::newRow("0") << 48 << 23 << "0";
    // Digits 1 to 9 are virtual keys 49 to 57 and labels 14 to 22, so 5 is 53 and 18. The 0,
    // virtual key 48, comes after them at label 23.
    for (int d = 1; d <= 9; ++d)
        QTest::addRow("digit %d", d) << 48 + d << 13 + d << QString::number(d);
    // F1 to F12 are virtual keys 112 to 123 and labels 1 to 12, so F5 is 116 and 5.
    for (int f = 1; f <= 12; ++f)
        QTest::addRow("F%d", f) << 111 + f << f << QStringLiteral("F%1").arg(f);

    // A row with a label but an empty name, such as keypad multiply at 87, is a key the table
    // places but cannot name. A row with label -1 is a key it does not have. Alt is one of those:
    // virtual key 18 gives -1, though the name ALT gives 74.
    const struct
    {
        const char *what;
        int virtualKey;
        int label;
        const char *name;
    } others[] = {
        {"Backspace", 8, 26, "BACKSPACE"},
        {"Tab", 9, 33, "TAB"},
        {"Enter", 13, 69, "ENTER"},
        {"Shift", 16, 54, "SHIFT"},
        {"Ctrl", 17, 73, "CTRL"},
        {"Pause", 19, 84, "PAUSE"},
        {"Caps Lock", 20, 44, "CAPSLOCK"},
        {"Escape", 27, 0, "ESCAPE"},
        {"Space", 32, 75, "SPACE"},
        {"Page Up", 33, 29, "PGUP"},
        {"Page Down", 34, 32, "PGDN"},
        {"End", 35, 31, "END"},
        {"Home", 36, 28, "HOME"},
        {"Left", 37, 80, "LEFTARROW"},
        {"Up", 38, 78, "UPARROW"},
        {"Right", 39, 81, "RIGHTARROW"},
        {"Down", 40, 79, "DOWNARROW"},
        {"Insert", 45, 27, "INS"},
        {"Delete", 46, 30, "DEL"},
        {"keypad 0", 96, 100, "KP_INS"},
        {"keypad 1", 97, 96, "KP_END"},
        {"keypad 2", 98, 97, "KP_DOWNARROW"},
        {"keypad 3", 99, 98, "KP_PGDN"},
        {"keypad 4", 100, 93, "KP_LEFTARROW"},
        {"keypad 5", 101, 94, "KP_5"},
        {"keypad 6", 102, 95, "KP_RIGHTARROW"},
        {"keypad 7", 103, 89, "KP_HOME"},
        {"keypad 8", 104, 90, "KP_UPARROW"},
        {"keypad 9", 105, 91, "KP_PGUP"},
        {"keypad multiply: no name of the table's own", 106, 87, ""},
        {"keypad add: no name of the table's own", 107, 92, ""},
        {"keypad separator", 108, 99, "KP_ENTER"},
        {"keypad subtract: no name of the table's own", 109, 88, ""},
        {"keypad divide: no name of the table's own", 111, 86, ""},
        {"Num Lock: no name of the table's own", 144, 85, ""},
        {"the key of [", 219, 65, "["},
        {"the key of ]", 221, 70, "]"},
        {"the key of ~", 192, 13, "`"},
        {"the key of ;", 186, KeyTable::Semicolon, "SEMICOLON"},
        {"the key of '", 222, KeyTable::Apostrophe, "'"},
        {"Alt: none", 18, -1, ""},
        {"keypad decimal: none", 110, -1, ""},
        {"minus: none", 189, -1, ""},
        {"equals: none", 187, -1, ""},
        {"backslash: none", 220, -1, ""},
        {"comma: none", 188, -1, ""},
        {"period: none", 190, -1, ""},
        {"slash: none", 191, -1, ""},
        {"Print Screen: none", 44, -1, ""},
        {"Scroll Lock: none", 145, -1, ""},
        {"F13: none", 124, -1, ""},
        {"no key", 0, -1, ""},
    };
    for (const auto &k : others)
        QTest::newRow(k.what) << k.virtualKey << k.label << QString::fromUtf8(k.name);
}

void TestKeyTable::virtualKeys()
{
    QFETCH(int, virtualKey);
    QFETCH(int, label);
    QFETCH(QString, name);
    QCOMPARE(KeyTable::labelForVirtualKey(virtualKey), label);
    QCOMPARE(KeyTable::name(label), name);
}

void TestKeyTable::physicalKeys_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<uint>("xkbKeycode"); // 0 where the platform gives none
    QTest::addColumn<int>("label");

    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    // Letters follow the layout, whatever their place.
    QTest::newRow("a") << int(Qt::Key_A) << none << 0u << 45;
    // Shift and Ctrl do not change a letter's label.
    QTest::newRow("A with Shift and Ctrl") << int(Qt::Key_A) << (shift | Qt::ControlModifier) << 38u << 45;
    // The letter the layout types wins over the key code: on the place of q it is still a.
    QTest::newRow("AZERTY: a on the place of q") << int(Qt::Key_A) << none << 24u << 45;
    // A character outside A to Z falls back to the key code, here the place of a.
    QTest::newRow("a Cyrillic letter on the place of a") << 0x0424 << none << 38u << 45;
    QTest::newRow("F5") << int(Qt::Key_F5) << none << 0u << 5;
    QTest::newRow("F5, real keyboard") << int(Qt::Key_F5) << none << 71u << 5;
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << 0u << 69;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << 0u << 0;
    // The digit row gives its digits with Shift too, where the platform says which key it was.
    QTest::newRow("1") << int(Qt::Key_1) << none << 10u << 14;
    // With Shift the key types !, so only the key code gives the digit; without a key code there
    // is no label.
    QTest::newRow("Shift+1 is still 1") << int(Qt::Key_Exclam) << shift << 10u << 14;
    QTest::newRow("Shift+1 without a key code") << int(Qt::Key_Exclam) << shift << 0u << -1;
    // On this layout the 2 key types é, and the key code alone gives label 15, the 2.
    QTest::newRow("AZERTY: the 2 key types e acute") << int(Qt::Key_Eacute) << none << 11u << 15;
    QTest::newRow("0") << int(Qt::Key_0) << none << 0u << 23;
    // The keypad is the keypad with Num Lock on or off; the main keys are the main keys.
    QTest::newRow("keypad 7") << int(Qt::Key_7) << keypad << 79u << 89;
    // With the keypad modifier, Home is keypad 7 whether or not a key code comes with it; without
    // the modifier Home is the main Home, 28.
    QTest::newRow("keypad 7, Num Lock off") << int(Qt::Key_Home) << keypad << 79u << 89;
    QTest::newRow("keypad 7, no key code") << int(Qt::Key_Home) << keypad << 0u << 89;
    QTest::newRow("Home") << int(Qt::Key_Home) << none << 110u << 28;
    QTest::newRow("Home, no key code") << int(Qt::Key_Home) << none << 0u << 28;
    // With Num Lock off the keypad reports navigation keys, and the keypad modifier keeps each one
    // on its keypad label.
    QTest::newRow("keypad 5, Num Lock off") << int(Qt::Key_Clear) << keypad << 0u << 94;
    QTest::newRow("keypad 0, Num Lock off") << int(Qt::Key_Insert) << keypad << 0u << 100;
    QTest::newRow("keypad 8, Num Lock off") << int(Qt::Key_Up) << keypad << 0u << 90;
    QTest::newRow("Up") << int(Qt::Key_Up) << none << 0u << 78;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << 104u << 99;
    QTest::newRow("keypad Enter, no key code") << int(Qt::Key_Enter) << keypad << 0u << 99;
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << keypad << 82u << 88;
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << keypad << 0u << 92;
    QTest::newRow("keypad multiply") << int(Qt::Key_Asterisk) << keypad << 0u << 87;
    QTest::newRow("keypad divide") << int(Qt::Key_Slash) << keypad << 0u << 86;
    // The keypad decimal has no label in either Num Lock state, while the plain Delete key has 30.
    QTest::newRow("keypad decimal: none") << int(Qt::Key_Period) << keypad << 91u << -1;
    QTest::newRow("keypad decimal, Num Lock off: none") << int(Qt::Key_Delete) << keypad << 0u << -1;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << 0u << 30;
    QTest::newRow("Num Lock") << int(Qt::Key_NumLock) << none << 77u << 85;
    // Minus, plus and slash off the keypad have no labels; only their keypad twins do (88, 92,
    // 86).
    QTest::newRow("main minus: none") << int(Qt::Key_Minus) << none << 20u << -1;
    QTest::newRow("main plus: none") << int(Qt::Key_Plus) << shift << 21u << -1;
    QTest::newRow("main slash: none") << int(Qt::Key_Slash) << none << 61u << -1;
    // Both Shifts and both Ctrls are Shift and Ctrl.
    QTest::newRow("left Shift") << int(Qt::Key_Shift) << shift << 50u << 54;
    QTest::newRow("right Shift") << int(Qt::Key_Shift) << shift << 62u << 54;
    QTest::newRow("right Ctrl") << int(Qt::Key_Control) << Qt::KeyboardModifiers(Qt::ControlModifier) << 105u
                                << 73;
    // A key event for Alt gives no label, though the name ALT preselects label 74.
    QTest::newRow("Alt: none") << int(Qt::Key_Alt) << Qt::KeyboardModifiers(Qt::AltModifier) << 64u << -1;
    QTest::newRow("AltGr: none") << int(Qt::Key_AltGr) << none << 108u << -1;
    QTest::newRow("Pause") << int(Qt::Key_Pause) << none << 127u << 84;
    QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << none << 66u << 44;
    QTest::newRow("Space") << int(Qt::Key_Space) << none << 65u << 75;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << 0u << 33;
    // Shift+Tab reports Backtab, which is still the Tab key, 33.
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << shift << 0u << 33;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << 0u << 26;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << 117u << 32;
    // These three follow the character the key types.
    QTest::newRow("[") << int(Qt::Key_BracketLeft) << none << 34u << 65;
    // The key of [ gives 65 with Shift too, where it types {.
    QTest::newRow("{ on the same key") << int(Qt::Key_BraceLeft) << shift << 34u << 65;
    QTest::newRow("]") << int(Qt::Key_BracketRight) << none << 35u << 70;
    QTest::newRow("`, the key of ~") << int(Qt::Key_QuoteLeft) << none << 49u << 13;
    QTest::newRow("~") << int(Qt::Key_AsciiTilde) << shift << 49u << 13;
    // Key code 34, the same one as [, gives nothing when the layout types ü there, since these
    // keys go by character and not by place.
    QTest::newRow("German: the key of u umlaut: none") << int(Qt::Key_Udiaeresis) << none << 34u << -1;
    QTest::newRow("Print Screen: none") << int(Qt::Key_Print) << none << 107u << -1;
    // A zero key with no key code gives -1.
    QTest::newRow("no key at all") << 0 << none << 0u << -1;
}

void TestKeyTable::physicalKeys()
{
    QFETCH(int, qtKey);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(uint, xkbKeycode);
    QFETCH(int, label);
    // Each event becomes a virtual key first, so these rows also fix what labelForVirtualKey makes
    // of fromKeyEvent's result.
    QCOMPARE(KeyTable::labelForVirtualKey(VirtualKey::fromKeyEvent(qtKey, modifiers, xkbKeycode)), label);
}

void TestKeyTable::labelsAreDistinctKeys()
{
    // Every key is placed inside the dialog, none overlaps another, and each has a name to be spoken. The
    // one exception: the "/" key reaches under the left edge of the tall Enter key, and lies on top of it.
    const QRect dialog(0, 0, 11055, 3195);
    QSet<QString> spoken;
    for (int i = 0; i < KeyTable::LabelCount; ++i) {
        const KeyLabel &k = KeyTable::label(i);
        const QRect place(k.left, k.top, k.width, k.height);
        QVERIFY2(dialog.contains(place), qPrintable(QString::number(i)));
        for (int j = 0; j < i; ++j) {
            // Only pairs with j below i are compared, so each pair is checked once, and this skips
            // the one overlap, labels 71 and 69.
            if (i == 71 && j == 69)
                continue;
            const KeyLabel &o = KeyTable::label(j);
            QVERIFY2(!place.intersects(QRect(o.left, o.top, o.width, o.height)),
                     qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
        }
        // An empty spoken name fails here; the set below catches two keys that share one.
        QVERIFY(qstrlen(k.spoken) > 0);
        spoken.insert(QString::fromUtf8(k.spoken));
    }
    // Keys with the same caption, such as the two Ctrl keys, are told apart by their spoken names.
    QCOMPARE(spoken.size(), KeyTable::LabelCount);
}

void TestKeyTable::chosenKeyLivesAcrossSelections()
{
    QString chosen;
    {
        // KeySelection writes into chosen, which is declared outside, so the choice survives each
        // selection's scope.
        KeySelection first(chosen);
        QCOMPARE(first.highlighted(), -1);
        // The name "1" has no preselection label, so nothing is highlighted and chosen stays
        // empty.
        first.preselect(QStringLiteral("1"));
        QCOMPARE(first.highlighted(), -1);
        QCOMPARE(chosen, QString());
        // select returns true when the highlight moves and writes the label's name, F5 for label
        // 5.
        QVERIFY(first.select(5));
        QCOMPARE(chosen, QStringLiteral("F5"));
        QVERIFY(!first.select(5)); // the highlighted key again changes nothing
        // Virtual key 189 has no label, so the release is refused and the highlight stays on 5.
        QVERIFY(!first.keyReleased(189));
        QCOMPARE(first.highlighted(), 5);
    }
    {
        // The next opening on a name it does not know keeps the name chosen last.
        KeySelection second(chosen);
        second.preselect(QStringLiteral("HOME"));
        QCOMPARE(second.highlighted(), -1);
        QCOMPARE(chosen, QStringLiteral("F5"));
        // Keypad minus has no name among the key table's own: it selects nothing and the choice stays.
        QVERIFY(second.keyReleased(109));
        // Unlike 189, the key 109 has a label, 88, and keyReleased returned true, yet nothing ends
        // highlighted.
        QCOMPARE(second.highlighted(), -1);
        QCOMPARE(chosen, QStringLiteral("F5"));
    }
    KeySelection third(chosen);
    // A known name is highlighted and rewritten in the table's spelling: mouse1 becomes MOUSE1 at
    // label 102.
    third.preselect(QStringLiteral("mouse1"));
    QCOMPARE(third.highlighted(), 102);
    QCOMPARE(chosen, QStringLiteral("MOUSE1"));
}

void TestKeyTable::keyReleasedLastDecides()
{
    QString chosen;
    KeySelection selection(chosen);
    // Shift down, A down, A up, Shift up: Shift came up last.
    selection.keyReleased(VirtualKey::fromKeyEvent(Qt::Key_A, Qt::ShiftModifier, 38));
    QCOMPARE(chosen, QStringLiteral("a"));
    // The later release replaces the choice: Shift with key code 50 gives label 54, SHIFT.
    selection.keyReleased(VirtualKey::fromKeyEvent(Qt::Key_Shift, Qt::NoModifier, 50));
    QCOMPARE(chosen, QStringLiteral("SHIFT"));
    QCOMPARE(selection.highlighted(), 54);
}

QTEST_GUILESS_MAIN(TestKeyTable)
#include "tst_KeyTable.moc"
