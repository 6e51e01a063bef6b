/*
 * Tests SetupScripts, which follows what a key press runs through aliases, vstr variables,
 * rebindings and start-up rows, as each game runs them, and lists the faults in the scripts. Short
 * shorthand item lists check the text of keyRuns and aliasRuns, and ScriptFollower's release text
 * on its own. Findings are checked against expected prefixes, and each must also appear in
 * SetupCheck's output. Config files from the test data folder are read as Quake configs; their
 * known scripts must give the expected text, and the configs must bring no finding beyond the one
 * expected. A 32,767-item list checks the rows of findings and the cut-off of a long chain.
 */
#include "app/Game.h"
#include "app/ItemType.h"
#include "formats/ConfigFileReader.h"
#include "formats/SetupCheck.h"
#include "formats/SetupScripts.h"
#include "games/ScriptFollower.h"
#include "support/ScriptedUserInteraction.h"
#include "support/TestContext.h"

#include <QElapsedTimer>
#include <QTest>

// Lets Game values be stored in QTest data columns.
Q_DECLARE_METATYPE(Game)

// What a key of a setup runs, followed through its aliases and vstr variables as each game runs them, and
// the faults of its scripts that the check finds.
class TestSetupScripts : public QObject
{
    Q_OBJECT

private:
    static QList<ConfigItem> items(const QStringList &rows) { return shorthandItems(rows); }

    // Reads a test-data file as a Quake config and keeps only the non-empty items, so the rows of
    // findings count items, not lines of the file.
    static QList<ConfigItem> readItems(const QString &name)
    {
        ScriptedUserInteraction interaction;
        const auto result = ConfigFileReader::read(interaction, QStringLiteral(KELVANTRIX_TEST_DATA "/") + name,
                                                   ConfigFileReader::Mode::QuakeConfig);
        QList<ConfigItem> read;
        for (const ConfigItem &item : result.itemsByLine) {
            if (!item.isEmpty())
                read.append(item);
        }
        return read;
    }

    // Joins row, effect and remedy, so an expected prefix can reach into the remedy, as the typo
    // cases do.
    static QStringList shown(const QList<CheckFinding> &findings)
    {
        QStringList result;
        for (const CheckFinding &finding : findings)
            result.append(QString::number(finding.row) + u':' + finding.effect + QStringLiteral(" / ") +
                          finding.remedy);
        return result;
    }

private Q_SLOTS:
    void keyRuns_data();
    void keyRuns();
    void release_data();
    void release();
    void findings_data();
    void findings();
    void realScripts_data();
    void realScripts();
    void configsHoldNoFaults_data();
    void configsHoldNoFaults();
    void briefIsShort();
    void editedBindingAndAlias();
    void emptySetup();
    void largeSetup();
};

