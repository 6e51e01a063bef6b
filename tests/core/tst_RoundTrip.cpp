#include "app/ItemBuffer.h"
#include "app/QuakeVersion.h"
#include "formats/ConfigFileReader.h"
#include "formats/ConfigFileWriter.h"
#include "formats/Cp1252.h"
#include "formats/GameConsole.h"
#include "support/TestContext.h"

#include <QTest>

// Configs as players and the games write them, read as an import reads them and written back as an
// export writes them: the game must run the same commands from both (seta aside, which becomes set).
class TestRoundTrip : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    static QList<ConfigItem> readItems(const QString &path)
    {
        ScriptedUserInteraction interaction;
        const auto result = ConfigFileReader::read(interaction, path, ConfigFileReader::Mode::QuakeConfig);
        [&] { QCOMPARE(interaction.asked().size(), 0); }();
        QList<ConfigItem> items;
        for (const ConfigItem &item : result.itemsByLine) {
            if (!item.isEmpty())
                items.append(item);
        }
        return items;
    }

    static QString describe(const QList<QStringList> &commands)
    {
        QStringList lines;
        for (const QStringList &command : commands)
            lines.append(command.join(QStringLiteral(" | ")));
        return lines.join(u'\n');
    }

private Q_SLOTS:
    void gameRunsTheSame_data();
    void gameRunsTheSame();
};

void TestRoundTrip::gameRunsTheSame_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QuakeVersion>("game");

    QTest::newRow("Quake 3, tab-aligned") << "q3_tabs.cfg" << QuakeVersion::Quake3;
    QTest::newRow("Quake 3, vstr scripts") << "q3_scripts.cfg" << QuakeVersion::Quake3;
    QTest::newRow("Quake 2, trailing comments") << "q2_comments.cfg" << QuakeVersion::Quake2;
    QTest::newRow("Quake 1, bare settings") << "q1_bare.cfg" << QuakeVersion::Quake1;
    QTest::newRow("Quake 1, alias scripts") << "q1_scripts.cfg" << QuakeVersion::Quake1;
    QTest::newRow("Quake 1, ; and inner quotes") << "values.cfg" << QuakeVersion::Quake1;
    QTest::newRow("Quake 2, ; and inner quotes") << "values.cfg" << QuakeVersion::Quake2;
    QTest::newRow("Quake 3, ; and inner quotes") << "values.cfg" << QuakeVersion::Quake3;
    // Indented lines and comments, a ";" that ends a line, notes after commands without arguments, set
    // and bare settings, values of several words, mod commands.
    QTest::newRow("Quake 3, defrag") << "q3_defrag.cfg" << QuakeVersion::Quake3;
    QTest::newRow("Quake 1, QuakeWorld") << "q1_qw.cfg" << QuakeVersion::Quake1;
    QTest::newRow("Quake 2, mod") << "q2_mod.cfg" << QuakeVersion::Quake2;
    // Lines of several commands.
    QTest::newRow("Quake 1, several commands") << "several-commands.cfg" << QuakeVersion::Quake1;
    QTest::newRow("Quake 2, several commands") << "several-commands.cfg" << QuakeVersion::Quake2;
    QTest::newRow("Quake 3, several commands") << "several-commands.cfg" << QuakeVersion::Quake3;
}

void TestRoundTrip::gameRunsTheSame()
{
    QFETCH(QString, fixture);
    QFETCH(QuakeVersion, game);

    const QString original = QStringLiteral(KELVANTRIX_TEST_DATA "/") + fixture;
    const QList<ConfigItem> items = readItems(original);
    QVERIFY(items.size() > 5);

    ItemBuffer buffer;
    for (int i = 0; i < items.size(); ++i)
        buffer[i + 1] = items[i];
    buffer.setItemCount(int(items.size()));
    ScriptedUserInteraction interaction;
    const QString written = m_dir.filePath(QStringLiteral("written.cfg"));
    QVERIFY(ConfigFileWriter::write(interaction, buffer, written, QStringLiteral("// exported"), game));
    QCOMPARE(interaction.asked().size(), 0);

    const auto before = GameConsole::effects(Cp1252::decode(readBytes(original)), game);
    const auto after = GameConsole::effects(Cp1252::decode(readBytes(written)), game);
    QVERIFY2(before == after, qPrintable(QStringLiteral("original:\n%1\nwritten:\n%2\nfile:\n%3")
                                             .arg(describe(before), describe(after),
                                                  QString::fromLatin1(readBytes(written)))));
    // And the written file reads back as the same items, each setting in the form of its line.
    const QList<ConfigItem> back = readItems(written).mid(1);
    QCOMPARE(back, items);
    for (qsizetype i = 0; i < items.size(); ++i)
        QVERIFY2(back[i].form == items[i].form, qPrintable(items[i].name + u' ' + items[i].value));
}

QTEST_GUILESS_MAIN(TestRoundTrip)
#include "tst_RoundTrip.moc"
