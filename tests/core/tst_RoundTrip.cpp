#include "app/ItemBuffer.h"
#include "app/Game.h"
#include "formats/ConfigFileReader.h"
#include "formats/ConfigFileWriter.h"
#include "formats/Cp1252.h"
#include "games/GameConsole.h"
#include "support/TestContext.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// Configs as players and the games write them, read as an import reads them and written back as an
// export writes them: the game must do the same from both, every flag counted (seta, sets, setu and
// Quake II's u and s).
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

    // Where two lists of commands part: a few commands of each from the first that differs.
    static QString firstDifference(const QList<QStringList> &before, const QList<QStringList> &after)
    {
        qsizetype i = 0;
        while (i < before.size() && i < after.size() && before[i] == after[i])
            ++i;
        return QStringLiteral("from command %1 on\noriginal:\n%2\nwritten:\n%3")
            .arg(i)
            .arg(describe(before.mid(i, 4)), describe(after.mid(i, 4)));
    }

    // The items of the fixture, written for the game as an export writes them; the path of the file.
    QString written(const QList<ConfigItem> &items, Game game)
    {
        ItemBuffer buffer;
        for (int i = 0; i < items.size(); ++i)
            buffer[i + 1] = items[i];
        buffer.setItemCount(int(items.size()));
        ScriptedUserInteraction interaction;
        const QString file = m_dir.filePath(QStringLiteral("written.cfg"));
        [&] {
            QVERIFY(ConfigFileWriter::write(interaction, buffer, file, QStringLiteral("// exported"), game));
            QCOMPARE(interaction.asked().size(), 0);
        }();
        return file;
    }

private Q_SLOTS:
    void gameRunsTheSame_data();
    void gameRunsTheSame();
    void configWrittenAtQuitComesBack_data();
    void configWrittenAtQuitComesBack();
};

void TestRoundTrip::gameRunsTheSame_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<Game>("game");

    QTest::newRow("Quake 3, tab-aligned") << "q3_tabs.cfg" << Game::Quake3;
    QTest::newRow("Quake 3, vstr scripts") << "q3_scripts.cfg" << Game::Quake3;
    QTest::newRow("Quake 2, trailing comments") << "q2_comments.cfg" << Game::Quake2;
    QTest::newRow("Quake 1, bare settings") << "q1_bare.cfg" << Game::Quake1;
    QTest::newRow("Quake 1, alias scripts") << "q1_scripts.cfg" << Game::Quake1;
    QTest::newRow("Quake 1, ; and inner quotes") << "values.cfg" << Game::Quake1;
    QTest::newRow("Quake 2, ; and inner quotes") << "values.cfg" << Game::Quake2;
    QTest::newRow("Quake 3, ; and inner quotes") << "values.cfg" << Game::Quake3;
    // Indented lines and comments, a ";" that ends a line, notes after commands without arguments, set
    // and bare settings, values of several words, mod commands.
    QTest::newRow("Quake 3, defrag") << "q3_defrag.cfg" << Game::Quake3;
    QTest::newRow("Quake 1, QuakeWorld") << "q1_qw.cfg" << Game::Quake1;
    QTest::newRow("Quake 2, mod") << "q2_mod.cfg" << Game::Quake2;
    // Lines of several commands.
    QTest::newRow("Quake 1, several commands") << "several-commands.cfg" << Game::Quake1;
    QTest::newRow("Quake 2, several commands") << "several-commands.cfg" << Game::Quake2;
    QTest::newRow("Quake 3, several commands") << "several-commands.cfg" << Game::Quake3;
    // The games' own config shapes: what each writes at quit, a player's autoexec, a server's config.
    QTest::newRow("Quake 3, q3config.cfg at quit") << "q3_q3config_quit.cfg" << Game::Quake3;
    QTest::newRow("Quake 3, server config at quit") << "q3_server_quit.cfg" << Game::Quake3;
    QTest::newRow("Quake 3, autoexec") << "q3_autoexec.cfg" << Game::Quake3;
    QTest::newRow("Quake 3, server") << "q3_server.cfg" << Game::Quake3;
    QTest::newRow("Quake 2, config.cfg at quit") << "q2_config_quit.cfg" << Game::Quake2;
    QTest::newRow("Quake 2, autoexec") << "q2_autoexec.cfg" << Game::Quake2;
    QTest::newRow("Quake 2, server") << "q2_server.cfg" << Game::Quake2;
    QTest::newRow("Quake 1, config.cfg at quit") << "q1_config_quit.cfg" << Game::Quake1;
    QTest::newRow("Quake 1, QuakeWorld autoexec") << "q1_qw_autoexec.cfg" << Game::Quake1;
    QTest::newRow("Quake 1, QuakeWorld server") << "q1_qw_server.cfg" << Game::Quake1;
}

