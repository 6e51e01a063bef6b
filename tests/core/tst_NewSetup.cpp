/*
 * Tests NewSetup::start, which replaces the whole setup, and the ConfigFolders helpers, with no
 * window shown. A TestContext supplies the program state, the item list, the config folder list
 * and the buffer that start receives. The later tests build real folders under a temporary
 * directory and check which names subFolders lists, which base folder offered picks for each game,
 * and how removeSelected edits a MemoryFolderList.
 */
#include "commands/ConfigFolders.h"
#include "commands/NewSetup.h"
#include "support/TestContext.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Starting a setup from scratch, and the configuration folders, without any window.
class TestNewSetup : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    void replacesTheSetup();
    void subFolders();
    void offeredByVersion_data();
    void offeredByVersion();
    void removeSelected_data();
    void removeSelected();
};

void TestNewSetup::replacesTheSetup()
{
    // One TestContext holds every object the reset touches, so the test can check each of them
    // afterwards.
    TestContext test;
    ProgramState &state = test.context.state;
    state.game = Game::Quake2;
    state.gameFolders[Game::Quake1] = QStringLiteral("/old/q1");
    state.setupPath = QStringLiteral("/setups/mine.kx");
    // The old setup has two items, a sort column and two folders, so the test can see each of them
    // cleared.
    test.items.insertAtTop({makeItem("Key binding", "b", "2"), makeItem("Key binding", "a", "1")});
    test.items.setSortColumn(2);
    test.configFolders.append(QStringLiteral("baseq2"));
    test.configFolders.append(QStringLiteral("ctf"));

    // The three paths are set in Quake1, Quake2, Quake3 order, as the checks below show. The empty
    // middle path clears the old Quake2 folder, and the trailing separator on the third path is
    // kept as given.
    NewSetup::start(state, test.items, test.configFolders, {{"/new/q1", "", "/new/q3/"}}, Game::Quake3);
    QCOMPARE(state.game, Game::Quake3);
    QCOMPARE(state.gameFolders[Game::Quake1], QStringLiteral("/new/q1"));
    QCOMPARE(state.gameFolders[Game::Quake2], QString());
    QCOMPARE(state.gameFolders[Game::Quake3], QStringLiteral("/new/q3/"));
    QCOMPARE(test.items.rowCount(), 0);
    // The reset also drops the sort order, not just the rows.
    QVERIFY(!test.items.isSorted());
    QCOMPARE(test.configFolders.count(), 0);
    // Never saved: no Save may write it over the file that was open. The next Save asks for a name,
    // starting in that file's folder. The buffer is not touched.
    QCOMPARE(state.setupPath, QStringLiteral("/setups/"));
    QCOMPARE(test.context.buffer.itemCount(), 0);
}

void TestNewSetup::subFolders()
{
    // The game folder holds four subfolders, one of them hidden and one nested, plus two plain
    // files, so the test can check which entries subFolders keeps.
    const QDir game(m_dir.filePath(QStringLiteral("list")));
    QVERIFY(QDir().mkpath(game.filePath(QStringLiteral("baseq2/maps"))));
    QVERIFY(QDir().mkpath(game.filePath(QStringLiteral("ctf"))));
    QVERIFY(QDir().mkpath(game.filePath(QStringLiteral(".hidden"))));
    QVERIFY(QDir().mkpath(game.filePath(QStringLiteral("with space"))));
    writeBytes(game.filePath(QStringLiteral("quake2.exe")), "MZ");
    writeBytes(game.filePath(QStringLiteral("readme")), "");

    QStringList found = ConfigFolders::subFolders(game.path());
    // The order is the file system's own; what matters is which names come.
    found.sort();
    // The hidden folder, the nested maps folder and both files are left out. The name with a space
    // is kept.
    QCOMPARE(found, QStringList({"baseq2", "ctf", "with space"}));
    // A trailing separator on the game path gives the same three folders.
    QCOMPARE(ConfigFolders::subFolders(game.path() + QStringLiteral("/")).size(), 3);
    // A folder that does not exist gives an empty list.
    QCOMPARE(ConfigFolders::subFolders(m_dir.filePath(QStringLiteral("missing"))), QStringList());
}

void TestNewSetup::offeredByVersion_data()
{
    QTest::addColumn<int>("versionNumber");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("Quake 1") << 0 << QStringList{"id1"};
    QTest::newRow("Quake 2") << 1 << QStringList{"baseq2"};
    QTest::newRow("Quake 3") << 2 << QStringList{"baseq3"};
}

void TestNewSetup::offeredByVersion()
{
    QFETCH(int, versionNumber);
    // The stored numbers 0, 1 and 2 are mapped to a game, as the data rows give them.
    const Game game = gameFromStoredNumber(versionNumber);
    QFETCH(QStringList, offered);
    const QDir root(m_dir.filePath(QStringLiteral("games")));
    const QStringList games = {"Quake", "Quake2", "Quake3"};
    const QStringList folders = {"id1", "baseq2", "baseq3"};
    // Each game's install folder holds its own base folder, so a wrong game would give a different
    // name.
    for (int i = 0; i < 3; ++i)
        QVERIFY(root.mkpath(games.at(i) + u'/' + folders.at(i)));

    ProgramState state;
    state.gameFolders[Game::Quake1] = root.filePath(games.at(0));
    // A trailing separator or none: the same folder.
    state.gameFolders[Game::Quake2] = root.filePath(games.at(1)) + u'/';
    state.gameFolders[Game::Quake3] = root.filePath(games.at(2));
    state.game = game;
    // Only the current game's base folder is offered, even though all three install folders are
    // set.
    QCOMPARE(ConfigFolders::offered(state), offered);
}

void TestNewSetup::removeSelected_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("first") << 0 << QStringList{"ctf", "baseq2", "", "/full/path"};
    // Index 2 is the second baseq2, and only that copy goes. Removal works by position, not by
    // name.
    QTest::newRow("middle duplicate") << 2 << QStringList{"baseq2", "ctf", "", "/full/path"};
    QTest::newRow("last") << 4 << QStringList{"baseq2", "ctf", "baseq2", ""};
    QTest::newRow("empty entry") << 3 << QStringList{"baseq2", "ctf", "baseq2", "/full/path"};
    // With nothing selected, removeSelected leaves the list as it is.
    QTest::newRow("none selected") << -1 << QStringList{"baseq2", "ctf", "baseq2", "", "/full/path"};
}

void TestNewSetup::removeSelected()
{
    QFETCH(int, selected);
    QFETCH(QStringList, left);
    MemoryFolderList folders;
    for (const char *entry : {"baseq2", "ctf", "baseq2", "", "/full/path"})
        folders.append(QString::fromUtf8(entry));
    folders.select(selected);
    // removeSelected returns true only when an entry was selected, including the empty one at
    // index 3.
    QCOMPARE(ConfigFolders::removeSelected(folders), selected >= 0);
    QCOMPARE(folders.entries(), left);
}

QTEST_GUILESS_MAIN(TestNewSetup)
#include "tst_NewSetup.moc"