void TestSetupScripts::keyRuns_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("runs");

    const Game q1 = Game::Quake1;
    const Game q2 = Game::Quake2;
    const Game q3 = Game::Quake3;

    // Key lookup ignores letter case, so mouse1 finds the MOUSE1 binding; a + command gets its -
    // on release.
    QTest::newRow("command") << q3 << QStringList{"b:MOUSE1=+attack"} << "mouse1"
                             << "Runs: +attack; on release: -attack";
    QTest::newRow("not bound") << q3 << QStringList{"b:MOUSE1=+attack"} << "MOUSE2" << "Runs nothing.";
    QTest::newRow("several commands")
        << q2 << QStringList{"b:F1=say_team need armor; wave 1"} << "F1"
        << "Runs: say_team need armor; wave 1";
    // Aliases are expanded in place: rj runs +jump, then the commands of jumpfire.
    QTest::newRow("alias chain, Quake 1")
        << q1 << QStringList{"a:rj=+jump; jumpfire", "a:jumpfire=+attack; wait; -attack", "b:MOUSE2=rj"}
        << "MOUSE2" << "Runs: +jump; +attack; wait; -attack";
    // A + alias with a matching - alias runs the commands of the - alias on release.
    QTest::newRow("+ alias with its -, Quake 2")
        << q2 << QStringList{"a:+rj=+moveup; +attack", "a:-rj=-moveup; -attack", "b:MOUSE2=+rj"} << "MOUSE2"
        << "Runs: +moveup; +attack; on release: -moveup; -attack";
    QTest::newRow("setting in an alias")
        << q2 << QStringList{"a:sens=sensitivity 3", "b:x=sens"} << "x" << "Runs: sensitivity 3";
    // An alias that redefines the bound alias makes a sequence of presses, numbered until the
    // sequence repeats.
    QTest::newRow("toggle by redefining an alias, Quake 1")
        << q1
        << QStringList{"a:zoom=zoomin", "a:zoomin=fov 50; alias zoom zoomout",
                       "a:zoomout=fov 90; alias zoom zoomin", "b:z=zoom"}
        << "z" << "Runs: 1st press: fov 50; 2nd press: fov 90; then again";
    QTest::newRow("toggle by rebinding its key, Quake 2")
        << q2 << QStringList{"a:zin=fov 40; bind z zout", "a:zout=fov 90; bind z zin", "b:z=zin"} << "z"
        << "Runs: 1st press: fov 40; 2nd press: fov 90; then again";
    // Three aliases that each redefine next make a cycle of three presses.
    QTest::newRow("three weapons in turn")
        << q1
        << QStringList{"a:next=w7", "a:w7=impulse 7; alias next w6", "a:w6=impulse 6; alias next w5",
                       "a:w5=impulse 5; alias next w7", "b:q=next"}
        << "q" << "Runs: 1st press: impulse 7; 2nd press: impulse 6; 3rd press: impulse 5; then again";
    // The first press only sets things up; the cycle then repeats from the second press.
    QTest::newRow("once, then a toggle")
        << q2
        << QStringList{"a:go=init", "a:init=echo ready; alias go on", "a:on=fov 50; alias go off",
                       "a:off=fov 90; alias go on", "b:g=go"}
        << "g" << "Runs: 1st press: echo ready; 2nd press: fov 50; 3rd press: fov 90; then again from the 2nd press";
    // In Quake 3 the toggle sets a variable to another vstr, and vstr runs a variable's value as
    // commands.
    QTest::newRow("vstr toggle, Quake 3")
        << q3
        << QStringList{"s:zin=cg_fov 50; set zt vstr zout", "s:zout=cg_fov 110; set zt vstr zin", "s:zt=vstr zin",
                       "b:z=vstr zt"}
        << "z" << "Runs: 1st press: cg_fov 50; 2nd press: cg_fov 110; then again";
    QTest::newRow("vstr chain, Quake 3")
        << q3 << QStringList{"s:rj=+moveup; +attack; wait 2; -moveup; -attack", "b:MOUSE2=vstr rj"} << "MOUSE2"
        << "Runs: +moveup; +attack; wait 2; -moveup; -attack";
    // A Quake 1 loop is shown as never ending; the next case shows Quake 2 stopping it by name.
    QTest::newRow("a loop")
        << q1 << QStringList{"a:a=echo a; b", "a:b=a", "b:x=a"} << "x"
        << "Runs: echo a; a \u2192 b \u2192 a \u2026 again and again without end";
    QTest::newRow("a loop, Quake 2")
        << q2 << QStringList{"a:a=b", "a:b=a", "b:x=a"} << "x"
        << "Runs: a \u2192 b \u2192 a \u2026 again and again, until Quake 2 stops it with \"ALIAS_LOOP_COUNT\"";
    QTest::newRow("a repeating script with wait")
        << q1 << QStringList{"a:spam=+attack; wait; -attack; wait; spam", "b:x=spam"} << "x"
        << "Runs: +attack; wait; -attack; wait, and again every frame without end";
    // Sixteen aliases deep, Quake 2 runs nothing, while the same chain in Quake 1 reaches echo
    // end.
    QTest::newRow("the 16th alias, Quake 2")
        << q2
        << QStringList{"a:a1=a2", "a:a2=a3", "a:a3=a4", "a:a4=a5", "a:a5=a6", "a:a6=a7", "a:a7=a8", "a:a8=a9",
                       "a:a9=a10", "a:a10=a11", "a:a11=a12", "a:a12=a13", "a:a13=a14", "a:a14=a15", "a:a15=a16",
                       "a:a16=echo end", "b:x=a1"}
        << "x" << "Runs: nothing";
    QTest::newRow("the 16th alias, Quake 1")
        << q1
        << QStringList{"a:a1=a2", "a:a2=a3", "a:a3=a4", "a:a4=a5", "a:a5=a6", "a:a6=a7", "a:a7=a8", "a:a8=a9",
                       "a:a9=a10", "a:a10=a11", "a:a11=a12", "a:a12=a13", "a:a13=a14", "a:a14=a15", "a:a15=a16",
                       "a:a16=echo end", "b:x=a1"}
        << "x" << "Runs: echo end";
    // The last definition in the list counts, even one below the binding.
    QTest::newRow("redefined below, the last counts")
        << q2 << QStringList{"a:a=echo one", "b:x=a", "a:a=echo two"} << "x" << "Runs: echo two";
    // A setting row with an empty value, named after an alias, runs that alias at start-up; here
    // it rebinds x before any press.
    QTest::newRow("rebound by a script at start-up")
        << q1 << QStringList{"b:x=echo one", "a:setup=bind x echo two", "s:setup="} << "x" << "Runs: echo two";
    QTest::newRow("unbindall at start-up")
        << q3 << QStringList{"b:x=+attack", "s:=unbindall"} << "x" << "Runs nothing.";
    // Quake 3 has no aliases, so zoom is shown as the command it is.
    QTest::newRow("an alias is no Quake 3 command")
        << q3 << QStringList{"a:zoom=cg_fov 30", "b:z=zoom"} << "z" << "Runs: zoom";
}

