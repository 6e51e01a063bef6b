/*
 * Data-driven Qt tests for the games' console handling, where games are picked by their stored
 * numbers 0, 1 and 2 through gameFromStoredNumber. The first two pairs of slots check
 * GameCommands' tables, which say whether a name is a command in a game. The last two pairs check
 * GameConsole's parsing: how config text splits into commands of words, and when two texts have
 * equal effects. Each _data slot builds named rows, and the slot without the suffix fetches one
 * row per run and checks it.
 */
#include "games/GameCommands.h"
#include "games/GameConsole.h"

#include <QTest>

// The games' console command tables, and the model the round-trip tests judge written files by.
class TestGameCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commandOrVariable_data();
    void commandOrVariable();
    void modelCommandsAreInTheTables();
    void splitting_data();
    void splitting();
    void effects_data();
    void effects();
};

void TestGameCommands::commandOrVariable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<bool>>("command"); // Quake 1, 2, 3

    QTest::newRow("exec") << "exec" << QList<bool>{true, true, true};
    // Upper-case EXEC matching in every game shows the lookup ignores letter case.
    QTest::newRow("letter case") << "EXEC" << QList<bool>{true, true, true};
    QTest::newRow("wait") << "wait" << QList<bool>{true, true, true};
    QTest::newRow("echo") << "echo" << QList<bool>{true, true, true};
    QTest::newRow("play") << "play" << QList<bool>{true, true, true};
    QTest::newRow("vstr") << "vstr" << QList<bool>{false, false, true};
    QTest::newRow("set") << "set" << QList<bool>{false, true, true};
    QTest::newRow("seta") << "seta" << QList<bool>{false, false, true};
    QTest::newRow("alias") << "alias" << QList<bool>{true, true, false};
    // A name with a leading + or - counts as a command in all three games.
    QTest::newRow("held command") << "+attack" << QList<bool>{true, true, true};
    QTest::newRow("released") << "-mlook" << QList<bool>{true, true, true};
    QTest::newRow("QuakeWorld setinfo") << "setinfo" << QList<bool>{true, false, false};
    QTest::newRow("forwarded to the server") << "callvote" << QList<bool>{false, false, true};
    QTest::newRow("mixed case in the game") << "changeVectors" << QList<bool>{false, false, true};
    QTest::newRow("sensitivity is a variable") << "sensitivity" << QList<bool>{false, false, false};
    QTest::newRow("name is a variable") << "name" << QList<bool>{false, false, false};
    QTest::newRow("cg_fov") << "cg_fov" << QList<bool>{false, false, false};
    QTest::newRow("model is set as a variable") << "model" << QList<bool>{false, false, false};
    // A name absent from every table is no command anywhere.
    QTest::newRow("player's own") << "nn01" << QList<bool>{false, false, false};
    QTest::newRow("empty") << "" << QList<bool>{false, false, false};
    // The accented first letter keeps this from matching exec, so case folding does not map it to
    // a plain e.
    QTest::newRow("not ASCII") << QString::fromUtf8("éxec") << QList<bool>{false, false, false};
}

void TestGameCommands::commandOrVariable()
{
    QFETCH(QString, name);
    QFETCH(QList<bool>, command);
    // The failure message carries the game number, so a failed row shows which column disagreed.
    for (int game = 0; game < 3; ++game)
        QVERIFY2(GameCommands::isCommand(name, gameFromStoredNumber(game)) == command[game],
                 qPrintable(QString::number(game)));
    // A name is a command of some game exactly when its row has a true in any column.
    QCOMPARE(GameCommands::isCommandOfAnyGame(name), command.contains(true));
    // The test requires stored numbers outside 0 to 2 to yield a game with no commands, even for
    // exec.
    QVERIFY(!GameCommands::isCommand(name, gameFromStoredNumber(3)));
    QVERIFY(!GameCommands::isCommand(name, gameFromStoredNumber(-1)));
}

void TestGameCommands::modelCommandsAreInTheTables()
{
    for (const Game game : Games) {
        // Every command the console model knows for a game must also appear in that game's table.
        for (const QString &name : GameConsole::knownCommands(game))
            QVERIFY2(GameCommands::isCommand(name, game),
                     qPrintable(QString::number(storedNumber(game)) + u' ' + name));
        const QStringList names = GameCommands::names(game);
        // Each table must hold over 100 names, in ascending order by QString's case-sensitive
        // comparison.
        QVERIFY(names.size() > 100);
        QVERIFY(std::is_sorted(names.cbegin(), names.cend()));
    }
    QVERIFY(GameCommands::names(gameFromStoredNumber(3)).isEmpty());
}

