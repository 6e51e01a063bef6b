/*
 * Tests KeyChooser alone. It is built with a reference to a QString holding the chosen key, the
 * key name to preselect and the game, and optionally with key bindings, a parent, the game's
 * start-up bindings and setup scripts. The chooser writes its choice into that string at once, so
 * the choice outlives Cancel and is what the next chooser starts from. Keys are KeyCap widgets
 * reached by index through keyCap(). The tests click them, send key events straight to the
 * chooser, and read the highlight, palette colours, tooltips and accessible texts each key
 * carries.
 */
#include "app/Game.h"
#include "app/KeyTable.h"
#include "formats/SetupScripts.h"
#include "games/GameKeyNames.h"
#include "support/MemoryLists.h"
#include "support/TestContext.h"
#include "ui/KeyChooser.h"
#include "ui/skin/KeyCap.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <cmath>

// The key chooser on its own: its drawing of a keyboard and a mouse, and how a key is chosen.
class TestKeyChooser : public QObject
{
    Q_OBJECT

private:
    static void click(KeyChooser &chooser, int index)
    {
        // QTest clicks the middle of the key cap widget, so the press and the release both land
        // inside it.
        QTest::mouseClick(chooser.keyCap(index), Qt::LeftButton);
    }
    // One key down and up, with the modifiers held the whole time (QTest would add presses of its own).
    static void press(KeyChooser &chooser, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Press and release are both sent because a key is chosen on its release, as
        // keyReleasedLastDecides shows.
        send(chooser, QEvent::KeyPress, key, modifiers);
        send(chooser, QEvent::KeyRelease, key, modifiers);
    }
    static void send(KeyChooser &chooser, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent event(type, key, modifiers);
        // sendEvent delivers the event at once to the chooser itself, so focus plays no part and
        // the event can live on the stack.
        QCoreApplication::sendEvent(&chooser, &event);
    }
    static void verifyHighlight(const KeyChooser &chooser, int highlighted);
    static QString chosenLine(const KeyChooser &chooser)
    {
        // The label reporting the choice: "No key chosen" or "Chosen: " followed by the game's
        // name for the key.
        return chooser.findChild<QLabel *>(QStringLiteral("lblChosen"))->text();
    }

private Q_SLOTS:
    // Declared first, so QtTest runs it first even though its body comes last.
    void boundKeysSayWhatTheyRun();
    void window();
    void keys_data();
    void keys();
    void everyKeyIsSpokenAndTakesNoFocus();
    void preselection_data();
    void preselection();
    void highlightColours();
    void chosenKeyAcrossOpenings();
    void enterAndEscapeChooseTheirKeys();
    void keyboardSelects_data();
    void keyboardSelects();
    void keyReleasedLastDecides();
    void clicks();
    void okAndCancel();
    void bindingsShown_data();
    void bindingsShown();
    void everyKeyGivesAGameName_data();
    void everyKeyGivesAGameName();
    void coloursReadInLightAndDark_data();
    void coloursReadInLightAndDark();
};

void TestKeyChooser::verifyHighlight(const KeyChooser &chooser, int highlighted)
{
    // Checks both the chooser's index and that exactly that key cap is highlighted, or none for
    // -1; the index in the message names the key that disagrees.
    QCOMPARE(chooser.highlighted(), highlighted);
    for (int i = 0; i < KeyTable::LabelCount; ++i)
        QVERIFY2(chooser.keyCap(i)->isHighlighted() == (i == highlighted), qPrintable(QString::number(i)));
}