void TestSetupScripts::keyRuns()
{
    QFETCH(Game, game);
    QFETCH(QStringList, rows);
    QFETCH(QString, key);
    QFETCH(QString, runs);
    // Length::Whole asks for the full text; Length::Brief is checked in briefIsShort.
    const SetupScripts scripts(items(rows), game);
    QCOMPARE(scripts.keyRuns(key, SetupScripts::Length::Whole), runs);
}

void TestSetupScripts::release_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<QString>("binding");
    QTest::addColumn<QString>("release"); // lines; "-" for none

    QTest::newRow("plain, Quake 1") << Game::Quake1 << "+attack" << "-attack";
    QTest::newRow("no +") << Game::Quake2 << "say hi" << "-";
    // Quake 1 and 2 turn only the first + into -, and run the rest of the line again with it.
    QTest::newRow("two +, Quake 1: the rest runs again") << Game::Quake1 << "+attack; +jump" << "-attack; +jump";
    QTest::newRow("two +, Quake 2") << Game::Quake2 << "+attack;+moveup" << "-attack;+moveup";
    // Quake 3 releases each + on a line of its own and runs a command that follows a + again. A
    // command before the + is not run again, and in Quake 2 a leading space means no release at
    // all.
    QTest::newRow("two +, Quake 3: each let go") << Game::Quake3 << "+attack; +moveup" << "-attack\n-moveup";
    QTest::newRow("Quake 3 runs a command after a + again") << Game::Quake3 << "+attack; say hi"
                                                            << "-attack\nsay hi";
    QTest::newRow("Quake 3, a command before the +") << Game::Quake3 << "say go;+attack" << "-attack";
    QTest::newRow("+ not first, Quake 2") << Game::Quake2 << " +attack" << "-";
}

void TestSetupScripts::release()
{
    QFETCH(Game, game);
    QFETCH(QString, binding);
    QFETCH(QString, release);
    // ScriptFollower gives the release text for a binding's value directly, without a setup;
    // having no release text is shown as -.
    const std::optional<QString> text = ScriptFollower(game).releaseText(binding);
    QCOMPARE(text.value_or(QStringLiteral("-")), release);
}

