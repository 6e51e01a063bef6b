#include "app/ItemType.h"
#include "commands/StartupRun.h"
#include "formats/ConfigFileWriter.h"
#include "formats/SetupCheck.h"
#include "formats/SetupScripts.h"
#include "games/GameCommands.h"
#include "games/GameConsole.h"
#include "games/GameEngine.h"
#include "games/GameProfile.h"
#include "support/TestContext.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The families of engines Quake is played in: id's Quake has no set, the QuakeWorld engines have set and
// server commands, DarkPlaces has set and seta and escapes inside quotes. The model of the console, the
// writer and the check each ask the family the player chose.
class TestEngineFamilies : public QObject
{
    Q_OBJECT

private:
    static GameEngine quake(const char *family) { return GameEngine::of(Game::Quake1, QString::fromLatin1(family)); }

    static ConfigItem setting(const char *name, const char *value, SettingForm form = SettingForm::Game)
    {
        ConfigItem item = makeItem("Quake setting", name, value);
        item.form = form;
        return item;
    }

    static ConfigItem binding(const char *key, const char *command)
    {
        return makeItem("Key binding", key, command);
    }

private Q_SLOTS:
    void families();
    void modelOfTheConsole_data();
    void modelOfTheConsole();
    void writtenLine_data();
    void writtenLine();
    void check_data();
    void check();
    void startupRun_data();
    void startupRun();
    void scriptRuns_data();
    void scriptRuns();
};

void TestEngineFamilies::families()
{
    // Quake has three; Quake 2 and 3 are played in their own engines alone. An empty or unknown key is
    // the game's own engine.
    QCOMPARE(GameProfile::of(Game::Quake1).families.size(), std::size_t(3));
    QCOMPARE(GameProfile::of(Game::Quake2).families.size(), std::size_t(1));
    QCOMPARE(GameProfile::of(Game::Quake3).families.size(), std::size_t(1));
    QCOMPARE(QLatin1String(quake("").family().key), QLatin1String("id"));
    QCOMPARE(QLatin1String(quake("fitzquake").family().key), QLatin1String("id"));
    QCOMPARE(QLatin1String(quake("quakeworld").family().key), QLatin1String("quakeworld"));
    QCOMPARE(QLatin1String(GameEngine(Game::Quake1).family().key), QLatin1String("id"));

    // A family adds its own commands to the game's; the reader's notion of a command does not change
    // with the option.
    QVERIFY(GameCommands::isCommand(u"floodprot", quake("quakeworld")));
    QVERIFY(GameCommands::isCommand(u"seta", quake("darkplaces")));
    QVERIFY(!GameCommands::isCommand(u"seta", quake("quakeworld")));
    QVERIFY(!GameCommands::isCommand(u"seta", quake("id")));
    QVERIFY(!GameCommands::isCommand(u"apropos", quake("id")));
    QVERIFY(GameCommands::isCommand(u"apropos", quake("darkplaces")));
}

void TestEngineFamilies::modelOfTheConsole_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("effects");

    const QString set = QStringLiteral("set sensitivity \"5\"\n");
    QTest::newRow("set, QuakeWorld") << "quakeworld" << set
                                     << QList<QStringList>{{"set", "sensitivity", "5", ""}};
    QTest::newRow("set, DarkPlaces") << "darkplaces" << set
                                     << QList<QStringList>{{"set", "sensitivity", "5", ""}};
    // id's Quake has no set command: nothing is set.
    QTest::newRow("set, id's Quake") << "id" << set << QList<QStringList>{{"set command", "sensitivity", "5"}};
    // DarkPlaces saves a variable set with seta at quit.
    QTest::newRow("seta, DarkPlaces")
        << "darkplaces" << "seta cl_maxfps 125\n" << QList<QStringList>{{"set", "cl_maxfps", "125", "archive"}};
    QTest::newRow("seta, QuakeWorld")
        << "quakeworld" << "seta cl_maxfps 125\n" << QList<QStringList>{{"set", "seta", "cl_maxfps", ""}};
    QTest::newRow("escaped quote, DarkPlaces")
        << "darkplaces" << "bind x \"say \\\"hi\\\"\"\n" << QList<QStringList>{{"bind", "x", "say \"hi\""}};
    QTest::newRow("escaped quote, id's Quake")
        << "id" << "bind x \"say \\\"hi\\\"\"\n" << QList<QStringList>{{"bind", "x", "say \\ hi\\\"\""}};
    QTest::newRow("carriage return, DarkPlaces")
        << "darkplaces" << "bind x +jump\rbind y +attack\n"
        << QList<QStringList>{{"bind", "x", "+jump"}, {"bind", "y", "+attack"}};
    QTest::newRow("carriage return, id's Quake")
        << "id" << "bind x +jump\rbind y +attack\n" << QList<QStringList>{{"bind", "x", "+jump bind y +attack"}};
}

void TestEngineFamilies::modelOfTheConsole()
{
    QFETCH(QString, family);
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, effects);
    QCOMPARE(GameConsole::effects(text, GameEngine::of(Game::Quake1, family)), effects);
}

