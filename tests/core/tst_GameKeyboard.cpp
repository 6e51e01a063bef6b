/*
 * Checks which keys of the chooser's table give a name in each game, and which name. Each data row
 * pairs a label index with three expected names, and the game's stored number picks the right one.
 * names() requires name(), canChoose() and the static anyGameCanChoose() to agree with those
 * names. everyNameIsTheGames() checks that each stored name is already the game's own spelling and
 * spot-checks isReserved. selectionInAGame() drives a KeySelection built from a game's names to
 * see that a released key changes the shared chosen string only when that game names the key.
 */
#include "app/Game.h"
#include "app/KeySelection.h"
#include "games/GameKeyNames.h"
#include "games/GameKeyboard.h"

#include <QTest>

// The key chooser's keys for each game: the name each key gives there, or none.
class TestGameKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void names_data();
    void names();
    void everyNameIsTheGames();
    void selectionInAGame();
};

void TestGameKeyboard::names_data()
{
    QTest::addColumn<int>("label");
    QTest::addColumn<QStringList>("names"); // Quake 1, 2, 3; empty where the game cannot bind the key

    QTest::newRow("Esc") << 0 << QStringList{"ESCAPE", "ESCAPE", "ESCAPE"};
    QTest::newRow("the key left of 1") << 13 << QStringList{"`", "`", "`"};
    // Caps Lock is named only by Quake 3, so canChoose is false in the first two games while
    // anyGameCanChoose stays true.
    QTest::newRow("Caps Lock") << 44 << QStringList{"", "", "CAPSLOCK"};
    QTest::newRow("a") << 45 << QStringList{"a", "a", "a"};
    // Rows whose three names are all empty, like this one and Print Screen, expect
    // anyGameCanChoose(label) to be false.
    QTest::newRow("blank") << 63 << QStringList{"", "", ""};
    QTest::newRow("AltGr") << 76 << QStringList{"ALT", "ALT", "ALT"};
    QTest::newRow("Print Screen") << 82 << QStringList{"", "", ""};
    QTest::newRow("Num Lock") << 85 << QStringList{"", "", "KP_NUMLOCK"};
    // Keypad keys differ by game: Quake 1 gives the plain character or navigation name, the later
    // games mostly a KP_ name.
    QTest::newRow("keypad /") << 86 << QStringList{"/", "KP_SLASH", "KP_SLASH"};
    QTest::newRow("keypad *") << 87 << QStringList{"*", "*", "KP_STAR"};
    QTest::newRow("keypad -") << 88 << QStringList{"-", "KP_MINUS", "KP_MINUS"};
    QTest::newRow("keypad 7") << 89 << QStringList{"HOME", "KP_HOME", "KP_HOME"};
    QTest::newRow("keypad +") << 92 << QStringList{"+", "KP_PLUS", "KP_PLUS"};
    QTest::newRow("keypad 5") << 94 << QStringList{"5", "KP_5", "KP_5"};
    QTest::newRow("keypad Enter") << 99 << QStringList{"ENTER", "KP_ENTER", "KP_ENTER"};
    QTest::newRow("keypad .") << 101 << QStringList{"DEL", "KP_DEL", "KP_DEL"};
    // The mouse buttons and the two punctuation keys use KeyTable's named labels; only the Quake 3
    // column names buttons 4 and 5.
    QTest::newRow("Button 4") << int(KeyTable::Mouse4) << QStringList{"", "", "MOUSE4"};
    QTest::newRow("Button 5") << int(KeyTable::Mouse5) << QStringList{"", "", "MOUSE5"};
    QTest::newRow(";") << int(KeyTable::Semicolon) << QStringList{"SEMICOLON", "SEMICOLON", "SEMICOLON"};
    QTest::newRow("'") << int(KeyTable::Apostrophe) << QStringList{"'", "'", "'"};
}

void TestGameKeyboard::names()
{
    QFETCH(int, label);
    QFETCH(QStringList, names);
    bool anyGame = false;
    for (Game game : Games) {
        const GameKeyboard keyboard(game);
        // storedNumber(game) indexes the row's list, so the names must follow the stored order 0,
        // 1, 2 for Quake 1, 2, 3.
        const QString &name = names[storedNumber(game)];
        QCOMPARE(keyboard.name(label), name);
        // A key can be chosen in a game exactly when that game gives it a nonempty name.
        QCOMPARE(keyboard.canChoose(label), !name.isEmpty());
        anyGame = anyGame || !name.isEmpty();
    }
    // The static check must equal the OR over all games of a nonempty name, gathered in anyGame.
    QCOMPARE(GameKeyboard::anyGameCanChoose(label), anyGame);
}

void TestGameKeyboard::everyNameIsTheGames()
{
    for (Game game : Games) {
        const GameKeyboard keyboard(game);
        // names() has one entry per label, empty or not, so its size is LabelCount.
        QCOMPARE(keyboard.names().size(), KeyTable::LabelCount);
        for (int i = 0; i < KeyTable::LabelCount; ++i) {
            const QString name = keyboard.name(i);
            // An empty name means no binding in this game, so only nonempty names are checked
            // against GameKeyNames::spelling.
            if (!name.isEmpty())
                QCOMPARE(GameKeyNames::spelling(name, game), name);
        }
    }
    // Label 13, the key left of 1, is reserved in Quake 2 but not in Quake 1, while Esc, label 0,
    // is reserved in Quake 1.
    QVERIFY(GameKeyboard(Game::Quake2).isReserved(13));
    QVERIFY(!GameKeyboard(Game::Quake1).isReserved(13));
    QVERIFY(GameKeyboard(Game::Quake1).isReserved(0));
}

void TestGameKeyboard::selectionInAGame()
{
    // Keypad minus gives the game's name; in Quake 1 Caps Lock gives none and selects nothing.
    QString chosen;
    // Both selections write into the same chosen string, so the Quake 1 steps can show what they
    // leave untouched.
    KeySelection quake2(chosen, GameKeyboard(Game::Quake2).names());
    // Releasing key code 109 is handled, highlights label 88 (keypad -) and stores Quake 2's name
    // for it.
    QVERIFY(quake2.keyReleased(109));
    QCOMPARE(quake2.highlighted(), 88);
    QCOMPARE(chosen, QStringLiteral("KP_MINUS"));
    KeySelection quake1(chosen, GameKeyboard(Game::Quake1).names());
    // The Caps Lock release is still handled, but Quake 1 has no name for it: nothing is
    // highlighted and chosen keeps KP_MINUS.
    QVERIFY(quake1.keyReleased(20));
    QCOMPARE(quake1.highlighted(), -1);
    QCOMPARE(chosen, QStringLiteral("KP_MINUS"));
    // The same keypad release in Quake 1 stores that game's plain "-" name.
    QVERIFY(quake1.keyReleased(109));
    QCOMPARE(chosen, QStringLiteral("-"));
    QCOMPARE(quake1.highlighted(), 88);
}

// Runs the slots with a core application object and no GUI.
QTEST_GUILESS_MAIN(TestGameKeyboard)
#include "tst_GameKeyboard.moc"
