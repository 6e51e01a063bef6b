/*
 * Checks KeyBindings, which is built from a setup's rows and a game and answers which rows bind a
 * key and how many. Only key-binding rows count; a setting, a comment or an alias with the same
 * name binds nothing. In the rows shown, keys match without regard to letter case, whether or not
 * the game knows the key. A key given by its name, SEMICOLON, matches a row that writes the
 * character itself.
 */
#include "formats/KeyBindings.h"
#include "support/MemoryLists.h"

#include <QTest>

using Bindings = QList<KeyBindings::Binding>;

// Which rows of a setup bind each key, with keys compared as the setup's game reads them.
class TestKeyBindings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsOfAKey_data();
    void rowsOfAKey();
};

void TestKeyBindings::rowsOfAKey_data()
{
    QTest::addColumn<int>("gameNumber");
    QTest::addColumn<QString>("key");
    QTest::addColumn<Bindings>("bindings");

    // The setup every row looks at (rows 1 to 9).
    QTest::newRow("bound once") << 1 << "MOUSE1" << Bindings{{1, "+attack"}};
    // Rows 2 and 5 write mouse2 and MOUSE2; both count, listed in row order.
    QTest::newRow("letter case of the row") << 1 << "MOUSE2" << Bindings{{2, "+rj"}, {5, "+zoom"}};
    QTest::newRow("letter case asked") << 1 << "mouse2" << Bindings{{2, "+rj"}, {5, "+zoom"}};
    QTest::newRow("a capital letter is the letter's key") << 1 << "a" << Bindings{{3, "+moveleft"}};
    QTest::newRow("asked in capitals") << 1 << "A" << Bindings{{3, "+moveleft"}};
    QTest::newRow("free") << 1 << "MOUSE3" << Bindings{};
    QTest::newRow("a setting of that name binds nothing") << 1 << "fov" << Bindings{};
    QTest::newRow("a comment binds nothing") << 1 << "F1" << Bindings{};
    QTest::newRow("an alias binds nothing") << 1 << "SPACE" << Bindings{};
    QTest::newRow("semicolon by its character") << 1 << "SEMICOLON" << Bindings{{7, "say hi"}};
    QTest::newRow("unknown to the game, same case") << 0 << "KP_HOME" << Bindings{{8, "+forward"}};
    QTest::newRow("unknown to the game, other case") << 0 << "kp_home" << Bindings{{8, "+forward"}};
    QTest::newRow("known to the game") << 1 << "KP_HOME" << Bindings{{8, "+forward"}};
    // Row 10 binds the empty key, yet asking for the empty key finds nothing.
    QTest::newRow("the empty key is never bound") << 1 << "" << Bindings{};
}

void TestKeyBindings::rowsOfAKey()
{
    QFETCH(int, gameNumber);
    // Game 0 is the game that does not know KP_HOME, and game 1 the one that does, as the row
    // names say.
    const Game game = gameFromStoredNumber(gameNumber);
    QFETCH(QString, key);
    QFETCH(Bindings, bindings);
    MemoryConfigItemList items;
    items.insertAtTop({
        {ItemType::KeyBinding, "MOUSE1", "+attack"},
        {ItemType::KeyBinding, "mouse2", "+rj"},
        {ItemType::KeyBinding, "A", "+moveleft"},
        {ItemType::QuakeSetting, "fov", "110"},
        {ItemType::KeyBinding, "MOUSE2", "+zoom"},
        {ItemType::Comment, "F1", "help"},
        {ItemType::KeyBinding, ";", "say hi"},
        {ItemType::KeyBinding, "kp_home", "+forward"},
        {ItemType::CommandAlias, "SPACE", "+jump"},
        {ItemType::KeyBinding, "", "nothing"},
    });
    const KeyBindings keys(items, game);
    QCOMPARE(keys.of(key), bindings);
    QCOMPARE(keys.count(key), bindings.size());
    // A KeyBindings made without rows finds nothing for any key.
    QVERIFY(KeyBindings().of(key).isEmpty());
}

QTEST_GUILESS_MAIN(TestKeyBindings)
#include "tst_KeyBindings.moc"
