/*
 * Qt Test cases for reading the "sets" file found in a folder, and for the helpers that pick apart
 * one of its entries. SetsFile::read returns a Result with the lines as entries and a complete
 * flag that is false when the file cannot be read. Lines end at CRLF, a lone CR or a lone LF, and
 * the bytes are decoded in a single-byte code page. Given a language code, read swaps in the
 * translated description carried after a tab. settingName, description, hasGameTag and isForGame
 * each split one entry into its name, its text and its game tag.
 */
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
    void inTheLanguage_data();
    void inTheLanguage();
    void descriptionAndGames_data();
    void descriptionAndGames();
};

void TestSetsFile::fixture()
{
    // fov, an empty line, and hand with a sample value after a space.
    const SetsFile::Result sets = SetsFile::read(QStringLiteral(KELVANTRIX_TEST_DATA "/sets"));
    // The bundled fixture must read completely, with its empty middle line kept as an empty entry.
    QVERIFY(sets.complete);
    QCOMPARE(sets.entries, (QStringList{"fov", "", "hand 2"}));
}

void TestSetsFile::contents_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");

    // An empty file is complete and has no entries; complete is false only when the file cannot be
    // read.
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("no line end at the end") << QByteArray("fov\r\nhand") << QStringList{"fov", "hand"};
    // A line end at the very end adds no entry: four line ends give exactly four entries.
    QTest::newRow("empty lines kept") << QByteArray("\r\n\r\na\r\n\r\n") << QStringList{"", "", "a", ""};
    QTest::newRow("nothing trimmed, sorted or merged")
        << QByteArray(" b \r\na\r\na\r\n") << QStringList{" b ", "a", "a"};
    QTest::newRow("lone CR and LF end lines too") << QByteArray("a\rb\nc") << QStringList{"a", "b", "c"};
    // Bytes above 0x7F are decoded as single-byte characters; the row expects é and the euro sign.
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
    // Without a "sets" file, read reports incomplete and returns no entries.
    QVERIFY(!sets.complete);
    QVERIFY(sets.entries.isEmpty());

    // A folder of that name cannot be read as the file.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sets")));
    sets = SetsFile::read(folder.path());
    // A folder named "sets" is treated the same way as a missing file.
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
    // The name ends at the first space, so an entry that begins with a space has an empty name.
    QTest::newRow("leading space") << " gl_mode"
                                   << "";
    // A tab does not separate the name; the whole entry is the name.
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

void TestSetsFile::inTheLanguage_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");

    // The German text replaces only the description: the name and the bracketed game tag stay in
    // place.
    QTest::newRow("with its German") << QByteArray("fov Field of view [Q1 QW Q2]\tde: Sichtfeld")
                                     << "fov Field of view [Q1 QW Q2]"
                                     << "fov Sichtfeld [Q1 QW Q2]";
    QTest::newRow("no German") << QByteArray("fov Field of view [Q2]") << "fov Field of view [Q2]"
                               << "fov Field of view [Q2]";
    // A translation for another language is ignored, and the English entry is kept with the tab
    // part removed.
    QTest::newRow("another language only") << QByteArray("fov Field of view [Q2]\tfr: Champ de vision")
                                           << "fov Field of view [Q2]"
                                           << "fov Field of view [Q2]";
    QTest::newRow("several languages") << QByteArray("fov Field of view\tfr: Champ de vision\tde: Sichtfeld")
                                       << "fov Field of view"
                                       << "fov Sichtfeld";
    QTest::newRow("code page") << QByteArray("s_khz Rate [Q2]\tde: Mischrate f\xfcr Kl\xe4nge")
                               << "s_khz Rate [Q2]" << QString::fromUtf8("s_khz Mischrate für Klänge [Q2]");
    // A bare name with a translation gets that translation as its description.
    QTest::newRow("a name alone gets a remark") << QByteArray("fov\tde: Sichtfeld") << "fov"
                                                << "fov Sichtfeld";
    // A tab that is not followed by a language tag stays part of the entry in both languages.
    QTest::newRow("a tab of the entry's own") << QByteArray("a\tb") << "a\tb"
                                               << "a\tb";
    // The name here runs to the first space, "a\tb"; only the description "c" is replaced by "d".
    QTest::newRow("a tab, then the German") << QByteArray("a\tb c\tde: d") << "a\tb c"
                                             << "a\tb d";
}

void TestSetsFile::inTheLanguage()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, english);
    QFETCH(QString, german);
    QTemporaryDir folder;
    // A second line follows the tested one, to check that the translation does not spill into the
    // next entry.
    writeBytes(folder.filePath(QStringLiteral("sets")), line + "\r\nhand\r\n");
    // Reading with no language keeps only the English text and drops the translated parts.
    QCOMPARE(SetsFile::read(folder.path()).entries, (QStringList{english, QStringLiteral("hand")}));
    const SetsFile::Result inGerman = SetsFile::read(folder.path(), QStringLiteral("de"));
    QVERIFY(inGerman.complete);
    QCOMPARE(inGerman.entries, (QStringList{german, QStringLiteral("hand")}));
}

void TestSetsFile::descriptionAndGames_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QList<bool>>("games"); // Quake 1, 2, 3
    // Whether the entry ends in a game tag such as [Q2 QW].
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
    // An entry without a game tag counts for all three games.
    QTest::newRow("no tag: every game") << "hand 2 (0 right, 1 left)"
                                        << "2 (0 right, 1 left)" << QList<bool>{true, true, true} << false;
    // Brackets count as a game tag only when they hold game names such as Q1, QW, Q2 or Q3.
    QTest::newRow("brackets that are no tag") << "bind [key] [command]"
                                              << "[key] [command]" << QList<bool>{true, true, true} << false;
    // A tag with nothing before it leaves an empty description.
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
    // Stored numbers 0, 1 and 2 follow the column order Quake 1, 2, 3; the failure message names
    // the number that mismatched.
    for (int game = 0; game < 3; ++game)
        QVERIFY2(SetsFile::isForGame(entry, gameFromStoredNumber(game)) == games[game],
                 qPrintable(QString::number(game)));
}

QTEST_GUILESS_MAIN(TestSetsFile)
#include "tst_SetsFile.moc"
