#include "app/Game.h"
#include "app/ItemBuffer.h"
#include "app/ItemType.h"
#include "commands/ExportHeader.h"
#include "commands/GameFileWriter.h"
#include "formats/ConfigFileParts.h"
#include "formats/ConfigFileWriter.h"
#include "formats/Cp1252.h"
#include "games/GameConsole.h"
#include "support/TestContext.h"

#include <QDir>
#include <QFile>
#include <QTest>

Q_DECLARE_METATYPE(Game)

// A setup too large for the game's command buffer is written in parts that run each other, and the game
// runs every line once, in order.
class TestGameFileParts : public QObject
{
    Q_OBJECT

private:
    // What waits in the buffer behind the exec of autoexec.cfg: the end of quake.rc, and more.
    static QString pending()
    {
        return QStringLiteral("stuffcmds\nstartdemos demo1 demo2 demo3\n").repeated(3);
    }

    // count settings, bindings and aliases of the player's own, each line different.
    static void fill(ItemBuffer &buffer, int count, Game game)
    {
        const ItemType setting = ItemType::QuakeSetting;
        for (int i = 1; i <= count; ++i) {
            const QString n = QString::number(i).rightJustified(4, u'0');
            switch (i % 3) {
            case 0:
                buffer[i] = {setting, QStringLiteral("my_var_") + n, QStringLiteral("value ") + n};
                break;
            case 1:
                buffer[i] = {ItemType::KeyBinding, QStringLiteral("MOUSE1"),
                             QStringLiteral("say line ") + n};
                break;
            default:
                buffer[i] = game == Game::Quake3
                                ? ConfigItem{setting, QString(), QStringLiteral("+attack;echo_") + n}
                                : ConfigItem{ItemType::CommandAlias, QStringLiteral("a") + n,
                                             QStringLiteral("echo ") + n};
                break;
            }
        }
        buffer.setItemCount(count);
    }

    static QString text(const QString &file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return Cp1252::decode(f.readAll());
    }

private Q_SLOTS:
    void partNames_data();
    void partNames();
    void largeSetupRunsWhole_data();
    void largeSetupRunsWhole();
    void partsOfOthersAreKept();
};

void TestGameFileParts::partNames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("part");
    QTest::addColumn<QString>("name");

    QTest::newRow("first part") << "autoexec.cfg" << 1 << "autoexec.cfg";
    QTest::newRow("second part") << "autoexec.cfg" << 2 << "autoexec-2.cfg";
    QTest::newRow("twelfth part") << "autoexec.cfg" << 12 << "autoexec-12.cfg";
    QTest::newRow("two dots") << "my.rail.cfg" << 3 << "my.rail-3.cfg";
    QTest::newRow("no extension") << "binds" << 2 << "binds-2";
    QTest::newRow("dot file") << ".cfg" << 2 << ".cfg-2";
}

void TestGameFileParts::partNames()
{
    QFETCH(QString, file);
    QFETCH(int, part);
    QFETCH(QString, name);
    QCOMPARE(ConfigFileParts::partName(file, part), name);
}

void TestGameFileParts::largeSetupRunsWhole_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("parts");

    QTest::newRow("Quake 1, fits") << Game::Quake1 << 100 << 1;
    QTest::newRow("Quake 1") << Game::Quake1 << 1500 << 6;
    QTest::newRow("Quake 2") << Game::Quake2 << 1500 << 6;
    QTest::newRow("Quake 3") << Game::Quake3 << 1500 << 3;
    QTest::newRow("Quake 3, the largest") << Game::Quake3 << ItemBuffer::LastPosition << 0;
}