void TestGameCommands::splitting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("gameNumber");
    QTest::addColumn<QStringList>("commands"); // each command's words joined by "|"

    QTest::newRow("quoted value") << "bind x \"say hi; kill\"\n" << 2 << QStringList{"bind|x|say hi; kill"};
    QTest::newRow("semicolon outside quotes") << "bind x say hi; kill\n"
                                              << 2 << QStringList{"bind|x|say|hi", "kill"};
    // In game 0 a closing quote followed by a semicolon ends the command, and a quoted word may
    // stand alone as a command.
    QTest::newRow("quote escapes") << "bind x \"a\"; kill; \"b\"\n"
                                   << 0 << QStringList{"bind|x|a", "kill", "b"};
    // Tabs separate words like spaces, and the CR of a CRLF ending adds no word.
    QTest::newRow("tabs are gaps") << "seta cg_fov\t\t\"110\"\r\n" << 2 << QStringList{"seta|cg_fov|110"};
    QTest::newRow("trailing comment") << "seta g_gametype 4   // 0:FFA\n"
                                      << 2 << QStringList{"seta|g_gametype|4"};
    // The expected kill shows that in game 1 the semicolon ends the comment's command and the rest
    // still runs.
    QTest::newRow("semicolon in a comment") << "// note; kill\n" << 1 << QStringList{"kill"};
    // In game 2 a // inside a word starts a comment, while game 1 keeps it as part of the word.
    QTest::newRow("comment inside a word, Quake 3") << "echo a//b\n" << 2 << QStringList{"echo|a"};
    QTest::newRow("comment inside a word, Quake 2") << "echo a//b\n" << 1 << QStringList{"echo|a//b"};
    QTest::newRow("comment after a quote") << "bind y \"m2\"// team\n" << 1 << QStringList{"bind|y|m2"};
    QTest::newRow("block comment") << "echo a /* b */ c\n" << 2 << QStringList{"echo|a|c"};
    // In game 1 a line with an odd number of quotes gives no command, yet the next line still
    // runs.
    QTest::newRow("odd quotes dropped in Quake 2") << "bind x \"say \"hi\"\nkill\n"
                                                   << 1 << QStringList{"kill"};
    // Game 2 keeps the line: the quotes make the words "say " and hi, and the unclosed last quote
    // leaves an empty word.
    QTest::newRow("odd quotes kept in Quake 3") << "bind x \"say \"hi\"\n"
                                                << 2 << QStringList{"bind|x|say |hi|"};
    // Game 0 makes the colon a word of its own, so a:1 becomes three words.
    QTest::newRow("Quake 1 punctuation") << "connect a:1\n" << 0 << QStringList{"connect|a|:|1"};
    // A lone CR ends a command in game 2 but is only a gap between words in game 1.
    QTest::newRow("lone CR in Quake 3") << "echo a\recho b" << 2 << QStringList{"echo|a", "echo|b"};
    QTest::newRow("lone CR in Quake 2") << "echo a\recho b" << 1 << QStringList{"echo|a|echo|b"};
    // Everything after a NUL character is ignored.
    QTest::newRow("text ends at NUL")
        << QStringLiteral("echo a\n") + QChar(0) + QStringLiteral("kill\n") << 2 << QStringList{"echo|a"};
    // A 130-character word in game 1 comes back empty, not cut short.
    QTest::newRow("Quake 2 long word") << "echo " + QString(130, u'x') + "\n" << 1 << QStringList{"echo|"};
    // The expectation shows the first 1023 characters as one command; the 1024th, X, is lost and
    // kill starts a new command.
    QTest::newRow("Quake 3 long line") << "echo " + QString(1018, u'x') + "Xkill\n"
                                       << 2 << QStringList{"echo|" + QString(1018, u'x'), "kill"};
    // In game 0 a 1105-character line yields the single marker word <overflow> in place of any
    // command.
    QTest::newRow("Quake 1 long line") << "echo " + QString(1100, u'x') + "\n"
                                       << 0 << QStringList{"<overflow>"};
}

void TestGameCommands::splitting()
{
    QFETCH(QString, text);
    QFETCH(int, gameNumber);
    const Game game = gameFromStoredNumber(gameNumber);
    QFETCH(QStringList, commands);
    QStringList actual;
    // Each command comes back as a list of words, joined with | to match the rows' format.
    for (const QStringList &words : GameConsole::commands(text, game))
        actual.append(words.join(u'|'));
    QCOMPARE(actual, commands);
}