void TestRoundTrip::gameRunsTheSame()
{
    QFETCH(QString, fixture);
    QFETCH(Game, game);

    const QString original = QStringLiteral(KELVANTRIX_TEST_DATA "/") + fixture;
    const QList<ConfigItem> items = readItems(original);
    QVERIFY(items.size() > 5);

    const QString written = this->written(items, game);
    // To run both in a real engine: the written files are kept in the folder this names.
    if (const QString keep = qEnvironmentVariable("KELVANTRIX_ROUNDTRIP_OUT"); !keep.isEmpty()) {
        const QString copy =
            QDir(keep).filePath(QStringLiteral("%1-%2").arg(storedNumber(game)).arg(fixture));
        QFile::remove(copy);
        QVERIFY(QFile::copy(written, copy));
    }

    const auto before = GameConsole::effects(Cp1252::decode(readBytes(original)), game);
    const auto after = GameConsole::effects(Cp1252::decode(readBytes(written)), game);
    QVERIFY2(before == after, qPrintable(firstDifference(before, after)));
    // And the written file reads back as the same items, each setting in the form of its line.
    const QList<ConfigItem> back = readItems(written).mid(1);
    QCOMPARE(back.size(), items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString what =
            QStringLiteral("[%1] [%2] read back as [%3] [%4]")
                .arg(items[i].name, items[i].value, back[i].name, back[i].value);
        QVERIFY2(back[i] == items[i], qPrintable(what));
        QVERIFY2(back[i].form == items[i].form, qPrintable(what));
    }
}

void TestRoundTrip::configWrittenAtQuitComesBack_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<Game>("game");

    QTest::newRow("Quake 3, q3config.cfg") << "q3_q3config_quit.cfg" << Game::Quake3;
    QTest::newRow("Quake 3, ioquake3 server") << "q3_server_quit.cfg" << Game::Quake3;
    QTest::newRow("Quake 3, short q3config.cfg") << "quake3-q3config.cfg" << Game::Quake3;
    QTest::newRow("Quake 2, config.cfg") << "q2_config_quit.cfg" << Game::Quake2;
    QTest::newRow("Quake 2, short config.cfg") << "quake2-config.cfg" << Game::Quake2;
    QTest::newRow("Quake 1, config.cfg") << "q1_config_quit.cfg" << Game::Quake1;
    QTest::newRow("Quake 1, short config.cfg") << "quake1-config.cfg" << Game::Quake1;
}

// A config the game wrote at quit, imported and exported for that game, comes back with every command's
// words unchanged, the command that begins each (seta, set, bind) included; only the header line and the
// line ends differ. In Quake II and III even the lines are the same.
void TestRoundTrip::configWrittenAtQuitComesBack()
{
    QFETCH(QString, fixture);
    QFETCH(Game, game);

    const QString original = QStringLiteral(KELVANTRIX_TEST_DATA "/") + fixture;
    const QString written = this->written(readItems(original), game);
    const QString before = Cp1252::decode(readBytes(original));
    const QString after = Cp1252::decode(readBytes(written));
    const auto commands = GameConsole::commands(before, game);
    QVERIFY(commands.size() > 5);
    QVERIFY2(commands == GameConsole::commands(after, game),
             qPrintable(firstDifference(commands, GameConsole::commands(after, game))));

    QStringList lines = after.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.takeFirst(), QStringLiteral("// exported"));
    QCOMPARE(lines.takeLast(), QString());
    QStringList originalLines = before.split(QRegularExpression(QStringLiteral("\r?\n")));
    if (originalLines.last().isEmpty())
        originalLines.removeLast();
    if (game != Game::Quake1)
        QCOMPARE(lines, originalLines);
}

QTEST_GUILESS_MAIN(TestRoundTrip)
#include "tst_RoundTrip.moc"
