#include "formats/SetsFile.h"
#include "support/TestContext.h"

#include <QTemporaryDir>
#include <QTest>

class TestSetsFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixture();
    void contents_data();
    void contents();
    void missingOrUnreadable();
    void settingName_data();
    void settingName();
    void descriptionAndGames_data();
    void descriptionAndGames();
};

void TestSetsFile::fixture()
{
    // fov, an empty line, and hand with a sample value after a space.
    const SetsFile::Result sets = SetsFile::read(QStringLiteral(KELVANTRIX_TEST_DATA "/sets"));
    QVERIFY(sets.complete);
    QCOMPARE(sets.entries, (QStringList{"fov", "", "hand 2"}));
}

void TestSetsFile::contents_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("no line end at the end") << QByteArray("fov\r\nhand") << QStringList{"fov", "hand"};
    QTest::newRow("empty lines kept") << QByteArray("\r\n\r\na\r\n\r\n") << QStringList{"", "", "a", ""};
    QTest::newRow("nothing trimmed, sorted or merged")
        << QByteArray(" b \r\na\r\na\r\n") << QStringList{" b ", "a", "a"};
    QTest::newRow("lone CR and LF end lines too") << QByteArray("a\rb\nc") << QStringList{"a", "b", "c"};
    QTest::newRow("code page") << QByteArray("r\xe9sum\xe9 \x80\r\n")
                               << QStringList{QStringLiteral("résumé €")};
}

void TestSetsFile::contents()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QTemporaryDir folder;
    writeBytes(folder.filePath(QStringLiteral("sets")), bytes);
    const SetsFile::Result sets = SetsFile::read(folder.path());
    QVERIFY(sets.complete);
    QCOMPARE(sets.entries, entries);
}

void TestSetsFile::missingOrUnreadable()
{
    QTemporaryDir folder;
    SetsFile::Result sets = SetsFile::read(folder.path());
    QVERIFY(!sets.complete);
    QVERIFY(sets.entries.isEmpty());

    // A folder of that name cannot be read as the file.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sets")));
    sets = SetsFile::read(folder.path());
    QVERIFY(!sets.complete);
    QVERIFY(sets.entries.isEmpty());
}

void TestSetsFile::settingName_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");
    QTest::newRow("name alone") << "fov"
                                << "fov";
    QTest::newRow("name and value") << "cl_run 1"
                                    << "cl_run";
    QTest::newRow("up to the first space") << "hand 2 (0 right, 1 left)"
                                           << "hand";
    QTest::newRow("leading space") << " gl_mode"
                                   << "";
    QTest::newRow("tab is no space") << "a\tb"
                                     << "a\tb";
    QTest::newRow("empty") << ""
                           << "";
}

void TestSetsFile::settingName()
{
    QFETCH(QString, entry);
    QFETCH(QString, name);
    QCOMPARE(SetsFile::settingName(entry), name);
}

void TestSetsFile::descriptionAndGames_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QList<bool>>("games"); // Quake 1, 2, 3
    QTest::addColumn<bool>("tagged");

    QTest::newRow("one game") << "cl_footsteps 0 turns off the sound of footsteps [Q2]"
                              << "0 turns off the sound of footsteps" << QList<bool>{false, true, false}
                              << true;
    QTest::newRow("QuakeWorld is Quake 1")
        << "cl_maxfps Highest number of frames [Q2 QW]"
        << "Highest number of frames" << QList<bool>{true, true, false} << true;
    QTest::newRow("every game") << "sensitivity Mouse speed [Q1 QW Q2 Q3]"
                                << "Mouse speed" << QList<bool>{true, true, true} << true;
    QTest::newRow("Quake 3") << "cg_fov Field of view [Q3]"
                             << "Field of view" << QList<bool>{false, false, true} << true;
    QTest::newRow("no tag: every game") << "hand 2 (0 right, 1 left)"
                                        << "2 (0 right, 1 left)" << QList<bool>{true, true, true} << false;
    QTest::newRow("brackets that are no tag") << "bind [key] [command]"
                                              << "[key] [command]" << QList<bool>{true, true, true} << false;
    QTest::newRow("tag alone") << "fov [Q1]"
                               << "" << QList<bool>{true, false, false} << true;
    QTest::newRow("name alone") << "fov"
                                << "" << QList<bool>{true, true, true} << false;
    QTest::newRow("empty") << ""
                           << "" << QList<bool>{true, true, true} << false;
}

void TestSetsFile::descriptionAndGames()
{
    QFETCH(QString, entry);
    QFETCH(QString, description);
    QFETCH(QList<bool>, games);
    QFETCH(bool, tagged);
    QCOMPARE(SetsFile::description(entry), description);
    QCOMPARE(SetsFile::hasGameTag(entry), tagged);
    for (int game = 0; game < 3; ++game)
        QVERIFY2(SetsFile::isForGame(entry, gameFromStoredNumber(game)) == games[game],
                 qPrintable(QString::number(game)));
}

QTEST_GUILESS_MAIN(TestSetsFile)
#include "tst_SetsFile.moc"