void TestSetupScripts::findings_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("found"); // "row:words the finding begins with"

    const Game q1 = Game::Quake1;
    const Game q2 = Game::Quake2;
    const Game q3 = Game::Quake3;

    // The finding is on the first alias of the loop, row 1, and gives the path the loop takes.
    QTest::newRow("a loop, Quake 1")
        << q1 << QStringList{"a:a=b", "a:b=a", "b:x=a"}
        << QStringList{"1:a runs itself again without a key press in between (a \u2192 b \u2192 a): Quake 1 hangs."};
    // With a comment in row 1, the same loop is reported at row 2.
    QTest::newRow("a loop, Quake 2")
        << q2 << QStringList{"c:loop", "a:a=b", "a:b=a"}
        << QStringList{"2:a runs itself again without a key press in between (a \u2192 b \u2192 a): Quake 2 stops it "
                       "with \"ALIAS_LOOP_COUNT\"."};
    QTest::newRow("an alias that runs itself")
        << q2 << QStringList{"a:me=echo again; me"} << QStringList{"1:me runs itself again"};
    QTest::newRow("a vstr loop, Quake 3")
        << q3 << QStringList{"s:x=vstr y", "s:y=vstr x", "b:k=vstr x"}
        << QStringList{"1:vstr x runs itself again without a key press in between (vstr x \u2192 vstr y \u2192 vstr x)"};
    // Redefining the bound alias between presses makes a toggle, not a loop; the same holds for an
    // alias that redefines itself, or a repeating script that has a wait in it.
    QTest::newRow("a toggle is no loop")
        << q1
        << QStringList{"a:zoom=zoomin", "a:zoomin=fov 50; alias zoom zoomout", "a:zoomout=fov 90; alias zoom zoomin",
                       "b:z=zoom"}
        << QStringList{};
    QTest::newRow("a vstr toggle is no loop")
        << q3 << QStringList{"s:zin=cg_fov 50; set zt vstr zout", "s:zout=cg_fov 110; set zt vstr zin",
                             "s:zt=vstr zin", "b:z=vstr zt"}
        << QStringList{};
    QTest::newRow("redefining itself is no loop")
        << q2 << QStringList{"a:a=alias a echo done; a", "b:x=a"} << QStringList{};
    QTest::newRow("a repeating script with wait is no loop")
        << q1 << QStringList{"a:spam=+attack; wait; -attack; wait; spam", "b:x=spam"} << QStringList{};
    // The finding is on the binding, row 2, not on the alias.
    QTest::newRow("+ without its -")
        << q1 << QStringList{"a:+rj=+jump; +attack", "b:MOUSE2=+rj"}
        << QStringList{"2:+rj has no -rj: when the key is let go, Quake 1 answers \"Unknown command\""};
    QTest::newRow("+ with its -")
        << q2 << QStringList{"a:+rj=+moveup; +attack", "a:-rj=-moveup; -attack", "b:MOUSE2=+rj"} << QStringList{};
    // A binding made inside alias mode counts too; the finding is on row 2, the alias that makes
    // the binding.
    QTest::newRow("+ bound by a script without its -")
        << q2 << QStringList{"a:+zoom=fov 30", "a:mode=bind z +zoom", "b:m=mode"} << QStringList{"2:+zoom has no -zoom"};
    // An unknown name is reported with the nearest known name as its remedy; a mod's commands far
    // from every known name bring nothing.
    QTest::newRow("a typo of a command")
        << q3 << QStringList{"b:MOUSE1=+atack"}
        << QStringList{"1:+atack is no command, alias or setting of Quake 3: the game answers \"Unknown command\". / "
                       "Write +attack, the nearest name it knows."};
    QTest::newRow("a typo in an alias")
        << q1 << QStringList{"a:rj=+jump; +atack; wait; -attack", "b:x=rj"} << QStringList{"1:+atack is no command"};
    QTest::newRow("a typo of an alias")
        << q2 << QStringList{"a:rocketjump=+moveup; +attack", "b:x=rocketjmp"}
        << QStringList{"2:rocketjmp is no command, alias or setting of Quake 2: the game answers \"Unknown command\". "
                       "/ Write rocketjump"};
    QTest::newRow("a typo of a setting")
        << q1 << QStringList{"b:F2=sensitivty 3"} << QStringList{"1:sensitivty is no command"};
    QTest::newRow("a mod's command far from any name")
        << q2 << QStringList{"b:F3=ctfmenuopen", "b:F4=hook_fire"} << QStringList{};
    // vstr of a variable set nowhere runs nothing; a variable set inside a script counts as set.
    QTest::newRow("vstr of a variable never set")
        << q3 << QStringList{"b:x=vstr nothere"}
        << QStringList{"1:vstr nothere runs nothing: the setup never sets nothere."};
    QTest::newRow("vstr of a variable set in a script")
        << q3 << QStringList{"s:init=set later echo hi", "b:x=vstr later"} << QStringList{};
    // Start-up rows run in list order, so an alias used above the row that defines it is reported;
    // used below it, there is no finding.
    QTest::newRow("an alias run at start-up above its definition")
        << q1 << QStringList{"s:init=", "a:init=echo hi"}
        << QStringList{"1:The alias init is run here at start-up, but defined only further down, in row 2"};
    QTest::newRow("an alias run at start-up below its definition")
        << q1 << QStringList{"a:init=echo hi", "s:init="} << QStringList{};
    QTest::newRow("an alias run at start-up calls one defined below")
        << q2 << QStringList{"a:init=setup2", "s:init=", "a:setup2=echo hi"}
        << QStringList{"2:The alias setup2 is run here at start-up, but defined only further down, in row 3"};
    QTest::newRow("vstr at start-up above the setting")
        << q3 << QStringList{"s:vstr=start", "s:start=echo hi"}
        << QStringList{"1:vstr start runs here at start-up, but start is set only further down, in row 2"};
    // One loop gives two findings: one for the alias in row 1 and one for the start-up run in row
    // 3.
    QTest::newRow("a loop at start-up")
        << q1 << QStringList{"a:a=b", "a:b=a", "s:a="} << QStringList{"1:a runs itself again without a key press", "3:a runs itself again without end at start-up"};
}

