/*
 * Tests ValueNote on the text ConfigFileReader really produces. Each data line is written to a
 * temporary file and read back in Quake config mode, and the one item's value text is split into
 * value and note. The parts are checked, then the shown form, then that configuration() puts them
 * back into the read text character for character. A second test changes the value and checks that
 * whatever stood between value and note is kept.
 */
#include "formats/ConfigFileReader.h"
#include "formats/ValueNote.h"
#include "support/ScriptedUserInteraction.h"
#include "support/TestContext.h"

#include <QTemporaryDir>
#include <QTest>

// A value read with a note after it, apart as the list and the editor show it, and together again.
class TestValueNote : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readLines_data();
    void readLines();
    void changedValueKeepsNote();
};

void TestValueNote::readLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("shown");

    // The shown form is the value, two spaces and the note, whatever gap the line had: here one
    // space becomes two.
    QTest::newRow("seta with a note") << QByteArray("seta g_gametype 4 // CTF") << "4"
                                      << "// CTF"
                                      << "4  // CTF";
    QTest::newRow("quoted value, note after gaps")
        << QByteArray("set g_gametype \"4\"   // 0:FFA") << "4"
        << "// 0:FFA"
        << "4  // 0:FFA";
    QTest::newRow("binding with a note") << QByteArray("bind MOUSE2 \"+speed; +zoom\" // rail") << "+speed; +zoom"
                                         << "// rail"
                                         << "+speed; +zoom  // rail";
    QTest::newRow("bare setting, words and a note") << QByteArray("sensitivity 5 // slow") << "5"
                                                    << "// slow"
                                                    << "5  // slow";
    // An empty value still gets the two spaces, so the shown form starts with them.
    QTest::newRow("empty value with a note") << QByteArray("set name \"\" // nobody") << ""
                                             << "// nobody"
                                             << "  // nobody";
    QTest::newRow("no note") << QByteArray("seta g_gametype 4") << "4"
                             << ""
                             << "4";
    // The // stands inside the quotes, so it belongs to the value and the note is empty.
    QTest::newRow("slashes inside the quotes are the value")
        << QByteArray("bind x \"say a // b\"") << "say a // b"
        << ""
        << "say a // b";
    QTest::newRow("alias with a note") << QByteArray("alias zoom \"fov 30\" // in") << "fov 30"
                                       << "// in"
                                       << "fov 30  // in";
}

void TestValueNote::readLines()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, value);
    QFETCH(QString, note);
    QFETCH(QString, shown);

    // The configuration the reader makes of the line.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("note.cfg"));
    // Ended with a carriage return and line feed; the expected values show neither character kept
    // in the value or the note.
    writeBytes(path, line + "\r\n");
    ScriptedUserInteraction interaction;
    const ConfigFileReader::Result read = ConfigFileReader::read(interaction, path, ConfigFileReader::Mode::QuakeConfig);
    QCOMPARE(read.itemsByLine.size(), 1);
    const QString configuration = read.itemsByLine.front().value;

    const ValueNote parts = ValueNote::of(configuration);
    QCOMPARE(parts.value, value);
    QCOMPARE(parts.note, note);
    QCOMPARE(parts.shown(), shown);
    // Put together again, it is the configuration as it was read, to the character.
    QCOMPARE(parts.configuration(), configuration);
}

void TestValueNote::changedValueKeepsNote()
{
    // Written as the reader leaves a quoted value with a note: value, closing quote, gap, note.
    // Changing the value keeps the quote and the three spaces.
    ValueNote parts = ValueNote::of(QStringLiteral("4\"   // CTF"));
    parts.value = QStringLiteral("3");
    QCOMPARE(parts.configuration(), QStringLiteral("3\"   // CTF"));
    QCOMPARE(ValueNote::of(parts.configuration()).value, QStringLiteral("3"));
    // Without its note, the value is the whole configuration.
    parts.note.clear();
    QCOMPARE(parts.configuration(), QStringLiteral("3"));
}

QTEST_GUILESS_MAIN(TestValueNote)
#include "tst_ValueNote.moc"