void TestGameFileParts::largeSetupRunsWhole()
{
    QFETCH(Game, game);
    QFETCH(int, items);
    QFETCH(int, parts);

    ItemBuffer buffer;
    fill(buffer, items, game);
    const GameFileWriter::Plan plan = GameFileWriter::plan(buffer, QStringLiteral("autoexec.cfg"), game);
    if (parts > 0)
        QCOMPARE(plan.partCount(), parts);
    QCOMPARE(plan.tooLarge, plan.partCount() > 1);

    QTemporaryDir dir;
    ScriptedUserInteraction interaction;
    const QString path = dir.filePath(QStringLiteral("autoexec.cfg"));
    QVERIFY(!GameFileWriter::write(interaction, buffer, path, plan, game));
    QCOMPARE(interaction.asked().size(), 0);

    // Every part fits the buffer with the text that waits behind it.
    QHash<QString, QString> files;
    for (int part = 1; part <= plan.partCount(); ++part) {
        const QString name = ConfigFileParts::partName(QStringLiteral("autoexec.cfg"), part);
        const QString written = text(dir.filePath(name));
        QVERIFY2(GameConsole::execFits(written.size(), pending().size(), game), qPrintable(name));
        QVERIFY(ExportHeader::isHeader(written.section(QStringLiteral("\r\n"), 0, 0)));
        files.insert(name, written);
    }
    QVERIFY(!QFile::exists(
        dir.filePath(ConfigFileParts::partName(QStringLiteral("autoexec.cfg"), plan.partCount() + 1))));

    // The game runs what one file of every line would run, once and in order, then what waited.
    QString whole;
    for (const QString &line : ConfigFileWriter::lines(buffer, game))
        whole += line + QStringLiteral("\r\n");
    QList<QStringList> expected = GameConsole::commands(whole, game);
    expected.prepend({QStringLiteral("exec"), QStringLiteral("autoexec.cfg")});
    expected.append(GameConsole::commands(pending(), game));
    const auto source = [&](const QString &name) -> std::optional<QString> {
        if (!files.contains(name))
            return std::nullopt;
        return files.value(name);
    };
    QList<QStringList> ran = GameConsole::execute(QStringLiteral("autoexec.cfg"), source, game, pending());
    int chained = 0;
    ran.removeIf([&](const QStringList &words) {
        const bool link = words.size() == 2 && words.front() == QLatin1String("exec") &&
                          words.back().startsWith(QLatin1String("autoexec-"));
        chained += link ? 1 : 0;
        return link;
    });
    QCOMPARE(chained, plan.partCount() - 1);
    QCOMPARE(ran.size(), expected.size());
    QVERIFY(ran == expected);
}

void TestGameFileParts::partsOfOthersAreKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("autoexec.cfg"));
    const auto put = [&](const char *name, const QByteArray &bytes) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const QByteArray ours = ExportHeader::build(QDate(2020, 1, 2)).toLatin1() + "\r\nbind x y\r\n";
    const QByteArray theirs = "// my own scripts\r\nbind q \"say hi\"\r\n";
    put("autoexec-2.cfg", theirs); // the player's own file of that name
    put("autoexec-4.cfg", ours);   // left over from a longer update
    put("autoexec-5.cfg", theirs); // the player's, after a part of ours
    put("autoexec-6.cfg", ours);
    put("autoexec-8.cfg", ours); // after a gap: no part of any chain

    ItemBuffer buffer;
    fill(buffer, 700, Game::Quake2);
    const GameFileWriter::Plan plan =
        GameFileWriter::plan(buffer, QStringLiteral("autoexec.cfg"), Game::Quake2);
    QCOMPARE(plan.partCount(), 3);
    ScriptedUserInteraction interaction;
    QVERIFY(!GameFileWriter::write(interaction, buffer, path, plan, Game::Quake2));

    QCOMPARE(text(dir.filePath(QStringLiteral("autoexec-2.cfg.bak"))).toLatin1(), theirs);
    QVERIFY(GameFileWriter::isOurs(dir.filePath(QStringLiteral("autoexec-2.cfg"))));
    QVERIFY(GameFileWriter::isOurs(dir.filePath(QStringLiteral("autoexec-3.cfg"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("autoexec-4.cfg"))));
    QCOMPARE(text(dir.filePath(QStringLiteral("autoexec-5.cfg"))).toLatin1(), theirs);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("autoexec-6.cfg"))));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("autoexec-8.cfg"))));

    // A later, shorter setup removes the parts of ours it no longer needs.
    fill(buffer, 10, Game::Quake2);
    const GameFileWriter::Plan small =
        GameFileWriter::plan(buffer, QStringLiteral("autoexec.cfg"), Game::Quake2);
    QCOMPARE(small.partCount(), 1);
    QVERIFY(!GameFileWriter::write(interaction, buffer, path, small, Game::Quake2));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("autoexec-2.cfg"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("autoexec-3.cfg"))));
    QCOMPARE(text(dir.filePath(QStringLiteral("autoexec-2.cfg.bak"))).toLatin1(), theirs);
    QVERIFY(!text(path).contains(QStringLiteral("exec")));
    QCOMPARE(interaction.asked().size(), 0);
}

QTEST_GUILESS_MAIN(TestGameFileParts)
#include "tst_GameFileParts.moc"
