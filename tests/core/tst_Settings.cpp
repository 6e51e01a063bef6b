/*
 * Checks how OptionsStore reads and writes the program's options through the settings store. It
 * covers what a read gives when nothing is stored, how stored text maps to the game and the
 * default item type, that bad numbers fall back to the defaults, and that a write followed by a
 * read gives the same state. Each test starts from a wiped store, and some count the keys left in
 * it afterwards.
 */
#include "app/ProgramState.h"
#include "app/SettingsStore.h"
#include "games/GameProfile.h"
#include "games/OptionsStore.h"
#include "support/TestContext.h"

#include <QDir>
#include <QTest>

class TestSettings : public QObject
{
    Q_OBJECT

private:
    // Made once for the whole run. init() wipes it before each test function, so no test sees keys
    // that another one stored.
    std::unique_ptr<IsolatedSettings> m_settings;

private Q_SLOTS:
    void initTestCase() { m_settings = std::make_unique<IsolatedSettings>(); }
    void init() { m_settings->wipe(); }
    void defaultsLeaveStoreEmpty();
    void storedValues();
    void badNumbersGiveDefaults_data();
    void badNumbersGiveDefaults();
    void writeThenRead();
};

void TestSettings::defaultsLeaveStoreEmpty()
{
    ProgramState state;
    // Values other than the defaults, so the checks below show that read replaces them even when
    // nothing is stored.
    state.game = Game::Quake3;
    state.defaultItemType = ItemType::Comment;
    OptionsStore::read(state);
    QCOMPARE(state.game, Game::Quake2);
#ifdef Q_OS_WIN
    // Where the games install themselves on Windows.
    QCOMPARE(state.gameFolders[Game::Quake1], QStringLiteral("C:\\Games\\Quake"));
    QCOMPARE(state.gameFolders[Game::Quake2], QStringLiteral("C:\\Games\\Quake2"));
    QCOMPARE(state.gameFolders[Game::Quake3], QStringLiteral("C:\\Games\\Quake3"));
#else
    QCOMPARE(state.gameFolders[Game::Quake1], QDir::homePath() + QStringLiteral("/Games/Quake"));
    QCOMPARE(state.gameFolders[Game::Quake2], QDir::homePath() + QStringLiteral("/Games/Quake2"));
    QCOMPARE(state.gameFolders[Game::Quake3], QDir::homePath() + QStringLiteral("/Games/Quake3"));
#endif
    QCOMPARE(state.defaultItemType, ItemType::KeyBinding);
    // Reading must not write the defaults back: the store stays without keys.
    QCOMPARE(m_settings->storedKeys(), QStringList());
}

void TestSettings::storedValues()
{
    // Stored numbers map as the checks below show: version 2 reads as Quake 3, and setting type 3
    // reads as a comment.
    SettingsStore::write(QStringLiteral("Setup"), QStringLiteral("QuakeVersion"), QStringLiteral("2"));
    SettingsStore::write(QStringLiteral("Setup"), QStringLiteral("SettingType"), QStringLiteral("3"));
    SettingsStore::write(QStringLiteral("Setup"), QStringLiteral("Quake2"), QStringLiteral("/srv/q2"));
    ProgramState state;
    OptionsStore::read(state);
    QCOMPARE(state.game, Game::Quake3);
    QCOMPARE(state.defaultItemType, ItemType::Comment);
    QCOMPARE(state.gameFolders[Game::Quake2], QStringLiteral("/srv/q2"));
    // A folder that was not stored comes back as the game profile's default, as Quake 1's does
    // here.
    QCOMPARE(state.gameFolders[Game::Quake1], GameProfile::of(Game::Quake1).defaultGameFolder());
}

void TestSettings::badNumbersGiveDefaults_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("letters") << "abc";
    QTest::newRow("empty") << "";
    // Versions stop at 2, but 3 is a valid setting type (it reads as Comment above), so for this
    // row the setting type gets 4 instead.
    QTest::newRow("beyond the versions") << "3";
    QTest::newRow("negative") << "-1";
    QTest::newRow("fraction") << "1.5";
    // Cut to 16 bits, 65,538 would wrap to 2, a valid version; 0x2 read as hex or 1.5 truncated
    // would also turn valid. Each must give the default instead.
    QTest::newRow("beyond 16 bits") << "65538";
    QTest::newRow("hexadecimal") << "0x2";
}

void TestSettings::badNumbersGiveDefaults()
{
    QFETCH(QString, stored);
    SettingsStore::write(QStringLiteral("Setup"), QStringLiteral("QuakeVersion"), stored);
    SettingsStore::write(QStringLiteral("Setup"), QStringLiteral("SettingType"),
                         stored == "3" ? "4" : stored);
    ProgramState state;
    OptionsStore::read(state);
    QCOMPARE(state.game, Game::Quake2);
    QCOMPARE(state.defaultItemType, ItemType::KeyBinding);
}

void TestSettings::writeThenRead()
{
    ProgramState written;
    written.game = Game::Quake1;
    written.gameFolders[Game::Quake1] = QStringLiteral("/games/quake");
    written.gameFolders[Game::Quake2] = QStringLiteral("/games/quake 2; with ; semicolons");
    // An empty folder is written too, and it counts as one of the six keys below.
    written.gameFolders[Game::Quake3] = QString();
    written.engines[Game::Quake1] = QStringLiteral("darkplaces");
    written.defaultItemType = ItemType::CommandAlias;
    OptionsStore::write(written);

    ProgramState read;
    OptionsStore::read(read);
    QCOMPARE(read.game, Game::Quake1);
    QCOMPARE(read.gameFolders[Game::Quake1], written.gameFolders[Game::Quake1]);
    QCOMPARE(read.gameFolders[Game::Quake2], written.gameFolders[Game::Quake2]);
    QCOMPARE(read.gameFolders[Game::Quake3], QString()); // stored empty is not absent
    QCOMPARE(read.defaultItemType, ItemType::CommandAlias);
    QCOMPARE(read.engines[Game::Quake1], QStringLiteral("darkplaces"));
    // The game, three folders, Quake's engine and the type: Quake II and III have no engine to choose.
    QCOMPARE(m_settings->storedKeys().size(), 6);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_Settings.moc"
