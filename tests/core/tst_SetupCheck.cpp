/*
 * Runs SetupCheck over short item lists for each game. It compares the findings, as row and the
 * start of the effect text, with the expected ones in order. The rows use the shorthand that
 * shorthandItems reads; as the cases show, a: rows are aliases, b: key bindings, s: settings and
 * c: comments. Each finding must also carry a remedy. A last test passes explicit list rows, so
 * that findings name those rows instead of positions.
 */
#include "app/Game.h"
#include "app/ItemType.h"
#include "formats/SetupCheck.h"
#include "support/TestContext.h"

#include <QTest>

// Lets Game values be stored in QTest data columns.
Q_DECLARE_METATYPE(Game)

// The check before a game file is written: each finding for the game whose line does not run as the list
// reads, and never for a game where it does.
class TestSetupCheck : public QObject
{
    Q_OBJECT

private:
    static QList<ConfigItem> items(const QStringList &rows) { return shorthandItems(rows); }

private Q_SLOTS:
    void findings_data();
    void findings();
    void listRowsAreNamed();
};

void TestSetupCheck::findings_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("found"); // "row:words the finding begins with"

    const Game q1 = Game::Quake1;
    const Game q2 = Game::Quake2;
    const Game q3 = Game::Quake3;
    // Written as a Quake 1 setting, say with this value in quotes is 1,106 characters. As a
    // binding, bind x with the quoted say command is 1,113 characters.
    const QString longValue(1100, u'x');
    // Quoted in a binding, say and 200 w's make one word of 204 characters; of the three games,
    // only Quake 2 reports it.
    const QString longWord = QStringLiteral("say ") + QString(200, u'w');

    QTest::newRow("clean setup") << q3 << QStringList{"c:my binds",      "s:=unbindall", "b:MOUSE1=+attack",
                                                      "b:SPACE=+moveup", "s:cg_fov=110", "s:sensitivity=3"}
                                 << QStringList{};

    // Of the three games, only Quake 3 reports an alias; Quake 1 and 2 run it.
    QTest::newRow("alias, Quake 3") << q3 << QStringList{"a:zoom=fov 30", "b:z=zoom"}
                                    << QStringList{"1:Quake 3 has no alias command"};
    QTest::newRow("alias, Quake 2") << q2 << QStringList{"a:zoom=fov 30", "b:z=zoom"} << QStringList{};
    QTest::newRow("alias, Quake 1") << q1 << QStringList{"a:zoom=fov 30", "b:z=zoom"} << QStringList{};

    QTest::newRow("empty key, Quake 2")
        << q2 << QStringList{"b:=+attack"} << QStringList{"1:The binding has no key name"};
    // The finding names row 2, so rows count from 1.
    QTest::newRow("´, Quake 1") << q1 << QStringList{"b:x=+jump", "b:´=toggleconsole"}
                                << QStringList{"2:Quake 1 knows no key named"};
    QTest::newRow("´, Quake 3") << q3 << QStringList{"b:´=toggleconsole"}
                                << QStringList{"1:Quake 3 knows no key named"};
    QTest::newRow("keypad, Quake 1") << q1 << QStringList{"b:KP_HOME=impulse 7"}
                                     << QStringList{"1:Quake 1 knows no key named"};
    QTest::newRow("keypad, Quake 2") << q2 << QStringList{"b:KP_HOME=use Rocket Launcher"} << QStringList{};
    // Quake 3 matches key names without regard to letter case, so kp_home is known as a keypad
    // key.
    QTest::newRow("keypad, Quake 3") << q3 << QStringList{"b:kp_home=weapon 5"} << QStringList{};
    QTest::newRow("made-up key, Quake 3")
        << q3 << QStringList{"b:MOUSE9=+attack"} << QStringList{"1:Quake 3 knows no key named"};

    QTest::newRow("long line, Quake 1") << q1 << QStringList{"s:say=" + longValue}
                                        << QStringList{"1:The line is 1,106 characters long, more than"};
    QTest::newRow("long line, Quake 2") << q2 << QStringList{"b:x=say " + longValue}
                                        << QStringList{"1:The line is 1,113 characters long, more than"};
    QTest::newRow("long line, Quake 3") << q3 << QStringList{"b:x=say " + longValue}
                                        << QStringList{"1:The line is 1,113 characters long: Quake 3 would run"};
    QTest::newRow("long word, Quake 2")
        << q2 << QStringList{"b:x=" + longWord} << QStringList{"1:A word of the line is 204 characters long"};
    QTest::newRow("long word, Quake 1") << q1 << QStringList{"b:x=" + longWord} << QStringList{};
    QTest::newRow("long word, Quake 3") << q3 << QStringList{"b:x=" + longWord} << QStringList{};

    // Two bindings above an unbindall are lost. An unbindall at the top of the list clears
    // nothing, so it brings no finding.
    QTest::newRow("unbindall below bindings")
        << q2 << QStringList{"b:x=+attack", "b:y=+jump", "s:=unbindall"}
        << QStringList{"3:unbindall removes every key binding, the 2 above it too"};
    QTest::newRow("unbindall on top") << q2 << QStringList{"s:=unbindall", "b:x=+attack"} << QStringList{};
    QTest::newRow("unaliasall below an alias, Quake 1")
        << q1 << QStringList{"a:+rj=+jump;+attack", "s:=unaliasall"}
        << QStringList{"2:unaliasall removes every alias, the 1 above it too"};
    QTest::newRow("cvar_restart below settings, Quake 3")
        << q3 << QStringList{"s:sensitivity=3", "s:cg_fov=110", "s:=cvar_restart"}
        << QStringList{"3:cvar_restart sets every variable back to its default, the 2 set above it too"};
    // No finding: cvar_restart is not checked for Quake 2.
    QTest::newRow("cvar_restart is no Quake 2 command")
        << q2 << QStringList{"s:sensitivity=3", "s:=cvar_restart"} << QStringList{};
    QTest::newRow("exec default.cfg below items, Quake 1")
        << q1 << QStringList{"b:x=+attack", "s:sensitivity=3", "s:exec=default.cfg"}
        << QStringList{"3:exec default.cfg puts back the game's own keys and settings over the 2 items"};
    // exec default is reported like exec default.cfg.
    QTest::newRow("exec default, Quake 3")
        << q3 << QStringList{"b:x=+attack", "s:exec=default"} << QStringList{"2:exec default.cfg puts back"};
    QTest::newRow("exec another file")
        << q3 << QStringList{"b:x=+attack", "s:exec=weapons.cfg"} << QStringList{};

    // Without regard to letter case, mouse1 rebinds MOUSE1 from row 1. Binding a key again to the
    // same command brings no finding.
    QTest::newRow("key bound twice") << q3 << QStringList{"b:MOUSE1=+attack", "b:x=+jump", "b:mouse1=+zoom"}
                                     << QStringList{
                                            "3:mouse1 is bound again here; row 1 binds it to \"+attack\""};
    QTest::newRow("key bound twice alike")
        << q3 << QStringList{"b:MOUSE1=+attack", "b:MOUSE1=+attack"} << QStringList{};
    // unbindall clears x, so the second binding is not a rebinding, and only the unbindall is
    // reported.
    QTest::newRow("unbindall between") << q2 << QStringList{"b:x=+attack", "s:=unbindall", "b:x=+jump"}
                                       << QStringList{"2:unbindall removes"};
    QTest::newRow("setting set twice, Quake 2")
        << q2 << QStringList{"s:sensitivity=3", "s:sensitivity=5"}
        << QStringList{"2:sensitivity is set again here; row 1 sets it to \"3\""};
    // Quake 3 setting names ignore letter case. Quake 1's names do not, so fov and FOV are two
    // settings there.
    QTest::newRow("letter case, Quake 3")
        << q3 << QStringList{"s:cg_fov=90", "s:CG_FOV=110"} << QStringList{"2:CG_FOV is set again here"};
    QTest::newRow("letter case, Quake 1") << q1 << QStringList{"s:fov=90", "s:FOV=110"} << QStringList{};
    QTest::newRow("same value twice") << q1 << QStringList{"s:fov=90", "s:fov=90"} << QStringList{};
    // echo is run as a command, not kept as a setting, so two different values bring no finding.
    QTest::newRow("a command twice") << q3 << QStringList{"s:echo=hello", "s:echo=bye"} << QStringList{};
}

