#include "app/ProgramState.h"
#include "app/SettingsStore.h"
#include "support/TestContext.h"

#include <QDir>
#include <QTest>

class TestSettings : public QObject
{
    Q_OBJECT

private:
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
    state.quakeVersion = 2;
    state.defaultItemType = 3;
    SettingsStore::readOptions(state);
    QCOMPARE(int(state.quakeVersion), 1);
    QCOMPARE(state.gameFolders[0], QDir::homePath() + QStringLiteral("/Games/Quake"));
    QCOMPARE(state.gameFolders[1], QDir::homePath() + QStringLiteral("/Games/Quake2"));
    QCOMPARE(state.gameFolders[2], QDir::homePath() + QStringLiteral("/Games/Quake3"));
    QCOMPARE(int(state.defaultItemType), 0);
    QCOMPARE(m_settings->storedKeys(), QStringList());
}

void TestSettings::storedValues()
{
    SettingsStore::write(QStringLiteral("Setup"), QStringLiteral("QuakeVersion"), QStringLiteral("2"));
    SettingsStore::write(QStringLiteral("Setup"), QStringLiteral("SettingType"), QStringLiteral("3"));
    SettingsStore::write(QStringLiteral("Setup"), QStringLiteral("Quake2"), QStringLiteral("/srv/q2"));
    ProgramState state;
    SettingsStore::readOptions(state);
    QCOMPARE(int(state.quakeVersion), 2);
    QCOMPARE(int(state.defaultItemType), 3);
    QCOMPARE(state.gameFolders[1], QStringLiteral("/srv/q2"));
    QCOMPARE(state.gameFolders[0], SettingsStore::defaultGameFolder(0));
}

void TestSettings::badNumbersGiveDefaults_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("letters") << "abc";
    QTest::newRow("empty") << "";
    QTest::newRow("beyond the versions") << "3";
    QTest::newRow("negative") << "-1";
    QTest::newRow("fraction") << "1.5";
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
    SettingsStore::readOptions(state);
    QCOMPARE(int(state.quakeVersion), 1);
    QCOMPARE(int(state.defaultItemType), 0);
}

void TestSettings::writeThenRead()
{
    ProgramState written;
    written.quakeVersion = 0;
    written.gameFolders[0] = QStringLiteral("/games/quake");
    written.gameFolders[1] = QStringLiteral("/games/quake 2; with ; semicolons");
    written.gameFolders[2] = QString();
    written.defaultItemType = 2;
    SettingsStore::writeOptions(written);

    ProgramState read;
    SettingsStore::readOptions(read);
    QCOMPARE(int(read.quakeVersion), 0);
    QCOMPARE(read.gameFolders[0], written.gameFolders[0]);
    QCOMPARE(read.gameFolders[1], written.gameFolders[1]);
    QCOMPARE(read.gameFolders[2], QString()); // stored empty is not absent
    QCOMPARE(int(read.defaultItemType), 2);
    QCOMPARE(m_settings->storedKeys().size(), 5);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_Settings.moc"
