/*
 * Tests GameKeyNames against tables of expected results for the stored game numbers 0, 1 and 2.
 * Each row is checked for every game: how a typed key name is spelled, whether it is known, which
 * names each game's list holds, and which keys are reserved. Game values come from
 * gameFromStoredNumber, and numbers 3 and -1 stand for games outside the tables, where the checks
 * expect nothing known, no spelling and no names. Each _data function builds the rows, and its
 * slot fetches them and indexes the expected lists by stored game number.
 */
#include "games/GameKeyNames.h"

#include <QSet>
#include <QTest>

// The key names each game's bind command takes, and how the game writes them.
class TestGameKeyNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spelling_data();
    void spelling();
    void everyListedNameIsKnown_data();
    void everyListedNameIsKnown();
    void reserved_data();
    void reserved();
};

// One typed name per row, with its expected spelling in Quake 1, 2 and 3. Named keys come out in
// capitals, while single letters come out in lower case ("A" gives "a"). ";" and " " map to
// SEMICOLON and SPACE. "0X1F" becomes "0x1f" in Quake III only, and "0x1" and "0xzz" are rejected
// everywhere.
void TestGameKeyNames::spelling_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("spelled"); // Quake 1, 2, 3; empty where the game does not know it

    QTest::newRow("mouse button") << "MOUSE2" << QStringList{"MOUSE2", "MOUSE2", "MOUSE2"};
    QTest::newRow("letter case of a named key") << "mouse2" << QStringList{"MOUSE2", "MOUSE2", "MOUSE2"};
    QTest::newRow("mixed case") << "MWheelUp" << QStringList{"MWHEELUP", "MWHEELUP", "MWHEELUP"};
    QTest::newRow("fourth mouse button") << "MOUSE4" << QStringList{"", "", "MOUSE4"};
    QTest::newRow("fifth mouse button") << "mouse5" << QStringList{"", "", "MOUSE5"};
    QTest::newRow("no sixth") << "MOUSE6" << QStringList{"", "", ""};
    QTest::newRow("keypad 7") << "KP_HOME" << QStringList{"", "KP_HOME", "KP_HOME"};
    QTest::newRow("keypad 5") << "kp_5" << QStringList{"", "KP_5", "KP_5"};
    QTest::newRow("keypad slash") << "KP_SLASH" << QStringList{"", "KP_SLASH", "KP_SLASH"};
    QTest::newRow("keypad minus") << "KP_MINUS" << QStringList{"", "KP_MINUS", "KP_MINUS"};
    QTest::newRow("keypad plus") << "KP_PLUS" << QStringList{"", "KP_PLUS", "KP_PLUS"};
    QTest::newRow("keypad star") << "KP_STAR" << QStringList{"", "", "KP_STAR"};
    QTest::newRow("num lock") << "KP_NUMLOCK" << QStringList{"", "", "KP_NUMLOCK"};
    QTest::newRow("caps lock") << "CAPSLOCK" << QStringList{"", "", "CAPSLOCK"};
    QTest::newRow("command key") << "COMMAND" << QStringList{"", "", "COMMAND"};
    QTest::newRow("home") << "HOME" << QStringList{"HOME", "HOME", "HOME"};
    QTest::newRow("escape") << "escape" << QStringList{"ESCAPE", "ESCAPE", "ESCAPE"};
    QTest::newRow("pause") << "PAUSE" << QStringList{"PAUSE", "PAUSE", "PAUSE"};
    QTest::newRow("F12") << "f12" << QStringList{"F12", "F12", "F12"};
    QTest::newRow("no F13") << "F13" << QStringList{"", "", ""};
    QTest::newRow("AUX32") << "AUX32" << QStringList{"AUX32", "AUX32", ""};
    QTest::newRow("AUX16") << "AUX16" << QStringList{"AUX16", "AUX16", "AUX16"};
    QTest::newRow("JOY4") << "JOY4" << QStringList{"JOY4", "JOY4", "JOY4"};
    QTest::newRow("JOY32") << "JOY32" << QStringList{"", "", "JOY32"};
    QTest::newRow("semicolon by name") << "semicolon" << QStringList{"SEMICOLON", "SEMICOLON", "SEMICOLON"};
    QTest::newRow("semicolon itself") << ";" << QStringList{"SEMICOLON", "SEMICOLON", "SEMICOLON"};
    QTest::newRow("a space") << " " << QStringList{"SPACE", "SPACE", "SPACE"};
    QTest::newRow("letter") << "a" << QStringList{"a", "a", "a"};
    QTest::newRow("capital letter") << "A" << QStringList{"a", "a", "a"};
    QTest::newRow("digit") << "1" << QStringList{"1", "1", "1"};
    QTest::newRow("backquote") << "`" << QStringList{"`", "`", "`"};
    QTest::newRow("tilde") << "~" << QStringList{"~", "~", "~"};
    QTest::newRow("backslash") << "\\" << QStringList{"\\", "\\", "\\"};
    QTest::newRow("apostrophe") << "'" << QStringList{"'", "'", "'"};
    QTest::newRow("plus") << "+" << QStringList{"+", "+", "+"};
    QTest::newRow("double quote") << "\"" << QStringList{"", "", ""};
    QTest::newRow("acute accent") << QString::fromUtf8("\u00b4") << QStringList{"", "", ""};
    QTest::newRow("umlaut") << QString::fromUtf8("\u00e4") << QStringList{"", "", ""};
    QTest::newRow("tab character") << "\t" << QStringList{"", "", ""};
    QTest::newRow("empty") << "" << QStringList{"", "", ""};
    QTest::newRow("two letters") << "ab" << QStringList{"", "", ""};
    QTest::newRow("hex key") << "0x1f" << QStringList{"", "", "0x1f"};
    QTest::newRow("hex key in capitals") << "0X1F" << QStringList{"", "", "0x1f"};
    QTest::newRow("short hex") << "0x1" << QStringList{"", "", ""};
    QTest::newRow("not hex") << "0xzz" << QStringList{"", "", ""};
    QTest::newRow("a name with a space") << "KP HOME" << QStringList{"", "", ""};
}

