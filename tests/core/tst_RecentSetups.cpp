/*
 * Qt Test cases for the list of recent setups that is kept in the settings store. Each test adds
 * paths through RecentSetups::add, or removes them, and compares RecentSetups::list against
 * expected names. Those names pass through the same path() helper, so they carry a full path with
 * native separators. One IsolatedSettings instance serves the whole run and is wiped in init, so
 * every test and every data row starts with an empty list. Further checks cover the keys written
 * to the store, entries that name the same file in another spelling, and the list of folders.
 */
#include "app/RecentSetups.h"
#include "support/TestContext.h"

#include <QDir>
#include <QSettings>
#include <QTest>

#include <memory>

// The list of the setups opened or saved last, as the settings store keeps it.
class TestRecentSetups : public QObject
{
    Q_OBJECT

private:
    // Owned raw pointer: created in initTestCase and deleted in cleanupTestCase.
    IsolatedSettings *m_settings = nullptr;

    // A folder with a full path on this platform: a drive letter on Windows.
    static QString games()
    {
#ifdef Q_OS_WIN
        return QStringLiteral("C:/games/");
#else
        return QStringLiteral("/games/");
#endif
    }
    static QString path(const QString &name)
    {
        // Native separators, so the expected entries match the form the list returns:
        // "/games/a.kx" stays as it is on Unix and becomes "C:\\games\\a.kx" on Windows.
        return QDir::toNativeSeparators(games() + name);
    }
    static QStringList paths(const QStringList &names)
    {
        QStringList result;
        for (const QString &name : names)
            result.append(path(name));
        return result;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_settings = new IsolatedSettings;
    }
    void cleanupTestCase()
    {
        delete m_settings;
    }
    void init()
    {
        // Runs before each test function and each data row, so no entries carry over from the row
        // before.
        m_settings->wipe();
    }

    void newestFirstEachOnce_data();
    void newestFirstEachOnce();
    void removedFileGoes();
    void keptForTheNextStart();
    void foldersOfTheSetups();
};

void TestRecentSetups::newestFirstEachOnce_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("none") << QStringList{} << QStringList{};
    QTest::newRow("one") << QStringList{"a.kx"} << QStringList{"a.kx"};
    QTest::newRow("newest first") << QStringList{"a.kx", "b.kx", "c.kx"}
                                  << QStringList{"c.kx", "b.kx", "a.kx"};
    // Adding a listed setup again moves it to the top; the others keep their relative order.
    QTest::newRow("opened again moves to the top")
        << QStringList{"a.kx", "b.kx", "c.kx", "a.kx"} << QStringList{"a.kx", "c.kx", "b.kx"};
    QTest::newRow("the same twice in a row") << QStringList{"a.kx", "a.kx"} << QStringList{"a.kx"};
    QTest::newRow("eight are kept") << QStringList{"1.kx", "2.kx", "3.kx", "4.kx",
                                                   "5.kx", "6.kx", "7.kx", "8.kx"}
                                    << QStringList{"8.kx", "7.kx", "6.kx", "5.kx",
                                                   "4.kx", "3.kx", "2.kx", "1.kx"};
    // The list holds at most eight entries; the ninth add drops the oldest, 1.kx.
    QTest::newRow("the ninth pushes the oldest out")
        << QStringList{"1.kx", "2.kx", "3.kx", "4.kx", "5.kx", "6.kx", "7.kx", "8.kx", "9.kx"}
        << QStringList{"9.kx", "8.kx", "7.kx", "6.kx", "5.kx", "4.kx", "3.kx", "2.kx"};
    // Re-adding an entry of a full list only moves it, so nothing drops out and 1.kx stays last.
    QTest::newRow("a full list, one of them again")
        << QStringList{"1.kx", "2.kx", "3.kx", "4.kx", "5.kx", "6.kx", "7.kx", "8.kx", "3.kx"}
        << QStringList{"3.kx", "8.kx", "7.kx", "6.kx", "5.kx", "4.kx", "2.kx", "1.kx"};
}

void TestRecentSetups::newestFirstEachOnce()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, expected);
    for (const QString &name : added)
        RecentSetups::add(path(name));
    QCOMPARE(RecentSetups::list(), paths(expected));
}

void TestRecentSetups::removedFileGoes()
{
    for (const char *name : {"a.kx", "b.kx", "c.kx"})
        RecentSetups::add(path(QLatin1String(name)));
    RecentSetups::remove(path(QStringLiteral("b.kx")));
    QCOMPARE(RecentSetups::list(), paths({"c.kx", "a.kx"}));
    // One that is not on the list changes nothing.
    RecentSetups::remove(path(QStringLiteral("x.kx")));
    QCOMPARE(RecentSetups::list(), paths({"c.kx", "a.kx"}));
    // The same file spelt another way is the same setup.
    RecentSetups::add(games() + QStringLiteral("sub/../c.kx"));
    QCOMPARE(RecentSetups::list(), paths({"c.kx", "a.kx"}));
#ifdef Q_OS_WIN
    // Windows names the same file in any case, and with either slash.
    RecentSetups::add(QStringLiteral("C:/GAMES/A.KX"));
    // The case-insensitive match replaces the old a.kx entry with the new spelling, moved to the
    // top and stored with backslashes.
    QCOMPARE(RecentSetups::list(),
             (QStringList{QStringLiteral("C:\\GAMES\\A.KX"), path(QStringLiteral("c.kx"))}));
    // Removal matches regardless of case and separator, so this removes the c.kx entry.
    RecentSetups::remove(QStringLiteral("C:\\Games\\C.kx"));
    QCOMPARE(RecentSetups::list(), QStringList{QStringLiteral("C:\\GAMES\\A.KX")});
#endif
}

void TestRecentSetups::keptForTheNextStart()
{
    RecentSetups::add(path(QStringLiteral("duel.kx")));
    RecentSetups::add(path(QStringLiteral("ctf.kx")));
    // What the next start reads: the file the store keeps, read afresh.
    const std::unique_ptr<QSettings> store(newUserSettings());
    QCOMPARE(store->value(QStringLiteral("RecentSetups/File1")).toString(), path(QStringLiteral("ctf.kx")));
    QCOMPARE(store->value(QStringLiteral("RecentSetups/File2")).toString(), path(QStringLiteral("duel.kx")));
    // The options of the section "Setup" are not touched.
    for (const QString &key : m_settings->storedKeys())
        QVERIFY2(key.startsWith(QStringLiteral("RecentSetups/")), qPrintable(key));
}

void TestRecentSetups::foldersOfTheSetups()
{
    for (const char *name : {"q2/a.kx", "q3/b.kx", "q2/c.kx"})
        RecentSetups::add(path(QLatin1String(name)));
    // One entry per folder, in the order of the list: c.kx (q2) comes first, then b.kx (q3), and
    // a.kx adds nothing because q2 is already there.
    QCOMPARE(RecentSetups::folders(), paths({"q2", "q3"}));
}

QTEST_GUILESS_MAIN(TestRecentSetups)
#include "tst_RecentSetups.moc"