void TestSetupScripts::findings()
{
    QFETCH(Game, game);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, found);

    // Every SetupScripts finding must also be among SetupCheck's findings, with the same row,
    // effect and remedy.
    const QStringList shownFindings = shown(SetupScripts(items(rows), game).findings());
    QCOMPARE(shownFindings.size(), found.size());
    for (qsizetype i = 0; i < found.size(); ++i)
        QVERIFY2(shownFindings.at(i).startsWith(found.at(i)), qPrintable(shownFindings.at(i)));
    // The check before writing names them too, with their rows.
    const QStringList checked = shown(SetupCheck::check(items(rows), game));
    for (const QString &finding : shownFindings)
        QVERIFY2(checked.contains(finding), qPrintable(finding));
}

void TestSetupScripts::realScripts_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("runs");

    // These scripts come from players' configs in the test data folder.
    QTest::newRow("rocket jump, Quake 1") << Game::Quake1 << "q1_scripts.cfg" << "MOUSE2"
                                          << "Runs: +jump; +attack; wait; -jump; on release: -attack";
    QTest::newRow("zoom by rebinding, Quake 1") << Game::Quake1 << "q1_scripts.cfg" << "z"
                                                << "Runs: 1st press: fov 90; 2nd press: fov 40; then again";
    QTest::newRow("name cycle, Quake 3")
        << Game::Quake3 << "q3_scripts.cfg" << "n"
        << "Runs: 1st press: set name ^2Two; 2nd press: set name ^1One; then again";
    QTest::newRow("rocket jump, Quake 3") << Game::Quake3 << "q3_scripts.cfg" << "MOUSE2"
                                          << "Runs: +moveup; +attack; wait 2; -moveup; -attack";
}

void TestSetupScripts::realScripts()
{
    QFETCH(Game, game);
    QFETCH(QString, file);
    QFETCH(QString, key);
    QFETCH(QString, runs);
    const SetupScripts scripts(readItems(file), game);
    QCOMPARE(scripts.keyRuns(key, SetupScripts::Length::Whole), runs);
    // Players' own scripts: nothing to find.
    QCOMPARE(shown(scripts.findings()), QStringList());
}