// Runs the same name through all three games and compares it against the matching column of
// spelled.
void TestGameKeyNames::spelling()
{
    QFETCH(QString, name);
    QFETCH(QStringList, spelled);
    for (int game = 0; game < 3; ++game) {
        const QByteArray where = "game " + QByteArray::number(game);
        QCOMPARE(GameKeyNames::spelling(name, gameFromStoredNumber(game)), spelled[game]);
        // knows must be true exactly where the spelling is non-empty, so the two functions agree
        // on every row; where names the game in a failure.
        QVERIFY2(GameKeyNames::knows(name, gameFromStoredNumber(game)) == !spelled[game].isEmpty(), where);
    }
    // Stored numbers outside 0 to 2 must know no name, and number 3 must spell nothing.
    QVERIFY(!GameKeyNames::knows(name, gameFromStoredNumber(3)));
    QVERIFY(!GameKeyNames::knows(name, gameFromStoredNumber(-1)));
    QVERIFY(GameKeyNames::spelling(name, gameFromStoredNumber(3)).isEmpty());
}

// among holds names the game's list must contain, and notAmong holds names it must lack. Quake 1
// lacks "A" and ";" because its list holds the spelled forms "a" and "SEMICOLON", and Quake III
// lacks "0x1f" even though spelling accepts it.
void TestGameKeyNames::everyListedNameIsKnown_data()
{
    QTest::addColumn<int>("gameNumber");
    QTest::addColumn<QStringList>("among"); // names the list holds
    QTest::addColumn<QStringList>("notAmong");

    QTest::newRow("Quake 1") << 0 << QStringList{"ESCAPE", "MOUSE3", "AUX32", "SEMICOLON", "a", "`", "\\"}
                             << QStringList{"KP_HOME", "MOUSE4", "CAPSLOCK", "A", ";", "\""};
    QTest::newRow("Quake 2") << 1 << QStringList{"KP_HOME", "KP_SLASH", "KP_PLUS", "PAUSE", "z", "="}
                             << QStringList{"KP_STAR", "MOUSE4", "CAPSLOCK", "Z"};
    QTest::newRow("Quake 3") << 2 << QStringList{"KP_STAR", "MOUSE5", "CAPSLOCK", "KP_EQUALS", "JOY32", "'"}
                             << QStringList{"AUX17", "F13", "0x1f"};
}

// Checks the whole list of a game, not just sample rows.
void TestGameKeyNames::everyListedNameIsKnown()
{
    QFETCH(int, gameNumber);
    const Game game = gameFromStoredNumber(gameNumber);
    QFETCH(QStringList, among);
    QFETCH(QStringList, notAmong);
    const QStringList names = GameKeyNames::names(game);
    // A set built from the list has the same size only if no name appears twice.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    for (const QString &name : names) {
        QVERIFY2(GameKeyNames::knows(name, game), qPrintable(name));
        // Every listed name must already be its own spelling, so the list holds only spelled
        // forms.
        QCOMPARE(GameKeyNames::spelling(name, game), name);
        // Lower-case input maps back to the listed form: "kp_home" gives "KP_HOME". Names listed
        // in lower case, such as "a", are unchanged by toLower.
        QCOMPARE(GameKeyNames::spelling(name.toLower(), game), name);
    }
    for (const QString &name : among)
        QVERIFY2(names.contains(name), qPrintable(name));
    for (const QString &name : notAmong)
        QVERIFY2(!names.contains(name), qPrintable(name));
    // Number 3 is no game, so its list is empty.
    QVERIFY(GameKeyNames::names(gameFromStoredNumber(3)).isEmpty());
}

// ESCAPE is reserved in every game and in any letter case. The console key "`" and its shifted
// form "~" are reserved only in Quake II and III. Unknown names are never reserved.
void TestGameKeyNames::reserved_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<bool>>("reserved"); // Quake 1, 2, 3

    QTest::newRow("escape") << "ESCAPE" << QList<bool>{true, true, true};
    QTest::newRow("escape in lower case") << "escape" << QList<bool>{true, true, true};
    QTest::newRow("console key") << "`" << QList<bool>{false, true, true};
    QTest::newRow("console key with Shift") << "~" << QList<bool>{false, true, true};
    QTest::newRow("an ordinary key") << "MOUSE1" << QList<bool>{false, false, false};
    QTest::newRow("unknown") << "NOKEY" << QList<bool>{false, false, false};
}

// Compares isReserved per game against the row's flags, with the game number as the failure
// message.
void TestGameKeyNames::reserved()
{
    QFETCH(QString, name);
    QFETCH(QList<bool>, reserved);
    for (int game = 0; game < 3; ++game)
        QVERIFY2(GameKeyNames::isReserved(name, gameFromStoredNumber(game)) == reserved[game],
                 qPrintable(QString::number(game)));
}

QTEST_GUILESS_MAIN(TestGameKeyNames)
#include "tst_GameKeyNames.moc"