void TestKeyChooser::window()
{
    QString chosen;
    KeyChooser chooser(chosen, QString(), Game::Quake3);
    QCOMPARE(chooser.objectName(), QStringLiteral("frmKey"));
    QCOMPARE(chooser.windowTitle(), QStringLiteral("Choose key"));
    // 11055 x 3195 twips.
    QCOMPARE(chooser.size(), QSize(737, 213));
    // Equal minimum and maximum fix the size.
    QCOMPARE(chooser.minimumSize(), chooser.maximumSize());
    // Unlike the item selection dialog it has a close box, and okAndCancel shows that closing it
    // cancels.
    QVERIFY(chooser.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(chooser.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    // Each of the other labels with its text and its exact geometry in pixels.
    const struct
    {
        const char *name;
        const char *text;
        QRect place;
    } others[] = {
        {"cmdOK", "OK", {632, 148, 81, 17}},      {"cmdCancel", "Cancel", {632, 176, 81, 17}},
        {"lblCap3", "Mouse", {188, 136, 77, 13}}, {"lblCap0", "\u25cf", {628, 8, 11, 11}},
        {"lblCap1", "\u25cf", {664, 8, 11, 11}},  {"lblCap2", "\u25cf", {700, 8, 11, 11}},
    };
    for (const auto &o : others) {
        auto *label = chooser.findChild<QLabel *>(QLatin1String(o.name));
        QVERIFY2(label, o.name);
        QCOMPARE(label->text(), QString::fromUtf8(o.text));
        QCOMPARE(label->geometry(), o.place);
    }
    // The first two dot samples are checked against fixed colours, not the palette.
    QCOMPARE(chooser.findChild<QLabel *>("lblCap0")->palette().color(QPalette::WindowText),
             QColor(0, 255, 0));
    QCOMPARE(chooser.findChild<QLabel *>("lblCap1")->palette().color(QPalette::WindowText),
             QColor(64, 64, 64));
}

void TestKeyChooser::keys_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<bool>("enabled");

    // Places in pixels, from the twips of the design at 15 to the pixel.
    QTest::newRow("Esc") << 0 << "Esc" << QRect(12, 4, 29, 17) << true;
    QTest::newRow("F12") << 12 << "F12" << QRect(440, 4, 29, 17) << true;
    QTest::newRow("~") << 13 << "~" << QRect(4, 28, 29, 17) << true;
    QTest::newRow("backspace") << 26 << "<--" << QRect(420, 28, 61, 17) << true;
    QTest::newRow("Tab") << 33 << "Tab" << QRect(4, 48, 37, 17) << true;
    QTest::newRow("CapsLck") << 44 << "CapsLck" << QRect(4, 68, 49, 17) << true;
    QTest::newRow("left Shift") << 54 << QStringLiteral("\u21e7") << QRect(4, 88, 29, 17) << true;
    QTest::newRow("blank: no name, so not to be chosen") << 63 << " " << QRect(292, 88, 29, 17) << false;
    QTest::newRow("Return /enter") << 69 << "Return /enter" << QRect(428, 48, 53, 37) << true;
    QTest::newRow("right Shift") << 72 << QStringLiteral("\u21e7") << QRect(388, 88, 93, 17) << true;
    QTest::newRow("Space") << 75 << "---Space---" << QRect(120, 108, 213, 17) << true;
    QTest::newRow("AltGr") << 76 << "AltGr" << QRect(336, 108, 41, 17) << true;
    QTest::newRow("up") << 78 << QStringLiteral("\u25b2") << QRect(532, 88, 29, 17) << true;
    QTest::newRow("left") << 80 << QStringLiteral("\u25c0") << QRect(500, 108, 29, 17) << true;
    // In Quake 3 PrtScr and ScrLck are shown but disabled.
    QTest::newRow("PrtScr") << 82 << "PrtScr" << QRect(492, 4, 33, 17) << false;
    QTest::newRow("ScrLck") << 83 << "ScrLck" << QRect(528, 4, 37, 17) << false;
    QTest::newRow("Break") << 84 << "Break" << QRect(568, 4, 37, 17) << true;
    QTest::newRow("Num: KP_NUMLOCK in Quake 3") << 85 << "Num" << QRect(608, 28, 29, 17) << true;
    QTest::newRow("keypad -") << 88 << "-" << QRect(704, 28, 29, 17) << true;
    QTest::newRow("keypad +") << 92 << "+" << QRect(704, 48, 29, 37) << true;
    QTest::newRow("keypad Enter") << 99 << "Enter" << QRect(704, 88, 29, 37) << true;
    QTest::newRow("keypad 0") << 100 << "0" << QRect(608, 108, 61, 17) << true;
    QTest::newRow("Left") << 102 << "Left" << QRect(156, 172, 45, 17) << true;
    QTest::newRow("Wheel up") << 105 << "Wheel up" << QRect(192, 152, 69, 17) << true;
    QTest::newRow("Wheel down") << 106 << "Wheel down" << QRect(192, 192, 69, 17) << true;
    // The keys added since: the mouse's side buttons left of its buttons, ; and ' right of AltGr.
    QTest::newRow("Button 4") << 107 << "Button 4" << QRect(104, 192, 49, 17) << true;
    QTest::newRow("Button 5") << 108 << "Button 5" << QRect(104, 152, 49, 17) << true;
    QTest::newRow(";") << 109 << ";" << QRect(380, 108, 29, 17) << true;
    QTest::newRow("'") << 110 << "'" << QRect(410, 108, 29, 17) << true;
}

void TestKeyChooser::keys()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    QFETCH(bool, enabled);
    QString chosen;
    KeyChooser chooser(chosen, QString(), Game::Quake3);
    // Each key is named cmdKey followed by its index, and the name must lead to the same widget
    // keyCap gives.
    KeyCap *key = chooser.findChild<KeyCap *>(QStringLiteral("cmdKey%1").arg(index));
    QCOMPARE(key, chooser.keyCap(index));
    QCOMPARE(key->text(), caption);
    QCOMPARE(key->geometry(), place);
    QCOMPARE(key->isEnabled(), enabled);
    // Only index 69, Return /enter, is aligned to the right.
    QCOMPARE(bool(key->alignment() & Qt::AlignRight), index == 69);
}

