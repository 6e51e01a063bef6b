#include "app/Game.h"
#include "app/ItemBuffer.h"
#include "app/ItemType.h"
#include "commands/ExportHeader.h"
#include "commands/GameFileWriter.h"
#include "formats/ConfigFileParts.h"
#include "formats/ConfigFileWriter.h"
#include "formats/Cp1252.h"
#include "games/GameConsole.h"
#include "support/ScriptedUserInteraction.h"
#include "support/TestContext.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

Q_DECLARE_METATYPE(Game)
Q_DECLARE_METATYPE(MessageAnswer)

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
    // tag tells one setup from another.
    static void fill(ItemBuffer &buffer, int count, Game game, const QString &tag = QString())
    {
        const ItemType setting = ItemType::QuakeSetting;
        for (int i = 1; i <= count; ++i) {
            const QString n = QString::number(i).rightJustified(4, u'0') + tag;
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

    // What the game runs when it execs autoexec.cfg in dir, without the execs that chain the parts.
    static QList<QStringList> ranFrom(const QDir &dir, Game game)
    {
        const auto source = [&](const QString &name) -> std::optional<QString> {
            if (!QFileInfo(dir.filePath(name)).isFile())
                return std::nullopt;
            return text(dir.filePath(name));
        };
        QList<QStringList> ran = GameConsole::execute(QStringLiteral("autoexec.cfg"), source, game, QString());
        ran.removeIf([](const QStringList &words) {
            return words.size() == 2 && words.front() == QLatin1String("exec") &&
                   words.back().startsWith(QLatin1String("autoexec"));
        });
        return ran;
    }
    // What the game runs from one file of every line of the buffer.
    static QList<QStringList> wholeRun(const ItemBuffer &buffer, Game game)
    {
        QString whole;
        for (const QString &line : ConfigFileWriter::lines(buffer, game, ConfigFileWriter::Target::GameFile))
            whole += line + QStringLiteral("\r\n");
        return GameConsole::commands(whole, game);
    }
    // Every file of the folder with its bytes.
    static QMap<QString, QByteArray> contents(const QDir &dir)
    {
        QMap<QString, QByteArray> files;
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                files.insert(name, f.readAll());
        }
        return files;
    }
    // Writes the buffer as autoexec.cfg and its parts into dir, checks that it was written whole, and
    // returns the number of files.
    static int writeWhole(const QDir &dir, const ItemBuffer &buffer, Game game)
    {
        const GameFileWriter::Plan plan = GameFileWriter::plan(buffer, QStringLiteral("autoexec.cfg"), game);
        ScriptedUserInteraction interaction;
        const bool written =
            GameFileWriter::write(interaction, buffer, dir.filePath(QStringLiteral("autoexec.cfg")), plan, game)
                .isWritten();
        return written && interaction.asked().isEmpty() ? plan.partCount() : 0;
    }
    // autoexec.cfg and its parts 2 to parts under the names of set, sorted as the folder lists them.
    static QStringList chainNames(int parts, ConfigFileParts::NameSet set)
    {
        QStringList names{QStringLiteral("autoexec.cfg")};
        for (int part = 2; part <= parts; ++part)
            names.append(ConfigFileParts::partName(QStringLiteral("autoexec.cfg"), part, set));
        names.sort();
        return names;
    }

private Q_SLOTS:
    void partNames_data();
    void partNames();
    void largeSetupRunsWhole_data();
    void largeSetupRunsWhole();
    void partsOfOthersAreKept();
    void chainsTakeTurnsWithNames();
    void failedPartLeavesOldChain_data();
    void failedPartLeavesOldChain();
    void killedBetweenParts_data();
    void killedBetweenParts();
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
    QVERIFY(GameFileWriter::write(interaction, buffer, path, plan, game).isWritten());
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
    QVERIFY(GameFileWriter::write(interaction, buffer, path, plan, Game::Quake2).isWritten());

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
    QVERIFY(GameFileWriter::write(interaction, buffer, path, small, Game::Quake2).isWritten());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("autoexec-2.cfg"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("autoexec-3.cfg"))));
    QCOMPARE(text(dir.filePath(QStringLiteral("autoexec-2.cfg.bak"))).toLatin1(), theirs);
    QVERIFY(!text(path).contains(QStringLiteral("exec")));
    QCOMPARE(interaction.asked().size(), 0);
}