void TestGameCommands::effects_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("gameNumber");
    QTest::addColumn<bool>("same");

    // Quake III's seta, sets and setu flag the variable: the flag is part of what the line does.
    QTest::newRow("seta and set") << "seta sensitivity 5\n"
                                  << "set sensitivity \"5\"\n"
                                  << 2 << false;
    // The keyword's case and the quoting of a one-word value do not change the effect.
    QTest::newRow("seta and seta") << "seta sensitivity 5\n"
                                   << "SETA sensitivity \"5\"\n"
                                   << 2 << true;
    QTest::newRow("sets and setu") << "sets location 0\n"
                                   << "setu location 0\n"
                                   << 2 << false;
    // Extra value words are joined with single spaces, so 1 and "1" equal "1 1".
    QTest::newRow("seta, words joined") << "seta cl_demoPlayer 1   \"1\"\n"
                                        << "seta cl_demoPlayer \"1 1\"\n"
                                        << 2 << true;
    // Quake II's set takes a flag u or s after the value, and refuses any other.
    QTest::newRow("Quake 2 serverinfo flag") << "set hostname arena s\n"
                                             << "set hostname \"arena\"\n"
                                             << 1 << false;
    // A quoted s still works as the flag after the value.
    QTest::newRow("Quake 2 flag quoted") << "set hostname arena s\n"
                                         << "set hostname \"arena\" \"s\"\n"
                                         << 1 << true;
    // Unquoted, d2 lands in the flag place; it is neither u nor s, so the line is refused and
    // differs from the quoted one.
    QTest::newRow("Quake 2 no such flag") << "set nextmap \"vstr d2\"\n"
                                          << "set nextmap vstr d2\n"
                                          << 1 << false;
    // The words of Quake's set count as they stand: the QuakeWorld engines differ on them.
    QTest::newRow("Quake 1 set, words apart") << "set x a b c\n"
                                              << "set x \"a b c\"\n"
                                              << 0 << false;
    // In game 1 a bare variable name with a value acts like set.
    QTest::newRow("bare name and set") << "sensitivity 5\n"
                                       << "set sensitivity \"5\"\n"
                                       << 1 << true;
    QTest::newRow("Quake 1 has no set") << "viewsize 100\n"
                                        << "set viewsize \"100\"\n"
                                        << 0 << false;
    QTest::newRow("Quake 1 bare") << "viewsize 100\n"
                                  << "viewsize \"100\"\n"
                                  << 0 << true;
    // Writing set in front of a command's name makes it a variable assignment, a different effect.
    QTest::newRow("exec is no variable") << "exec defrag.cfg\n"
                                         << "set exec \"defrag.cfg\"\n"
                                         << 2 << false;
    QTest::newRow("exec quoted") << "exec defrag.cfg\n"
                                 << "exec \"defrag.cfg\"\n"
                                 << 2 << true;
    // Key names ignore case, and a one-word binding is the same with or without quotes.
    QTest::newRow("bind words joined") << "bind x +attack\n"
                                       << "bind X \"+attack\"\n"
                                       << 1 << true;
    QTest::newRow("bound text differs") << "bind x \"say a\"\n"
                                        << "bind x \"say b\"\n"
                                        << 1 << false;
    QTest::newRow("variable case, Quake 3") << "seta CG_FOV 90\n"
                                            << "seta cg_fov \"90\"\n"
                                            << 2 << true;
    // False here shows that game 1 treats the upper-case name as a different variable.
    QTest::newRow("variable case, Quake 2") << "FOV 90\n"
                                            << "set fov \"90\"\n"
                                            << 1 << false;
    // A trailing comment is no part of the value, so quoting it into the value changes the effect.
    QTest::newRow("value in the comment") << "seta g_gametype 4 // 0:FFA\n"
                                          << "set g_gametype \"4 // 0:FFA\"\n"
                                          << 2 << false;
    QTest::newRow("alias runs") << "alias zoom \"fov 30\"\nzoom\n"
                                << "alias zoom \"fov 30\"\nzoom\n"
                                << 1 << true;
    // Both texts run nothing; the row passes the non-empty check below only because the original
    // starts with a slash.
    QTest::newRow("a comment runs nothing") << "// x\n"
                                            << "\n"
                                            << 0 << true;
}

void TestGameCommands::effects()
{
    QFETCH(QString, original);
    QFETCH(QString, written);
    QFETCH(int, gameNumber);
    const Game game = gameFromStoredNumber(gameNumber);
    QFETCH(bool, same);
    const auto a = GameConsole::effects(original, game);
    const auto b = GameConsole::effects(written, game);
    // Effects must be non-empty unless the original starts with '/', so a row cannot pass just
    // because both sides parsed to nothing.
    QVERIFY(!a.isEmpty() || original.startsWith(u'/'));
    QCOMPARE(a == b, same);
}

// The test runs without a GUI application object.
QTEST_GUILESS_MAIN(TestGameCommands)
#include "tst_GameCommands.moc"