void TestEngineFamilies::writtenLine_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<ConfigItem>("item");
    QTest::addColumn<QString>("line");

    // A setting made in the program: id's Quake sets a variable it knows by its bare name.
    QTest::newRow("made, id's Quake") << "id" << setting("sensitivity", "5") << "sensitivity \"5\"";
    QTest::newRow("made, QuakeWorld") << "quakeworld" << setting("sensitivity", "5") << "set sensitivity \"5\"";
    // DarkPlaces keeps a setting made in the program as seta, which it saves at quit.
    QTest::newRow("made, DarkPlaces") << "darkplaces" << setting("sensitivity", "5") << "seta sensitivity \"5\"";
    // Read from a set line, it is written as it stood, whatever the engine.
    QTest::newRow("set line, id's Quake")
        << "id" << setting("sensitivity", "5", SettingForm::Set) << "set sensitivity \"5\"";
    QTest::newRow("set line, QuakeWorld")
        << "quakeworld" << setting("sensitivity", "5", SettingForm::Set) << "set sensitivity \"5\"";
    // A server command of QuakeWorld stays a command there, its arguments apart.
    QTest::newRow("floodprot, QuakeWorld")
        << "quakeworld" << setting("floodprot", "4 4 10") << "floodprot 4 4 10";
}

void TestEngineFamilies::writtenLine()
{
    QFETCH(QString, family);
    QFETCH(ConfigItem, item);
    QFETCH(QString, line);
    QCOMPARE(ConfigFileWriter::line(item, GameEngine::of(Game::Quake1, family)), line);
}

void TestEngineFamilies::check_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QList<ConfigItem>>("items");
    QTest::addColumn<QStringList>("found"); // what each finding begins with

    const QList<ConfigItem> set = {binding("MOUSE1", "+attack"), setting("sensitivity", "5", SettingForm::Set)};
    QTest::newRow("set, id's Quake") << "id" << set << QStringList{"id's Quake has no set command"};
    QTest::newRow("set, QuakeWorld") << "quakeworld" << set << QStringList{};
    QTest::newRow("set, DarkPlaces") << "darkplaces" << set << QStringList{};
    // A variable id's Quake does not know gets set made in the program, which it refuses too.
    QTest::newRow("made-up variable, id's Quake")
        << "id" << QList<ConfigItem>{setting("my_fov", "90")} << QStringList{"id's Quake has no set command"};
    QTest::newRow("known variable, id's Quake")
        << "id" << QList<ConfigItem>{setting("sensitivity", "5")} << QStringList{};

    const QList<ConfigItem> backslash = {binding("x", "echo C:\\quake\\")};
    QTest::newRow("backslash, DarkPlaces")
        << "darkplaces" << backslash << QStringList{"DarkPlaces reads a backslash before a quote"};
    QTest::newRow("backslash, QuakeWorld") << "quakeworld" << backslash << QStringList{};
    QTest::newRow("backslash inside, DarkPlaces")
        << "darkplaces" << QList<ConfigItem>{binding("x", "echo C:\\quake")} << QStringList{};
}

void TestEngineFamilies::check()
{
    QFETCH(QString, family);
    QFETCH(QList<ConfigItem>, items);
    QFETCH(QStringList, found);

    const QList<CheckFinding> findings = SetupCheck::check(items, GameEngine::of(Game::Quake1, family));
    QStringList shown;
    for (const CheckFinding &finding : findings) {
        shown.append(finding.effect);
        QVERIFY2(!finding.remedy.isEmpty(), qPrintable(finding.effect));
    }
    QCOMPARE(shown.size(), found.size());
    for (qsizetype i = 0; i < found.size(); ++i)
        QVERIFY2(shown.at(i).startsWith(found.at(i)), qPrintable(shown.at(i)));
}

void TestEngineFamilies::startupRun_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("variables"); // name = value, sorted

    // id's Quake answers set and seta with "Unknown command"; QuakeWorld has set alone; DarkPlaces both.
    QTest::newRow("id's Quake") << "id" << QStringList{"fov = 100"};
    QTest::newRow("QuakeWorld") << "quakeworld" << QStringList{"fov = 100", "sensitivity = 5"};
    QTest::newRow("DarkPlaces") << "darkplaces" << QStringList{"cl_maxfps = 125", "fov = 100", "sensitivity = 5"};
}

void TestEngineFamilies::startupRun()
{
    QFETCH(QString, family);
    QFETCH(QStringList, variables);
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("id1")));
    writeBytes(dir.filePath("id1/autoexec.cfg"), "set sensitivity 5\nseta cl_maxfps 125\nfov 100\n");

    const StartupState state = StartupRun::of(GameEngine::of(Game::Quake1, family), dir.path(), "id1");
    QStringList shown;
    for (const StartupState::Entry &entry : state.variables)
        shown.append(entry.name + " = " + entry.current.value);
    shown.sort();
    QCOMPARE(shown, variables);
}

void TestEngineFamilies::scriptRuns_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("runs");

    // A quote escaped inside quotes stays in DarkPlaces' word; the other engines end the word there.
    QTest::newRow("escaped quote, DarkPlaces") << "darkplaces" << "say \"a\\\"b\"" << "Runs: say a\"b";
    QTest::newRow("escaped quote, QuakeWorld") << "quakeworld" << "say \"a\\\"b\"" << "Runs: say a\\ b\"";
}

void TestEngineFamilies::scriptRuns()
{
    QFETCH(QString, family);
    QFETCH(QString, script);
    QFETCH(QString, runs);
    const QList<ConfigItem> items = {binding("k", "+jump")};
    const SetupScripts scripts(items, GameEngine::of(Game::Quake1, family));
    QCOMPARE(scripts.keyRuns("k", script, SetupScripts::Length::Whole), runs);
}

QTEST_GUILESS_MAIN(TestEngineFamilies)
#include "tst_EngineFamilies.moc"