void TestSetupCheck::findings()
{
    QFETCH(Game, game);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, found);

    const QList<CheckFinding> findings = SetupCheck::check(items(rows), game);
    QStringList shown;
    for (const CheckFinding &finding : findings) {
        shown.append(QString::number(finding.row) + u':' + finding.effect);
        // Every finding must come with a remedy; the message names the finding that lacks one.
        QVERIFY2(!finding.remedy.isEmpty(), qPrintable(finding.effect));
    }
    QCOMPARE(shown.size(), found.size());
    // Findings must come in the expected order, each beginning with the expected text.
    for (qsizetype i = 0; i < found.size(); ++i)
        QVERIFY2(shown.at(i).startsWith(found.at(i)), qPrintable(shown.at(i)));
}

void TestSetupCheck::listRowsAreNamed()
{
    // Items chosen from a longer list keep their list rows.
    const QList<ConfigItem> chosen = items({"b:x=+attack", "s:=unbindall"});
    // The third argument gives each item's row in the longer list, so the unbindall, second here,
    // is reported as row 9.
    const QList<CheckFinding> findings = SetupCheck::check(chosen, Game::Quake3, {4, 9});
    QCOMPARE(findings.size(), 1);
    QCOMPARE(findings.front().row, 9);
}

QTEST_GUILESS_MAIN(TestSetupCheck)
#include "tst_SetupCheck.moc"