void TestKeyChooser::everyKeyIsSpokenAndTakesNoFocus()
{
    QString chosen;
    KeyChooser chooser(chosen, QString(), Game::Quake3);
    // The keys, OK and Cancel, and the four samples of the colours.
    QCOMPARE(chooser.findChildren<KeyCap *>().size(), KeyTable::LabelCount + 2 + 4);
    for (QWidget *child : chooser.findChildren<QWidget *>()) {
        // Every child, not only the keys, takes no focus, so key presses reach the chooser instead
        // of moving focus; enterAndEscapeChooseTheirKeys relies on this for Tab.
        QCOMPARE(child->focusPolicy(), Qt::NoFocus);
        // Only KeyCap children must carry an accessible name; other widgets may have none.
        QVERIFY2(!child->accessibleName().isEmpty() || !qobject_cast<KeyCap *>(child),
                 qPrintable(child->objectName()));
    }
    QCOMPARE(chooser.keyCap(73)->accessibleName(), QStringLiteral("Left Ctrl"));
    QCOMPARE(chooser.keyCap(77)->accessibleName(), QStringLiteral("Right Ctrl"));
    QCOMPARE(chooser.keyCap(79)->accessibleName(), QStringLiteral("Down arrow"));
    QCOMPARE(chooser.keyCap(89)->accessibleName(), QStringLiteral("Keypad 7"));
    // With no bindings given, the description is the game's name for the key followed by ": free".
    QCOMPARE(chooser.keyCap(89)->accessibleDescription(), QStringLiteral("KP_HOME: free"));
    // The fonts the keys are drawn in.
    QCOMPARE(chooser.keyCap(13)->font().family(),
             QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    QCOMPARE(chooser.keyCap(26)->font().pointSizeF(), 9.0);
    QVERIFY(chooser.keyCap(48)->font().underline());
    QVERIFY(chooser.keyCap(51)->font().underline());
    QVERIFY(!chooser.keyCap(49)->font().underline());
    QCOMPARE(chooser.keyCap(54)->font().pointSizeF(), 9.75);
}

void TestKeyChooser::preselection_data()
{
    QTest::addColumn<int>("gameNumber");
    QTest::addColumn<QString>("keyName");
    QTest::addColumn<int>("highlighted");
    QTest::addColumn<QString>("chosen");

    // Games pass through the table as stored numbers and are turned back into a Game with
    // gameFromStoredNumber.
    const int q1 = storedNumber(Game::Quake1);
    const int q2 = storedNumber(Game::Quake2);
    const int q3 = storedNumber(Game::Quake3);
    QTest::newRow("ESCAPE") << q3 << "ESCAPE" << 0 << "ESCAPE";
    // Names match regardless of case, and a letter is stored in lower case, as the A row shows.
    QTest::newRow("escape") << q3 << "escape" << 0 << "ESCAPE";
    QTest::newRow("A gives a") << q3 << "A" << 45 << "a";
    QTest::newRow("MOUSE2: Right") << q3 << "MOUSE2" << 104 << "MOUSE2";
    QTest::newRow("MOUSE3: Middle") << q3 << "MOUSE3" << 103 << "MOUSE3";
    QTest::newRow("ALT: the left Alt") << q3 << "ALT" << 74 << "ALT";
    // A name that matches no key in that game highlights nothing and leaves the earlier choice,
    // F9, in place.
    QTest::newRow("1: none, the choice stays") << q3 << "1" << -1 << "F9";
    QTest::newRow("HOME: none, the choice stays") << q3 << "HOME" << -1 << "F9";
    QTest::newRow("` (the key left of 1): none") << q3 << "`" << -1 << "F9";
    QTest::newRow("mouse4: Button 4") << q3 << "mouse4" << int(KeyTable::Mouse4) << "MOUSE4";
    // Button 4 has no name in Quake 2, so MOUSE4 finds no key there.
    QTest::newRow("MOUSE4 in Quake 2: none") << q2 << "MOUSE4" << -1 << "F9";
    QTest::newRow("a semicolon: its key") << q2 << ";" << int(KeyTable::Semicolon) << "SEMICOLON";
    QTest::newRow("KP_MINUS: the keypad's -") << q2 << "KP_MINUS" << 88 << "KP_MINUS";
    QTest::newRow("KP_HOME in Quake 2") << q2 << "kp_home" << 89 << "KP_HOME";
    QTest::newRow("KP_HOME in Quake 1: none") << q1 << "KP_HOME" << -1 << "F9";
    QTest::newRow("HOME in Quake 1: none") << q1 << "HOME" << -1 << "F9";
    QTest::newRow("CAPSLOCK in Quake 1: none") << q1 << "CAPSLOCK" << -1 << "F9";
}

void TestKeyChooser::preselection()
{
    QFETCH(int, gameNumber);
    const Game game = gameFromStoredNumber(gameNumber);
    QFETCH(QString, keyName);
    QFETCH(int, highlighted);
    QFETCH(QString, chosen);
    // The previous choice, kept when the preselected name matches no key.
    QString chosenKey = QStringLiteral("F9");
    KeyChooser chooser(chosenKey, keyName, game);
    verifyHighlight(chooser, highlighted);
    QCOMPARE(chosenKey, chosen);
}

void TestKeyChooser::highlightColours()
{
    QString chosen;
    KeyChooser chooser(chosen, QStringLiteral("F1"), Game::Quake3);
    const QPalette system = QApplication::palette();
    // The highlighted key takes the system's Highlight and HighlightedText; the others keep Button
    // and ButtonText.
    QCOMPARE(chooser.keyCap(1)->palette().color(QPalette::Window), system.color(QPalette::Highlight));
    QCOMPARE(chooser.keyCap(1)->palette().color(QPalette::WindowText),
             system.color(QPalette::HighlightedText));
    QCOMPARE(chooser.keyCap(2)->palette().color(QPalette::Window), system.color(QPalette::Button));
    QCOMPARE(chooser.keyCap(2)->palette().color(QPalette::WindowText), system.color(QPalette::ButtonText));
    click(chooser, 2);
    // Clicking key 2 moves the highlight, and key 1 goes back to the button face.
    QCOMPARE(chooser.keyCap(1)->palette().color(QPalette::Window), system.color(QPalette::Button));
    QCOMPARE(chooser.keyCap(2)->palette().color(QPalette::Window), system.color(QPalette::Highlight));
}

void TestKeyChooser::chosenKeyAcrossOpenings()
{
    // One string shared by three choosers in turn, as by three openings of the dialog.
    QString chosen;
    {
        // No key chosen yet in this run: the chooser says so, and OK has nothing to write.
        KeyChooser chooser(chosen, QStringLiteral("END"), Game::Quake3);
        verifyHighlight(chooser, -1);
        QCOMPARE(chooser.chosenKey(), QString());
        QCOMPARE(chosenLine(chooser), QStringLiteral("No key chosen"));
        // OK stays disabled until some key is chosen.
        QVERIFY(!chooser.findChild<KeyCap *>("cmdOK")->isEnabled());
        press(chooser, Qt::Key_F5);
        verifyHighlight(chooser, 5);
        QCOMPARE(chosenLine(chooser), QStringLiteral("Chosen: F5"));
        QVERIFY(chooser.findChild<KeyCap *>("cmdOK")->isEnabled());
        // Cancelled, yet the F5 choice has already been written, as the check after the block
        // shows.
        chooser.reject();
    }
    QCOMPARE(chosen, QStringLiteral("F5"));
    {
        // A choice made before Cancel is still the choice at the next opening.
        KeyChooser chooser(chosen, QStringLiteral("1"), Game::Quake3);
        // In Quake 3 "1" matches no key, so nothing is highlighted, but the F5 chosen before
        // stays: the highlight and the choice are kept apart.
        verifyHighlight(chooser, -1);
        QCOMPARE(chooser.chosenKey(), QStringLiteral("F5"));
        // The line tells, so that F5 is not written by surprise.
        QCOMPARE(chosenLine(chooser), QStringLiteral("Chosen: F5"));
        // The keypad modifier turns Minus into the keypad's minus key, index 88.
        press(chooser, Qt::Key_Minus, Qt::KeypadModifier);
        verifyHighlight(chooser, 88);
        QCOMPARE(chooser.chosenKey(), QStringLiteral("KP_MINUS"));
        QCOMPARE(chosenLine(chooser), QStringLiteral("Chosen: KP_MINUS"));
    }
    QCOMPARE(chosen, QStringLiteral("KP_MINUS"));
    {
        // A key the next setup's game does not know is no longer chosen.
        KeyChooser chooser(chosen, QStringLiteral("1"), Game::Quake1);
        QCOMPARE(chooser.chosenKey(), QString());
        QCOMPARE(chosenLine(chooser), QStringLiteral("No key chosen"));
    }
    // The dropped choice is written back as an empty string.
    QCOMPARE(chosen, QString());
}

void TestKeyChooser::enterAndEscapeChooseTheirKeys()
{
    QString chosen;
    KeyChooser chooser(chosen, QString(), Game::Quake3);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    press(chooser, Qt::Key_Return);
    // Return chooses the Return key and does not accept the dialog.
    verifyHighlight(chooser, 69);
    QVERIFY(chooser.isVisible());
    press(chooser, Qt::Key_Escape);
    verifyHighlight(chooser, 0);
    QCOMPARE(chosen, QStringLiteral("ESCAPE"));
    QVERIFY(chooser.isVisible());
    // Escape chooses ESCAPE and does not close; the result is still the 0 it had before any close.
    QCOMPARE(chooser.result(), 0);
    // Tab moves no focus: it chooses Tab.
    press(chooser, Qt::Key_Tab);
    verifyHighlight(chooser, 33);
}

void TestKeyChooser::keyboardSelects_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("highlighted");
    QTest::addColumn<QString>("chosen");

    // A default-constructed flags value holds no modifier.
    const Qt::KeyboardModifiers none;
    QTest::newRow("a") << int(Qt::Key_A) << none << 45 << "a";
    // Shift is ignored for a letter: the name stays "a".
    QTest::newRow("Shift+a") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 45 << "a";
    QTest::newRow("F5") << int(Qt::Key_F5) << none << 5 << "F5";
    // Key_7 with the keypad modifier is keypad 7 (89, KP_HOME), while plain Key_7 is the 7 of the
    // main row (20).
    QTest::newRow("keypad 7") << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 89
                              << "KP_HOME";
    QTest::newRow("7") << int(Qt::Key_7) << none << 20 << "7";
    QTest::newRow("Home") << int(Qt::Key_Home) << none << 28 << "HOME";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 99
                                  << "KP_ENTER";
    QTest::newRow("Num Lock") << int(Qt::Key_NumLock) << none << 85 << "KP_NUMLOCK";
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 88
                                  << "KP_MINUS";
    QTest::newRow("semicolon") << int(Qt::Key_Semicolon) << none << int(KeyTable::Semicolon) << "SEMICOLON";
    QTest::newRow("Pause") << int(Qt::Key_Pause) << none << 84 << "PAUSE";
    // Rows that choose nothing keep the starting MOUSE4 chosen before the press.
    QTest::newRow("Alt: nothing") << int(Qt::Key_Alt) << Qt::KeyboardModifiers(Qt::AltModifier) << -1
                                  << "MOUSE4";
    // Plain Minus picks no key here, while with the keypad modifier it picks 88.
    QTest::newRow("minus: nothing") << int(Qt::Key_Minus) << none << -1 << "MOUSE4";
}