void TestGameFileParts::chainsTakeTurnsWithNames()
{
    // Each new chain goes in beside the one the game runs, under the other names; the old one goes after.
    QTemporaryDir temporary;
    const QDir dir(temporary.path());
    const Game game = Game::Quake2;
    using NameSet = ConfigFileParts::NameSet;
    const struct
    {
        int items;
        NameSet set;
    } writes[] = {{800, NameSet::First}, {500, NameSet::Second}, {800, NameSet::First}, {10, NameSet::First},
                  {500, NameSet::First}};
    ItemBuffer buffer;
    for (const auto &write : writes) {
        fill(buffer, write.items, game, QString::number(write.items));
        const int parts = writeWhole(dir, buffer, game);
        QVERIFY(parts > 0);
        QCOMPARE(parts > 2, write.items > 100);
        QCOMPARE(dir.entryList(QDir::Files), chainNames(parts, write.set));
        QCOMPARE(ranFrom(dir, game), wholeRun(buffer, game));
    }
}

void TestGameFileParts::failedPartLeavesOldChain_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QString>("blocked");

    // A folder where a new part goes: its file cannot be made.
    QTest::newRow("Abort on a middle part") << MessageAnswer::Abort << "autoexec-3b.cfg";
    QTest::newRow("Ignore on a middle part") << MessageAnswer::Ignore << "autoexec-3b.cfg";
    QTest::newRow("Abort on the first new part") << MessageAnswer::Abort << "autoexec-2b.cfg";
}

void TestGameFileParts::failedPartLeavesOldChain()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(QString, blocked);

    QTemporaryDir temporary;
    const QDir dir(temporary.path());
    const Game game = Game::Quake2;
    ItemBuffer old;
    fill(old, 800, game, QStringLiteral("old"));
    QCOMPARE(writeWhole(dir, old, game), 4);
    const QMap<QString, QByteArray> before = contents(dir);
    QVERIFY(dir.mkdir(blocked));

    ItemBuffer buffer;
    fill(buffer, 500, game, QStringLiteral("new"));
    const GameFileWriter::Plan plan = GameFileWriter::plan(buffer, QStringLiteral("autoexec.cfg"), game);
    QCOMPARE(plan.partCount(), 3);
    ScriptedUserInteraction interaction;
    interaction.answer(answer);
    const GameFileWriter::Result result =
        GameFileWriter::write(interaction, buffer, dir.filePath(QStringLiteral("autoexec.cfg")), plan, game);

    // The writer's box, then nothing more: not one file of the old chain is touched, and no new part stays.
    QCOMPARE(interaction.messages().size(), 1);
    QVERIFY(interaction.messages()[0].text.contains(dir.filePath(blocked)));
    QCOMPARE(result.outcome, GameFileWriter::Result::Outcome::NotWritten);
    QCOMPARE(result.aborted, answer == MessageAnswer::Abort);
    QCOMPARE(result.file, dir.filePath(blocked));
    QVERIFY(!result.reason.isEmpty());
    QCOMPARE(contents(dir), before);
    QCOMPARE(ranFrom(dir, game), wholeRun(old, game));
}

void TestGameFileParts::killedBetweenParts_data()
{
    QTest::addColumn<int>("killAfter");

    // The new chain has three files: its parts 2 and 3 go in first, autoexec.cfg last.
    QTest::newRow("after the first new part") << 1;
    QTest::newRow("after the second new part") << 2;
    QTest::newRow("after autoexec.cfg, before the old parts go") << 3;
}

void TestGameFileParts::killedBetweenParts()
{
#ifdef Q_OS_WIN
    QSKIP("The program is killed from a forked copy of the test, which Windows has not.");
#else
    QFETCH(int, killAfter);

    QTemporaryDir temporary;
    const QDir dir(temporary.path());
    const Game game = Game::Quake2;
    ItemBuffer old;
    fill(old, 800, game, QStringLiteral("old"));
    QCOMPARE(writeWhole(dir, old, game), 4);
    ItemBuffer buffer;
    fill(buffer, 500, game, QStringLiteral("new"));

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        int files = 0;
        GameFileWriter::setAfterFileHook([&](const QString &) {
            if (++files == killAfter)
                ::raise(SIGKILL);
        });
        ScriptedUserInteraction interaction;
        const GameFileWriter::Plan plan = GameFileWriter::plan(buffer, QStringLiteral("autoexec.cfg"), game);
        GameFileWriter::write(interaction, buffer, dir.filePath(QStringLiteral("autoexec.cfg")), plan, game);
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // The game runs one whole chain: the old one until autoexec.cfg is swapped in, then the new one.
    QCOMPARE(ranFrom(dir, game), wholeRun(killAfter < 3 ? old : buffer, game));

    // The next write finds its way among what was left, and leaves its own chain alone.
    fill(buffer, 500, game, QStringLiteral("next"));
    QCOMPARE(writeWhole(dir, buffer, game), 3);
    QCOMPARE(ranFrom(dir, game), wholeRun(buffer, game));
    QCOMPARE(dir.entryList(QDir::Files).size(), 3);
#endif
}

QTEST_GUILESS_MAIN(TestGameFileParts)
#include "tst_GameFileParts.moc"