void TestSetupScripts::configsHoldNoFaults_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("found"); // "row:words the finding begins with"

    // Players' configs and those the games write: the rules find nothing in them but a real fault.
    const struct
    {
        const char *file;
        Game game;
    } configs[] = {{"q1_bare.cfg", Game::Quake1},          {"q1_config_quit.cfg", Game::Quake1},
                   {"q1_qw.cfg", Game::Quake1},            {"q1_qw_autoexec.cfg", Game::Quake1},
                   {"q1_qw_server.cfg", Game::Quake1},     {"q1_scripts.cfg", Game::Quake1},
                   {"quake1-config.cfg", Game::Quake1},    {"q2_autoexec.cfg", Game::Quake2},
                   {"q2_comments.cfg", Game::Quake2},      {"q2_config_quit.cfg", Game::Quake2},
                   {"q2_mod.cfg", Game::Quake2},           {"q2_server.cfg", Game::Quake2},
                   {"quake2-config.cfg", Game::Quake2},    {"scripts.cfg", Game::Quake2},
                   {"several-commands.cfg", Game::Quake2}, {"q3_autoexec.cfg", Game::Quake3},
                   {"q3_defrag.cfg", Game::Quake3},        {"q3_q3config_quit.cfg", Game::Quake3},
                   {"q3_scripts.cfg", Game::Quake3},       {"q3_server.cfg", Game::Quake3},
                   {"q3_server_quit.cfg", Game::Quake3},   {"q3_tabs.cfg", Game::Quake3},
                   {"quake3-q3config.cfg", Game::Quake3}};
    // One row per file, named after the file; each expects no finding except the one below.
    for (const auto &config : configs) {
        QStringList found;
        // alias +hook "hook; wait; -hook" and no -hook: letting go of the key leaves the hook out.
        if (QLatin1String(config.file) == QLatin1String("q2_comments.cfg"))
            found.append(QStringLiteral("17:+hook has no -hook"));
        QTest::newRow(config.file) << config.game << QString::fromLatin1(config.file) << found;
    }
}

void TestSetupScripts::configsHoldNoFaults()
{
    QFETCH(Game, game);
    QFETCH(QString, file);
    QFETCH(QStringList, found);
    const QList<ConfigItem> read = readItems(file);
    // An empty read would pass without checking anything, so the file must give items.
    QVERIFY(!read.isEmpty());
    const QStringList shownFindings = shown(SetupScripts(read, game).findings());
    QCOMPARE(shownFindings.size(), found.size());
    for (qsizetype i = 0; i < found.size(); ++i)
        QVERIFY2(shownFindings.at(i).startsWith(found.at(i)), qPrintable(shownFindings.at(i)));
}

void TestSetupScripts::briefIsShort()
{
    QStringList rows;
    QString chain;
    // Thirty say commands make a chain well past the brief length.
    for (int i = 0; i < 30; ++i)
        chain += QStringLiteral("say message number %1; ").arg(i);
    rows << "a:talk=" + chain << "b:t=talk";
    const SetupScripts scripts(items(rows), Game::Quake1);
    const QString whole = scripts.keyRuns(QStringLiteral("t"), SetupScripts::Length::Whole);
    const QString brief = scripts.keyRuns(QStringLiteral("t"), SetupScripts::Length::Brief);
    QVERIFY2(whole.contains(QStringLiteral("say message number 29")), qPrintable(whole));
    // The brief text stays within 160 characters and ends with an ellipsis, while the whole text
    // reaches the last message.
    QVERIFY2(brief.size() <= 160 && brief.startsWith(QStringLiteral("Runs: say")), qPrintable(brief));
    QVERIFY(brief.endsWith(QChar(0x2026)));
}