void TestKeyChooser::keyboardSelects()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, highlighted);
    QFETCH(QString, chosen);
    QString chosenKey = QStringLiteral("MOUSE4");
    KeyChooser chooser(chosenKey, QString(), Game::Quake3);
    press(chooser, Qt::Key(key), modifiers);
    verifyHighlight(chooser, highlighted);
    QCOMPARE(chosenKey, chosen);
}

void TestKeyChooser::keyReleasedLastDecides()
{
    QString chosen;
    KeyChooser chooser(chosen, QString(), Game::Quake3);
    send(chooser, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    send(chooser, QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier);
    // Shift and A are both down, but nothing is chosen until a release.
    QCOMPARE(chooser.highlighted(), -1); // a key press chooses nothing
    send(chooser, QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier);
    // Releasing A chooses it while Shift is still held.
    QCOMPARE(chosen, QStringLiteral("a"));
    send(chooser, QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    // Releasing Shift last chooses SHIFT, the left Shift at index 54, in place of the a chosen
    // before.
    verifyHighlight(chooser, 54);
    QCOMPARE(chosen, QStringLiteral("SHIFT"));
}

void TestKeyChooser::clicks()
{
    QString chosen;
    KeyChooser chooser(chosen, QStringLiteral("ALT"), Game::Quake3);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    // Preselecting ALT highlights the left Alt at 74.
    verifyHighlight(chooser, 74);
    click(chooser, 76); // AltGr
    verifyHighlight(chooser, 76);
    // AltGr takes the highlight, but its game name is the same ALT.
    QCOMPARE(chosen, QStringLiteral("ALT"));
    click(chooser, 13);
    // The key at index 13, captioned ~, gives the name `.
    QCOMPARE(chosen, QStringLiteral("`"));
    click(chooser, 63); // the blank key has no name: nothing
    verifyHighlight(chooser, 13);
    QCOMPARE(chosen, QStringLiteral("`"));
    click(chooser, 104);
    // A second click on the chosen key keeps it chosen; clicks do not toggle.
    click(chooser, 104); // again: stays chosen
    verifyHighlight(chooser, 104);
    QCOMPARE(chosen, QStringLiteral("MOUSE2"));
    // Disabled keys ignore clicks, so the highlight stays on 104.
    click(chooser, 82); // disabled: nothing
    click(chooser, 83);
    verifyHighlight(chooser, 104);
    // A press that leaves the key before the button comes up is no click.
    QTest::mousePress(chooser.keyCap(5), Qt::LeftButton);
    QTest::mouseRelease(chooser.keyCap(5), Qt::LeftButton, {}, QPoint(-5, -5));
    verifyHighlight(chooser, 104);
}

void TestKeyChooser::okAndCancel()
{
    QString chosen;
    {
        KeyChooser chooser(chosen, QStringLiteral("MOUSE1"), Game::Quake3);
        chooser.show();
        QTest::mouseClick(chooser.findChild<KeyCap *>("cmdOK"), Qt::LeftButton);
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
        QVERIFY(!chooser.isVisible());
    }
    {
        KeyChooser chooser(chosen, QStringLiteral("MOUSE1"), Game::Quake3);
        chooser.show();
        QTest::mouseClick(chooser.findChild<KeyCap *>("cmdCancel"), Qt::LeftButton);
        QCOMPARE(chooser.result(), int(QDialog::Rejected));
        QVERIFY(!chooser.isVisible());
    }
    {
        // The close box cancels.
        KeyChooser chooser(chosen, QString(), Game::Quake3);
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        // The result is set to Accepted first, so the check below proves that close() itself sets
        // Rejected.
        chooser.setResult(QDialog::Accepted);
        QVERIFY(chooser.close());
        QCOMPARE(chooser.result(), int(QDialog::Rejected));
    }
}

void TestKeyChooser::bindingsShown_data()
{
    QTest::addColumn<int>("gameNumber");
    QTest::addColumn<int>("label");
    // The use column holds KeyCap::Use as an int.
    QTest::addColumn<int>("use"); // KeyCap::Use
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("description");

    const int q1 = storedNumber(Game::Quake1);
    const int q2 = storedNumber(Game::Quake2);
    const int free = int(KeyCap::Use::Free);
    const int bound = int(KeyCap::Use::Bound);
    const int twice = int(KeyCap::Use::BoundTwice);
    const int byGame = int(KeyCap::Use::BoundByGame);
    // The setup of every row is the one in bindingsShown(), and so are the keys the game's own files
    // bind at start (CTRL, MOUSE1, CAPSLOCK, INS); the setup's binding comes first.
    QTest::newRow("Ctrl: bound by the game's files alone")
        << q2 << 73 << byGame << true
        << "CTRL: +attack (not in this setup; the game's baseq2/pak0.pak: default.cfg binds it at start, line 2)";
    QTest::newRow("Ins: bound by the game's config")
        << q1 << 27 << byGame << true
        << "INS: +jump (not in this setup; the game's id1/config.cfg binds it at start, line 9)";
    // MOUSE1 is also in the game's files, yet only the setup's row is described and its use is
    // Bound.
    QTest::newRow("Left: bound") << q2 << 102 << bound << true << "MOUSE1: +attack (row 1)";
    // Rows 2 and 3 bind mouse2 and MOUSE2; both count for the same key, so its use is BoundTwice.
    QTest::newRow("Right: bound twice, in either case")
        << q2 << 104 << twice << true
        << "MOUSE2: +rj (row 2)\nMOUSE2: +zoom (row 3)\n"
           "Bound more than once: the game keeps the last of these rows.";
    QTest::newRow("a, bound as A") << q2 << 45 << bound << true << "a: +moveleft (row 4)";
    QTest::newRow("keypad 7") << q2 << 89 << bound << true << "KP_HOME: +forward (row 6)";
    // In Quake 1 keypad 7 is named HOME, so the setup's KP_HOME binding does not apply to it.
    QTest::newRow("keypad 7 in Quake 1 is Home") << q1 << 89 << free << true << "HOME: free";
    // Row 5 is a Quake setting named f, not a binding, so the f key stays free.
    QTest::newRow("a setting's name binds nothing") << q2 << 48 << free << true << "f: free";
    QTest::newRow("Home: free") << q2 << 28 << free << true << "HOME: free";
    QTest::newRow("semicolon") << q2 << int(KeyTable::Semicolon) << bound << true
                               << "SEMICOLON: say hi (row 7)";
    QTest::newRow("Escape: the game's own")
        << q2 << 0 << free << true
        << "ESCAPE: free\nQuake 2 keeps this key for itself: a binding of it never runs.";
    // Caps Lock is disabled in Quake 2 even though baseq2/config.cfg binds CAPSLOCK among the
    // start-up entries.
    QTest::newRow("Caps Lock in Quake 2, whatever a file says")
        << q2 << 44 << free << false << "Quake 2 cannot bind this key.";
    QTest::newRow("Button 4 in Quake 1")
        << q1 << int(KeyTable::Mouse4) << free << false << "Quake 1 cannot bind this key.";
    QTest::newRow("blank key") << q2 << 63 << free << false << "No game can bind this key.";
    QTest::newRow("Print Screen") << q1 << 82 << free << false << "No game can bind this key.";
}

void TestKeyChooser::bindingsShown()
{
    QFETCH(int, gameNumber);
    const Game game = gameFromStoredNumber(gameNumber);
    QFETCH(int, label);
    QFETCH(int, use);
    QFETCH(bool, enabled);
    QFETCH(QString, description);
    MemoryConfigItemList items;
    items.insertAtTop({
        {ItemType::KeyBinding, "MOUSE1", "+attack"},
        {ItemType::KeyBinding, "mouse2", "+rj"},
        {ItemType::KeyBinding, "MOUSE2", "+zoom"},
        {ItemType::KeyBinding, "A", "+moveleft"},
        {ItemType::QuakeSetting, "f", "1"},
        {ItemType::KeyBinding, "KP_HOME", "+forward"},
        {ItemType::KeyBinding, "SEMICOLON", "say hi"},
    });
    // Builds a start-up entry binding key to value, taken from the given file and line.
    const auto byGame = [](const char *key, const char *value, const char *file, int line) {
        return StartupState::Entry{key, {value, {file, line, false, false}}, std::nullopt};
    };
    const QList<StartupState::Entry> gameKeys = {
        byGame("CTRL", "+attack", "baseq2/pak0.pak: default.cfg", 2),
        byGame("MOUSE1", "+attack", "baseq2/pak0.pak: default.cfg", 3),
        byGame("CAPSLOCK", "+speed", "baseq2/config.cfg", 4),
        byGame("INS", "+jump", "id1/config.cfg", 9),
    };
    QString chosen;
    // MOUSE2 is preselected, so label 104 is highlighted and takes the highlight branch of the
    // colour check below.
    KeyChooser chooser(chosen, QStringLiteral("MOUSE2"), game, KeyBindings(items, game), nullptr, gameKeys);
    KeyCap *key = chooser.keyCap(label);
    QCOMPARE(int(key->use()), use);
    QCOMPARE(key->isEnabled(), enabled);
    QCOMPARE(key->toolTip(), description);
    QCOMPARE(key->accessibleDescription(), description);
    // The tooltip, the accessible description and keyDescription must all give the same text.
    QCOMPARE(chooser.keyDescription(label), description);
    // The colours: the tint of the use, or the highlight on top of it.
    const QPalette system = QApplication::palette();
    const QColor background = key->palette().color(QPalette::Window);
    if (label == chooser.highlighted())
        QCOMPARE(background, system.color(QPalette::Highlight));
    else
        QCOMPARE(background, KeyCap::background(KeyCap::Use(use), system));
    // Only a free key keeps the button face.
    if (label != chooser.highlighted())
        QCOMPARE(background == system.color(QPalette::Button), use == int(KeyCap::Use::Free));
}

void TestKeyChooser::everyKeyGivesAGameName_data()
{
    QTest::addColumn<int>("gameNumber");
    QTest::addColumn<QList<int>>("disabled");

    // Print Screen, Scroll Lock and the blank key have no name in any game; Quake 1 and 2 have none for
    // Caps Lock, Num Lock and the side buttons of the mouse.
    QTest::newRow("Quake 1") << storedNumber(Game::Quake1)
                             << QList<int>{44, 63, 82, 83, 85, KeyTable::Mouse4, KeyTable::Mouse5};
    QTest::newRow("Quake 2") << storedNumber(Game::Quake2)
                             << QList<int>{44, 63, 82, 83, 85, KeyTable::Mouse4, KeyTable::Mouse5};
    QTest::newRow("Quake 3") << storedNumber(Game::Quake3) << QList<int>{63, 82, 83};
}

void TestKeyChooser::everyKeyGivesAGameName()
{
    QFETCH(int, gameNumber);
    const Game game = gameFromStoredNumber(gameNumber);
    QFETCH(QList<int>, disabled);
    QString chosen;
    // No bindings are given, so every key that can be clicked is free.
    KeyChooser chooser(chosen, QString(), game);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    for (int i = 0; i < KeyTable::LabelCount; ++i) {
        const QByteArray which = QByteArray::number(i);
        // Keys are clicked in index order, so before and chosenBefore hold what the last enabled
        // key left.
        const int before = chooser.highlighted();
        const QString chosenBefore = chosen;
        QCOMPARE(chooser.keyCap(i)->isEnabled(), !disabled.contains(i));
        click(chooser, i);
        if (disabled.contains(i)) {
            // A disabled key gives no name: nothing changes.
            QVERIFY2(chooser.highlighted() == before, which);
            QCOMPARE(chosen, chosenBefore);
            continue;
        }
        QVERIFY2(chooser.highlighted() == i, which);
        // The chosen name must be one the game itself knows, and the line must show it.
        QVERIFY2(GameKeyNames::names(game).contains(chosen), qPrintable(which + ": " + chosen.toUtf8()));
        QCOMPARE(chosenLine(chooser), QStringLiteral("Chosen: %1").arg(chosen));
    }
}

namespace {

// The contrast of two colours as the accessibility guidelines reckon it, 1 to 21.
qreal contrast(const QColor &a, const QColor &b)
{
    // Relative luminance: each channel is made linear, at or below 0.03928 by dividing by 12.92
    // and above it by the 2.4 power curve, then weighted towards green.
    const auto luminance = [](const QColor &c) {
        const auto channel = [](qreal v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const qreal x = luminance(a) + 0.05;
    const qreal y = luminance(b) + 0.05;
    // The order of the colours does not matter; black on white gives (1 + 0.05) / (0 + 0.05) = 21,
    // and a colour against itself gives 1.
    return std::max(x, y) / std::min(x, y);
}

} // namespace

void TestKeyChooser::coloursReadInLightAndDark_data()
{
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("highlight");

    // Each row is one palette: the button face, the button text and the highlight.
    QTest::newRow("light") << QColor(239, 239, 239) << QColor(0, 0, 0) << QColor(48, 140, 198);
    QTest::newRow("dark") << QColor(53, 53, 53) << QColor(255, 255, 255) << QColor(42, 130, 218);
    QTest::newRow("dark grey text") << QColor(40, 44, 52) << QColor(200, 200, 200) << QColor(61, 174, 233);
    QTest::newRow("light, grey text") << QColor(252, 252, 252) << QColor(35, 38, 41) << QColor(61, 174, 233);
}

void TestKeyChooser::coloursReadInLightAndDark()
{
    QFETCH(QColor, face);
    QFETCH(QColor, text);
    QFETCH(QColor, highlight);
    QPalette palette;
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, highlight);
    // The tint for each use is derived from the given palette; Free must give back the face
    // itself.
    const QColor bound = KeyCap::background(KeyCap::Use::Bound, palette);
    const QColor twice = KeyCap::background(KeyCap::Use::BoundTwice, palette);
    const QColor byGame = KeyCap::background(KeyCap::Use::BoundByGame, palette);
    QCOMPARE(KeyCap::background(KeyCap::Use::Free, palette), face);
    for (const QColor &tint : {bound, twice, byGame}) {
        // The key's text reads on the tint, and the tint is neither the face nor the highlight.
        QVERIFY2(contrast(tint, text) >= 4.5, qPrintable(tint.name()));
        QVERIFY(tint != face && tint != highlight);
        // Each tint's hue is more than 0.15 of the hue circle from the highlight's, so a tinted
        // key does not look highlighted.
        QVERIFY(std::abs(tint.hslHueF() - highlight.hslHueF()) > 0.15);
    }
    // The three tints also differ in hue from one another by the same margin, so the uses stay
    // apart.
    QVERIFY(std::abs(bound.hslHueF() - twice.hslHueF()) > 0.15);
    QVERIFY(std::abs(bound.hslHueF() - byGame.hslHueF()) > 0.15);
    QVERIFY(std::abs(twice.hslHueF() - byGame.hslHueF()) > 0.15);

    // The chooser follows a change of the system's colours.
    const QPalette before = QApplication::palette();
    QPalette system = before;
    system.setColor(QPalette::Button, face);
    system.setColor(QPalette::ButtonText, text);
    QApplication::setPalette(system);
    MemoryConfigItemList items;
    items.insertAtTop({{ItemType::KeyBinding, "MOUSE1", "+attack"}});
    QString chosen;
    KeyChooser chooser(chosen, QString(), Game::Quake2, KeyBindings(items, Game::Quake2));
    // MOUSE1 is bound, so key 102 must take the Bound tint reckoned from the palette in force when
    // the chooser was built.
    QCOMPARE(chooser.keyCap(102)->palette().color(QPalette::Window),
             KeyCap::background(KeyCap::Use::Bound, QApplication::palette()));
    QApplication::setPalette(before);
}

void TestKeyChooser::boundKeysSayWhatTheyRun()
{
    // A toggle, a + alias with its -, and a key bound to nothing.
    MemoryConfigItemList items;
    items.insertAtTop({
        {ItemType::KeyBinding, "z", "zoom"},
        {ItemType::CommandAlias, "zoom", "zoomin"},
        {ItemType::CommandAlias, "zoomin", "fov 40; alias zoom zoomout"},
        {ItemType::CommandAlias, "zoomout", "fov 90; alias zoom zoomin"},
        {ItemType::CommandAlias, "+rj", "+moveup; +attack"},
        {ItemType::CommandAlias, "-rj", "-moveup; -attack"},
        {ItemType::KeyBinding, "MOUSE2", "+rj"},
    });
    // Scripts over every row for Quake 2 let the chooser follow aliases to the commands a key
    // finally runs.
    const SetupScripts scripts(allRows(items), Game::Quake2);
    QString chosen;
    KeyChooser chooser(chosen, QString(), Game::Quake2, KeyBindings(items, Game::Quake2), nullptr, {}, &scripts);
    // zoom starts as zoomin, which sets fov 40 and makes zoom run zoomout; zoomout sets fov 90 and
    // switches back, so presses alternate between the two.
    QCOMPARE(chooser.keyCap(56)->toolTip(),
             QStringLiteral("z: zoom (row 1)\nRuns: 1st press: fov 40; 2nd press: fov 90; then again"));
    // A + alias is shown with its matching - alias as what runs on release.
    QCOMPARE(chooser.keyCap(104)->toolTip(),
             QStringLiteral("MOUSE2: +rj (row 7)\nRuns: +moveup; +attack; on release: -moveup; -attack"));
    // MOUSE1 has no row in this setup and no start-up entries were given ({}), so it is free.
    QCOMPARE(chooser.keyCap(102)->toolTip(), QStringLiteral("MOUSE1: free"));
}

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because the
// Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestKeyChooser)
#include "tst_KeyChooser.moc"