void TestSetupScripts::editedBindingAndAlias()
{
    // The editor asks with the text being typed, before it is applied.
    const SetupScripts scripts(items({"a:zoom=fov 30", "b:z=+attack"}), Game::Quake1);
    // The second argument is the binding being typed, used in place of the stored +attack; the
    // next call still gives the stored binding.
    QCOMPARE(scripts.keyRuns(QStringLiteral("z"), QStringLiteral("zoom"), SetupScripts::Length::Whole),
             QStringLiteral("Runs: fov 30"));
    QCOMPARE(scripts.keyRuns(QStringLiteral("z"), SetupScripts::Length::Whole),
             QStringLiteral("Runs: +attack; on release: -attack"));
    // aliasRuns likewise takes the alias's new text before it is applied.
    QCOMPARE(scripts.aliasRuns(QStringLiteral("zoom"), QStringLiteral("fov 50; echo zoomed"),
                               SetupScripts::Length::Whole),
             QStringLiteral("Runs: fov 50; echo zoomed"));
}

void TestSetupScripts::emptySetup()
{
    // With no items there are no findings, and any key runs nothing.
    const SetupScripts scripts({}, Game::Quake3);
    QVERIFY(scripts.findings().isEmpty());
    QCOMPARE(scripts.keyRuns(QStringLiteral("MOUSE1"), SetupScripts::Length::Whole), QStringLiteral("Runs nothing."));
}

void TestSetupScripts::largeSetup()
{
    // 32,767 items: chains of aliases a thousand long, a loop at the end of one, a typo in another.
    QList<ConfigItem> list;
    // Each i adds alias c<i>, which runs +use and then the next alias, and each chain of 1,000
    // ends with echo end. The loop stops at 32,764 items: aliases c0 to c32730 plus 33 bindings.
    for (int i = 0; list.size() < 32767 - 3; ++i) {
        // chain counts the thousand-alias chains, and the keys F1 to F12 repeat every 12 chains.
        const int chain = i / 1000;
        const QString next = i % 1000 == 999 ? QStringLiteral("echo end") : QStringLiteral("c%1").arg(i + 1);
        list.append({ItemType::CommandAlias, QStringLiteral("c%1").arg(i), QStringLiteral("+use; ") + next});
        if (i % 1000 == 0)
            list.append({ItemType::KeyBinding, QStringLiteral("F%1").arg(chain % 12 + 1), QStringLiteral("c%1").arg(i)});
    }
    // A binding at the end is dropped. The last alias then runs echo end, so the cut chain never
    // calls an alias that has no definition.
    if (list.last().type == ItemType::KeyBinding)
        list.removeLast();
    list.last().value = QStringLiteral("+use; echo end");
    // Comments fill any gap, so that the last three rows land on 32,765 to 32,767.
    while (list.size() < 32767 - 3)
        list.append({ItemType::Comment, QStringLiteral("filler"), QString()});
    list.append({ItemType::CommandAlias, QStringLiteral("l1"), QStringLiteral("l2")});
    list.append({ItemType::CommandAlias, QStringLiteral("l2"), QStringLiteral("l1")});
    // l1 and l2 loop in rows 32,765 and 32,766, and +atack is a typo in row 32,767; the
    // thousand-long chains bring no finding.
    list.append({ItemType::KeyBinding, QStringLiteral("x"), QStringLiteral("+atack")});
    QCOMPARE(list.size(), 32767);
    const SetupScripts scripts(list, Game::Quake1);
    const QStringList found = shown(scripts.findings());
    QCOMPARE(found.size(), 2);
    QVERIFY2(found.at(0).startsWith(QStringLiteral("32765:l1 runs itself again")), qPrintable(found.at(0)));
    QVERIFY2(found.at(1).startsWith(QStringLiteral("32767:+atack is no command")), qPrintable(found.at(1)));
    // A press is followed to a fixed number of commands, and says so.
    const QString runs = scripts.keyRuns(QStringLiteral("F1"), SetupScripts::Length::Whole);
    QVERIFY2(runs.endsWith(QStringLiteral("\u2026")), qPrintable(runs.right(40)));
}

QTEST_GUILESS_MAIN(TestSetupScripts)
#include "tst_SetupScripts.moc"
