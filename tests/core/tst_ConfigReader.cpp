/*
 * Tests ConfigFileReader::read, which turns a file's bytes into one ConfigItem per line, or per
 * command on a line, and in setup mode also parses a header line, reporting each problem as a
 * message box through a scripted user interaction. Each test writes bytes into a temporary
 * directory, queues the answers the boxes should get, reads, then checks the result's flags, its
 * header, its itemsByLine and the boxes that were shown. Each data-driven test pairs a _data slot
 * that adds columns and rows with a slot that fetches them by the same names and types. Some tests
 * go on to use the result, applying the header with SetupHeader::apply or moving items into the
 * buffer with ItemTransfer::toLineLayout, to check what reading produces once it is used.
 */
#include "app/ItemTransfer.h"
#include "app/ItemType.h"
#include "app/ProgramState.h"
#include "formats/ConfigFileReader.h"
#include "formats/Cp1252.h"
#include "support/TestContext.h"

#include <QTest>

using Mode = ConfigFileReader::Mode;
using Result = ConfigFileReader::Result;
// These declarations let QTest columns and QFETCH carry Mode, SettingForm and MessageAnswer
// values; without them the addColumn and QFETCH calls below on these types would not compile.
Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(SettingForm)
Q_DECLARE_METATYPE(MessageAnswer)

class TestConfigReader : public QObject
{
    Q_OBJECT

private:
    // One temporary directory lives as long as the test object and is removed with it, so every
    // file a test writes lands inside it.
    QTemporaryDir m_dir;
    // Only joins the name to the temporary directory; the file need not exist, which the
    // missing-file tests depend on.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Reads a file as a Quake configuration file with no box expected.
    static void readQuietly(const QString &file, Result &result)
    {
        // No answers are queued, so any box the reader raised would show up in asked() and fail
        // the check below. The result comes back through a reference because QVERIFY and QCOMPARE
        // return from the enclosing function on failure, which needs a void function.
        ScriptedUserInteraction interaction;
        result = ConfigFileReader::read(interaction, file, Mode::QuakeConfig);
        QVERIFY(result.isComplete());
        QCOMPARE(interaction.asked().size(), 0);
    }

    // Unlike readQuietly this checks nothing, and it reads with the context's interaction, so
    // answers queued on t before the call are the ones the boxes get.
    static Result read(TestContext &t, const QString &file, Mode mode)
    {
        return ConfigFileReader::read(t.interaction, file, mode);
    }

private Q_SLOTS:
    // QTest runs each private slot as a test; a slot whose name ends in _data supplies the rows
    // for the slot of the same name, which runs once per row.
    void results_data();
    void results();
    void lineRules_data();
    void lineRules();
    void severalCommandsOnALine_data();
    void severalCommandsOnALine();
    void settingForms_data();
    void settingForms();
    void lineEnds_data();
    void lineEnds();
    void codePageBytes();
    void emptyFile();
    void missingFile_data();
    void missingFile();
    void itemWithoutSecondWord_data();
    void itemWithoutSecondWord();
    void setupHeader_data();
    void setupHeader();
    void folderCountWrong_data();
    void folderCountWrong();
    void fileThatCannotBeOpened_data();
    void fileThatCannotBeOpened();
    void versionNotANumber_data();
    void versionNotANumber();
    void notASetupFile_data();
    void notASetupFile();
    void tooManyLines_data();
    void tooManyLines();
    void lineTooLong();
};

// What the reader gives for a setup file and for a plain file, read whole or given up with Abort.
void TestConfigReader::results_data()
{
    // Every row below must give its values in exactly this column order and with these types, or
    // QTest stops the test at the mismatch.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<bool>("aborted");
    QTest::addColumn<bool>("notSetupFile");
    QTest::addColumn<bool>("hasHeader");
    QTest::addColumn<int>("versionNumber");       // -1: not read
    QTest::addColumn<QStringList>("gameFolders"); // "?": not read
    QTest::addColumn<QStringList>("configFolders");
    QTest::addColumn<QStringList>("items"); // "type|item|configuration" per line read, "-" for none

    // The header holds the magic word, version 2, three game folders, a count of 2 and then two
    // configuration folders, each field ended by ";".
    const QByteArray header = "//Kelvantrix;2;/q1;/q2;/q3;2;baseq3;osp;\r\n";
    // Five lines: a binding with a quoted value, a blank line, a comment, a binding with no second
    // word and a seta setting.
    const QByteArray body = "bind ESCAPE \"say HI\"\r\n\r\n// my binds\r\nbind x\r\nseta name me\r\n";
    const QStringList games{"/q1", "/q2", "/q3"};
    const QStringList folders{"baseq3", "osp"};
    const QString binding = QStringLiteral("Key binding|ESCAPE|say HI");
    const QString comment = QStringLiteral("Comment||my binds");
    const QString shortBind = QStringLiteral("Key binding||bind x");
    const QString setting = QStringLiteral("Quake setting|name|me");
    // The "bind x" line raises a box (see itemWithoutSecondWord), so every row that reaches it
    // queues one answer; Ignore keeps the line and reading goes on, Abort ends it there.
    const QList<MessageAnswer> ignore{MessageAnswer::Ignore};
    const QList<MessageAnswer> abort{MessageAnswer::Abort};
    const QList<MessageAnswer> ok{MessageAnswer::Ok};

    // Six entries: a hole for the header line, the binding, a hole for the blank line, the
    // comment, the short binding with its whole line as value and no name, and the setting.
    QTest::newRow("setup, whole") << header + body << Mode::SetupFile << ignore << false << false << true << 2
                                  << games << folders
                                  << QStringList{"-", binding, "-", comment, shortBind, setting};
    // Abort at the line "bind x": the lines before it are read, and so is the type of that one.
    QTest::newRow("setup, abort at an item")
        << header + body << Mode::SetupFile << abort << true << false << true << 2 << games << folders
        << QStringList{"-", binding, "-", comment, "Key binding||"};
    // Abort at the first game folder, which lacks its closing ";": the version is read, nothing after it.
    QTest::newRow("setup, abort in the header")
        << QByteArray("//Kelvantrix;1;/q1") + "\r\n" + body << Mode::SetupFile << abort << true << false
        << true << 1 << QStringList{"?", "?", "?"} << QStringList{} << QStringList{};
    // The version "x" is no number: the one Ignore answers that box, the game stays unset (-1 in
    // the row), the game folders are still read and a count of 0 gives no configuration folders.
    QTest::newRow("setup, version skipped")
        << QByteArray("//Kelvantrix;x;/q1;/q2;/q3;0;\r\nbind a b\r\n") << Mode::SetupFile << ignore << false
        << false << true << -1 << games << QStringList{} << QStringList{"-", "Key binding|a|b"};
    // Without the magic first line the reader shows one box, answered Ok, and stops at once: no
    // header and no items.
    QTest::newRow("not a setup file") << body << Mode::SetupFile << ok << false << true << false << -1
                                      << QStringList{} << QStringList{} << QStringList{};
    // A plain file has no header line, so the body's first line is item 0 and there is no leading
    // hole.
    QTest::newRow("plain, whole") << body << Mode::QuakeConfig << ignore << false << false << false << -1
                                  << QStringList{} << QStringList{}
                                  << QStringList{binding, "-", comment, shortBind, setting};
    // A setup file read as a plain file: its header line gives no item.
    QTest::newRow("plain, setup file")
        << header + body << Mode::QuakeConfig << ignore << false << false << false << -1 << QStringList{}
        << QStringList{} << QStringList{"-", binding, "-", comment, shortBind, setting};
    // The same abort at "bind x" without a header: four entries, the last being the binding type
    // with no name and no value.
    QTest::newRow("plain, abort at an item")
        << body << Mode::QuakeConfig << abort << true << false << false << -1 << QStringList{}
        << QStringList{} << QStringList{binding, "-", comment, "Key binding||"};
    // An empty byte array makes results() read a file that does not exist; one Abort answers the
    // file-not-found box and nothing is read.
    QTest::newRow("plain, abort at the open")
        << QByteArray() << Mode::QuakeConfig << abort << true << false << false << -1 << QStringList{}
        << QStringList{} << QStringList{};
}

void TestConfigReader::results()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Mode, mode);
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(bool, aborted);
    QFETCH(bool, notSetupFile);
    QFETCH(bool, hasHeader);
    QFETCH(int, versionNumber);
    // The row's expected game; an unread version is written as -1 here, and the check below maps a
    // missing header game through the same call, so both sides agree when nothing was read.
    const Game game = gameFromStoredNumber(versionNumber);
    QFETCH(QStringList, gameFolders);
    QFETCH(QStringList, configFolders);
    QFETCH(QStringList, items);

    // The last row reads a file that is not there.
    const QString file = path(bytes.isEmpty() ? QStringLiteral("missing.kx") : QStringLiteral("results.kx"));
    // Writing only when there are bytes keeps missing.kx absent for the last row.
    if (!bytes.isEmpty())
        writeBytes(file, bytes);
    TestContext t;
    // Answers are queued in order; each box the reader raises takes the next one.
    for (MessageAnswer a : answers)
        t.interaction.answer(a);
    const Result result = read(t, file, mode);

    // No answer is left over and no box came without an answer, so the row's answer list must
    // match the boxes exactly in number.
    QCOMPARE(t.interaction.pendingAnswers(), 0);
    QCOMPARE(t.interaction.unexpected(), 0);
    QCOMPARE(result.aborted, aborted);
    QCOMPARE(result.notSetupFile, notSetupFile);
    // isComplete is expected to hold exactly when the read neither aborted nor found a non-setup
    // file.
    QCOMPARE(result.isComplete(), !aborted && !notSetupFile);
    QCOMPARE(result.header.has_value(), hasHeader);
    if (hasHeader) {
        QCOMPARE(result.header->game.value_or(gameFromStoredNumber(-1)), game);
        QStringList games;
        // A game folder the reader never reached is held as an empty optional and shown as "?" to
        // match the row.
        for (const std::optional<QString> &folder : result.header->gameFolders)
            games.append(folder.value_or(QStringLiteral("?")));
        QCOMPARE(games, gameFolders);
        QCOMPARE(result.header->configFolders, configFolders);
    }
    QStringList lines;
    // Each item becomes "type|name|value", or "-" for an empty item, the hole a line leaves when
    // it gives nothing.
    for (const ConfigItem &item : result.itemsByLine) {
        lines.append(item.isEmpty() ? QStringLiteral("-")
                                    : itemTypeName(item.type) + u'|' + item.name + u'|' + item.value);
    }
    QCOMPARE(lines, items);
    // Reading changes nothing in the program: the command applies the result.
    QVERIFY(t.context.buffer.isClear());
    QCOMPARE(t.items.rowCount(), 0);
    QCOMPARE(t.configFolders.count(), 0);
    // The game must still equal the default of a fresh ProgramState, even for rows whose header
    // holds a version.
    QCOMPARE(t.context.state.game, ProgramState().game);
}

void TestConfigReader::lineRules_data()
{
    // Each row is one line; lineRules writes it followed by a second, fixed line and checks both.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("type"); // empty: the line gives no item
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("configuration");

    const QString kb = QStringLiteral("Key binding");
    const QString qs = QStringLiteral("Quake setting");
    const QString ca = QStringLiteral("Command alias");
    const QString co = QStringLiteral("Comment");
    // The comment rows expect an empty name; a null QString compares equal to an empty one.
    const QString none; // a comment's item is never assigned

    QTest::newRow("bind") << QByteArray("bind MOUSE1 +attack") << kb << "MOUSE1"
                          << "+attack";
    QTest::newRow("BIND quoted") << QByteArray("BIND x \"say hi\"") << kb << "x"
                                 << "say hi";
    QTest::newRow("bind wide gaps") << QByteArray("bind  x   say") << kb << "x"
                                    << "say";
    QTest::newRow("bind quoted key") << QByteArray("bind \"TAB\" \"+showscores\"") << kb << "TAB"
                                     << "+showscores";
    QTest::newRow("bind several words") << QByteArray("bind ENTER \"say gg; wait; kill\"") << kb << "ENTER"
                                        << "say gg; wait; kill";
    // Empty quotes give an empty value, not a missing one.
    QTest::newRow("bind empty quotes") << QByteArray("bind F9 \"\"") << kb << "F9"
                                       << "";
    QTest::newRow("seta") << QByteArray("seta sensitivity 5") << qs << "sensitivity"
                          << "5";
    QTest::newRow("seta quoted") << QByteArray("seta cl_run \"1\"") << qs << "cl_run"
                                 << "1";
    // A quote that is never closed runs to the line end, here giving an empty value.
    QTest::newRow("set lone quote") << QByteArray("set adr0 \"") << qs << "adr0"
                                    << "";
    // "setup" is read like set: x is the name and y the value, unlike setinfo further down, which
    // keeps its own word as the name.
    QTest::newRow("setup counts as set") << QByteArray("setup x y") << qs << "x"
                                         << "y";
    // A line that starts with no keyword is a setting whose first word is its name and whose rest
    // is its value.
    QTest::newRow("bare setting") << QByteArray("sensitivity 5") << qs << "sensitivity"
                                  << "5";
    QTest::newRow("bare quoted value") << QByteArray("name \"Player One\"") << qs << "name"
                                       << "Player One";
    // A lone word becomes the value with an empty name; with a gap after it, as in "trailing
    // space", it becomes the name with an empty value.
    QTest::newRow("one word") << QByteArray("unbindall") << qs << ""
                              << "unbindall";
    QTest::newRow("plus command") << QByteArray("+mlook") << qs << ""
                                  << "+mlook";
    QTest::newRow("trailing space") << QByteArray("vid_restart ") << qs << "vid_restart"
                                    << "";
    QTest::newRow("alias") << QByteArray("alias +zoom \"fov 30; sensitivity 2\"") << ca << "+zoom"
                           << "fov 30; sensitivity 2";
    QTest::newRow("alias chain") << QByteArray("alias cycle \"say one;alias cycle say two\"") << ca << "cycle"
                                 << "say one;alias cycle say two";
    // The comment's value is the text after "//" and the one space that follows; a single slash
    // keeps the whole line, and "//" alone gives an empty value.
    QTest::newRow("comment") << QByteArray("// hello world") << co << none << "hello world";
    QTest::newRow("engine header") << QByteArray("// generated by quake, do not modify") << co << none
                                   << "generated by quake, do not modify";
    QTest::newRow("one slash") << QByteArray("/x") << co << none << "/x";
    QTest::newRow("two slashes") << QByteArray("//") << co << none << "";
    // Lines of only gaps, or nothing, give no item: an empty type, name and value.
    QTest::newRow("spaces") << QByteArray("    ") << QString() << none << "";
    QTest::newRow("empty") << QByteArray("") << QString() << none << "";
    // Tabs are word gaps like spaces, so a line of tabs and spaces is blank.
    QTest::newRow("tab") << QByteArray("\t") << QString() << none << "";
    QTest::newRow("tabs and spaces") << QByteArray(" \t \t") << QString() << none << "";
    QTest::newRow("tab-aligned binding") << QByteArray("bind END\t\t\t\"centerview\"") << kb << "END"
                                         << "centerview";
    QTest::newRow("tab-aligned setting") << QByteArray("seta cg_fov\t\t\"110\"\t") << qs << "cg_fov"
                                         << "110";
    QTest::newRow("tab after a bare name") << QByteArray("cl_run\t1") << qs << "cl_run"
                                           << "1";
    // A trailing comment stays a note after the closed value.
    QTest::newRow("note after a quoted value")
        << QByteArray("bind \"y\" \"messagemode2\" // team") << kb << "y"
        << "messagemode2\" // team";
    // After a bare value the reader puts in a quote before the gaps and the note, so "4   //
    // 0:FFA" becomes "4\"   // 0:FFA", the same shape a quoted value with a note has.
    QTest::newRow("note after a bare value")
        << QByteArray("seta g_gametype 4   // 0:FFA") << qs << "g_gametype"
        << "4\"   // 0:FFA";
    QTest::newRow("note right after the quote") << QByteArray("bind 9 \"use Railgun\"// rail") << kb << "9"
                                                << "use Railgun\"// rail";
    QTest::newRow("note after a bare setting") << QByteArray("cl_run 1 // always") << qs << "cl_run"
                                               << "1\" // always";
    // Inside quotes, or inside a word, "//" starts no note and stays in the value.
    QTest::newRow("slashes inside quotes") << QByteArray("bind x \"say http://a // b\"") << kb << "x"
                                           << "say http://a // b";
    QTest::newRow("slashes inside a word") << QByteArray("connect http://host") << qs << "connect"
                                           << "http://host";
    // Commands that merely begin like a keyword are commands.
    QTest::newRow("bindlist is a command") << QByteArray("bindlist") << qs << ""
                                           << "bindlist";
    QTest::newRow("setinfo is a command") << QByteArray("setinfo b_switch 8") << qs << "setinfo"
                                          << "b_switch 8";
    // In a plain file a real setup header line is skipped and leaves a hole.
    QTest::newRow("magic word") << QByteArray("//Kelvantrix;1;a;b;c;0;") << QString() << none << "";
    // Only a real setup header is skipped: a comment or a value that mentions the program is kept.
    QTest::newRow("magic word in a value") << QByteArray("say \"//Kelvantrix rocks\"") << qs << "say"
                                           << "//Kelvantrix rocks";
    QTest::newRow("comment on the program")
        << QByteArray("//Kelvantrix rocks") << co << none << "Kelvantrix rocks";
    // The magic word is compared with its case, so a lower-case one is only a comment.
    QTest::newRow("magic word needs case") << QByteArray("//kelvantrix") << co << none << "kelvantrix";
    // Bytes above 127 are decoded by code page 1252: 0xE9 gives é and 0x80 gives €.
    QTest::newRow("code page") << QByteArray("say \"caf\xe9 \x80 5\"") << qs << "say"
                               << QString::fromUtf8("café € 5");
    // The games skip gaps before a command: an indented line is the line it is.
    QTest::newRow("indented comment")
        << QByteArray("\t//~~~ Say-Binds ~~~//") << co << none << "~~~ Say-Binds ~~~//";
    // A commented-out binding after gaps is a comment whose value is the binding's text.
    QTest::newRow("indented commented binding")
        << QByteArray("    //bind 0 \"use bfg10k\"") << co << none << "bind 0 \"use bfg10k\"";
    QTest::newRow("indented binding") << QByteArray("\tbind F5 \"say gg\"") << kb << "F5"
                                      << "say gg";
    QTest::newRow("indented setting") << QByteArray("  r_mode -1") << qs << "r_mode"
                                      << "-1";
    QTest::newRow("indented one word") << QByteArray("\t+mlook") << qs << ""
                                       << "+mlook";
    // A ";" that only gaps or a note follow ends the command: no part of the value.
    QTest::newRow("; after a quoted value") << QByteArray("seta color \"2\";") << qs << "color"
                                            << "2";
    QTest::newRow("; after a command") << QByteArray("echo \"^7Defrag loaded\";") << qs << "echo"
                                       << "^7Defrag loaded";
    QTest::newRow("; after a bare word") << QByteArray("play sound/misc/nightmare;") << qs << "play"
                                         << "sound/misc/nightmare";
    QTest::newRow("; and gaps") << QByteArray("bind a \"+moveleft\" ; \t") << kb << "a"
                                << "+moveleft";
    QTest::newRow("two ;") << QByteArray("fov 100;;") << qs << "fov"
                           << "100";
    // Here the ";" is dropped but the note after it is kept in the value, after the closing quote,
    // as in the rows without a ";".
    QTest::newRow("; before a note") << QByteArray("seta cg_fov \"120\";   // wide") << qs << "cg_fov"
                                     << "120\"   // wide";
    QTest::newRow("; inside quotes stays") << QByteArray("bind x \"say hi;\"") << kb << "x"
                                           << "say hi;";
    QTest::newRow("; in a note stays") << QByteArray("// see you;") << co << none << "see you;";
    // A ";" alone leaves only an empty command, so the line gives no item.
    QTest::newRow("; alone") << QByteArray(";") << QString() << none << "";
    // Quake II's set takes a flag after the value: it stays a word of its own after the value.
    QTest::newRow("set with a flag") << QByteArray("set dmflags 16 s") << qs << "dmflags"
                                     << "16 s";
    // The flag stays in the value, and the quote is put in after the flag, before the note:
    // "Player u\" // me".
    QTest::newRow("set with a flag and a note") << QByteArray("set cl_name Player u // me") << qs << "cl_name"
                                                << "Player u\" // me";
    QTest::newRow("quoted value and flag") << QByteArray("set hostname \"my server\" s") << qs << "hostname"
                                           << "my server\" s";
    QTest::newRow("two words, no flag") << QByteArray("set nextmap vstr d2") << qs << "nextmap"
                                        << "vstr d2";
    // Without a set keyword the words after the name are all the value; no flag is split off.
    QTest::newRow("bare setting, no flags") << QByteArray("skill 2 s") << qs << "skill"
                                            << "2 s";
    // A command without arguments keeps its note.
    QTest::newRow("note after a bare command")
        << QByteArray("cvar_restart // reset variables") << qs << "cvar_restart"
        << "\"\"// reset variables";
}

void TestConfigReader::settingForms_data()
{
    // Each row is one line that gives one item, and the form that item is expected to keep.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<SettingForm>("form");

    // A setting keeps its command, and its value quoted or its words apart, as the line had them.
    QTest::newRow("set") << QByteArray("set nick \"{Doom}\"") << SettingForm::Set;
    // Quoted values use the form without the second argument; "seta, unquoted" passes true for a
    // value left unquoted.
    QTest::newRow("seta") << QByteArray("seta sensitivity \"5\"") << SettingForm::of(SettingCommand::Seta);
    QTest::newRow("seta, unquoted") << QByteArray("seta sensitivity 5")
                                    << SettingForm::of(SettingCommand::Seta, true);
    QTest::newRow("sets") << QByteArray("sets location 0") << SettingForm::of(SettingCommand::Sets, true);
    QTest::newRow("setu") << QByteArray("SETU handicap \"100\"") << SettingForm::of(SettingCommand::Setu);
    QTest::newRow("set, words apart")
        << QByteArray("set x a b c") << SettingForm::of(SettingCommand::Set, true);
    // One unquoted word among the value's words is enough for the words-apart form, even when a
    // quoted word and a note follow.
    QTest::newRow("seta, words and a quoted word")
        << QByteArray("seta cl_demoPlayer 1            \"1\"         // demos")
        << SettingForm::of(SettingCommand::Seta, true);
    // A flag after the quoted value does not make the form unquoted.
    QTest::newRow("Quake II flag") << QByteArray("set hostname \"arena\" s") << SettingForm::Set;
    QTest::newRow("set, tab-aligned") << QByteArray("set\tname\t\t\"Grunt\"") << SettingForm::Set;
    QTest::newRow("word beginning with set")
        << QByteArray("setup x y") << SettingForm::of(SettingCommand::Set, true);
    // Bare settings have two forms: Bare when the value is unquoted, even with several words, and
    // BareQuoted when it is quoted.
    QTest::newRow("bare") << QByteArray("sensitivity 5") << SettingForm::Bare;
    QTest::newRow("bare, words apart") << QByteArray("floodprot 4 4 10") << SettingForm::Bare;
    QTest::newRow("bare, quoted") << QByteArray("name \"Player One\"") << SettingForm::BareQuoted;
    QTest::newRow("bare, quoted after gaps") << QByteArray("name\t\t\"Player\"") << SettingForm::BareQuoted;
    QTest::newRow("mod command") << QByteArray("pb_sv_autoUpdBan 1") << SettingForm::Bare;
    QTest::newRow("command and note") << QByteArray("cvar_trim // unused") << SettingForm::Bare;
    QTest::newRow("indented") << QByteArray("\tr_mode -1") << SettingForm::Bare;
    QTest::newRow("; after the quote") << QByteArray("echo \"hi\";") << SettingForm::BareQuoted;
    // Other types have no form.
    QTest::newRow("binding") << QByteArray("bind x y") << SettingForm::Game;
    QTest::newRow("alias") << QByteArray("alias x y") << SettingForm::Game;
}

void TestConfigReader::settingForms()
{
    QFETCH(QByteArray, line);
    QFETCH(SettingForm, form);

    const QString file = path(QStringLiteral("form.cfg"));
    writeBytes(file, line + "\r\n");
    Result result;
    readQuietly(file, result);
    // Only one line is written, so exactly one item is expected, and its form is compared.
    QCOMPARE(result.itemsByLine.size(), 1);
    QCOMPARE(result.itemsByLine[0].form, form);
}

void TestConfigReader::lineRules()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, type);
    QFETCH(QString, item);
    QFETCH(QString, configuration);

    const QString file = path(QStringLiteral("line.cfg"));
    // The fixed "bind z zz" line after the tested one shows that whatever the first line held,
    // such as an open quote, does not spill into the next.
    writeBytes(file, line + "\r\nbind z zz\r\n");
    Result result;
    readQuietly(file, result);

    // One item per line: the tested line, hole or not, and the fixed binding.
    QCOMPARE(result.itemsByLine.size(), 2);
    const ConfigItem &entry = result.itemsByLine[0];
    QCOMPARE(itemTypeName(entry.type), type);
    QCOMPARE(entry.name, item);
    QCOMPARE(entry.value, configuration);
    // The next line is read as its own item, whatever this one was.
    QCOMPARE(result.itemsByLine[1],
             (ConfigItem{ItemType::KeyBinding, QStringLiteral("z"), QStringLiteral("zz")}));
}

void TestConfigReader::severalCommandsOnALine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("items"); // type|item|configuration, in order

    // A ";" outside quotes and notes splits the line into commands, each read as its own item with
    // the same rules as a whole line.
    QTest::newRow("two settings") << QByteArray("cl_bob 0; cl_rollangle 0")
                                  << QStringList{"Quake setting|cl_bob|0", "Quake setting|cl_rollangle|0"};
    QTest::newRow("no gap after ;") << QByteArray("name player;color 4")
                                    << QStringList{"Quake setting|name|player", "Quake setting|color|4"};
    // The note belongs to the last command, so it is kept in the value of the second setting,
    // after an added quote.
    QTest::newRow("seta, the note stays with the last")
        << QByteArray("seta cg_fov 110; seta cg_zoomfov 22.5 // two")
        << QStringList{"Quake setting|cg_fov|110", "Quake setting|cg_zoomfov|22.5\" // two"};
    // After the ";" "wait" is a lone word, so it is a setting with an empty name and "wait" as its
    // value.
    QTest::newRow("binding, then a command") << QByteArray("bind x \"+attack\"; wait")
                                             << QStringList{"Key binding|x|+attack", "Quake setting||wait"};
    QTest::newRow("bare bound command")
        << QByteArray("bind x +attack; wait") << QStringList{"Key binding|x|+attack", "Quake setting||wait"};
    QTest::newRow("alias and its use")
        << QByteArray("alias zoom \"fov 30; sensitivity 2\"; bind z zoom")
        << QStringList{"Command alias|zoom|fov 30; sensitivity 2", "Key binding|z|zoom"};
    // Empty commands between ";" give no item, and the gaps around each command are dropped.
    QTest::newRow("empty commands give nothing")
        << QByteArray(";; unbindall ;  ; exec my.cfg;")
        << QStringList{"Quake setting||unbindall", "Quake setting|exec|my.cfg"};
    QTest::newRow("; inside quotes ends nothing")
        << QByteArray("bind k \"say gg; kill\"") << QStringList{"Key binding|k|say gg; kill"};
    QTest::newRow("; in a note ends nothing")
        << QByteArray("cl_run 1 // fast; always") << QStringList{"Quake setting|cl_run|1\" // fast; always"};
    // A ";" and then only a note leave the note, read as a comment.
    QTest::newRow("; then only a note")
        << QByteArray("; // just a note") << QStringList{"Comment||just a note"};
    QTest::newRow("a comment holds no commands")
        << QByteArray("// cl_bob 0; cl_rollangle 0") << QStringList{"Comment||cl_bob 0; cl_rollangle 0"};
    QTest::newRow("quotes open and close between commands")
        << QByteArray("echo \"a;b\";say \"c;d\" ; wait")
        << QStringList{"Quake setting|echo|a;b", "Quake setting|say|c;d", "Quake setting||wait"};
    // With the quote left open, no ";" after it splits anything, so the line is one binding.
    QTest::newRow("a quote left open runs to the end")
        << QByteArray("bind k \"say a; kill") << QStringList{"Key binding|k|say a; kill"};
    QTest::newRow("long commands")
        << QByteArray("bind mouse1 \"weapon 5; wait; +attack; wait; -attack\"; bind mouse2 \"+zoom; wait\"")
        << QStringList{"Key binding|mouse1|weapon 5; wait; +attack; wait; -attack",
                       "Key binding|mouse2|+zoom; wait"};
    // A ";" right after bind ends the command there, as in every game: bind alone binds no key, and
    // what follows is a command of its own.
    QTest::newRow("bind ;") << QByteArray("bind ; \t\t\"\"")
                            << QStringList{"Key binding||", "Quake setting||"};
    QTest::newRow("bind ; and a command")
        << QByteArray("BIND ; echo bound") << QStringList{"Key binding||", "Quake setting|echo|bound"};
    // Explicit lengths keep the NUL byte inside the array, where a plain literal would end at it;
    // the reader ends the line at the NUL, so "c 3" gives nothing while the next line is still
    // read.
    QTest::newRow("NUL ends the line") << QByteArray("a 1; b 2", 8) + QByteArray("\0; c 3", 6)
                                       << QStringList{"Quake setting|a|1", "Quake setting|b|2"};
}

// The game runs each command of a line on its own: each is an item, in order, and the next line follows.
// A setup file holds one item per line, whatever its text.
void TestConfigReader::severalCommandsOnALine()
{
    // The line is read twice: as a plain file, where it splits into commands, and as a setup file,
    // where it does not.
    QFETCH(QByteArray, line);
    QFETCH(QStringList, items);

    const QString file = path(QStringLiteral("commands.cfg"));
    writeBytes(file, line + "\r\nbind z zz\r\n");
    Result result;
    readQuietly(file, result);
    QStringList found;
    // Holes are left out, so only the commands' items are compared, followed by the fixed line's
    // binding.
    for (const ConfigItem &item : result.itemsByLine) {
        if (!item.isEmpty())
            found.append(itemTypeName(item.type) + u'|' + item.name + u'|' + item.value);
    }
    QCOMPARE(found, items + QStringList{QStringLiteral("Key binding|z|zz")});

    const QString setup = path(QStringLiteral("commands.kx"));
    // The header has empty game folders and no configuration folders; in setup mode the line is
    // one item whatever it holds, so the header's hole and that item make two.
    writeBytes(setup, "//Kelvantrix;2;;;;0;\r\n" + line + "\r\n");
    TestContext t;
    const Result setupResult = read(t, setup, Mode::SetupFile);
    QVERIFY(setupResult.isComplete());
    QCOMPARE(setupResult.itemsByLine.size(), 2);
}

void TestConfigReader::lineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("configurations"); // one per line; "-" for a hole

    // CR LF, LF and a lone CR each end a line, and a last line without an end is still read.
    QTest::newRow("CR LF") << QByteArray("a 1\r\nb 2\r\n") << QStringList{"1", "2"};
    QTest::newRow("LF") << QByteArray("a 1\nb 2\n") << QStringList{"1", "2"};
    QTest::newRow("lone CR") << QByteArray("a 1\rb 2\r") << QStringList{"1", "2"};
    QTest::newRow("no end on last") << QByteArray("a 1\r\nb 2") << QStringList{"1", "2"};
    QTest::newRow("mixed") << QByteArray("a 1\nb 2\r\nc 3\rd 4") << QStringList{"1", "2", "3", "4"};
    // A CR then CR LF is two ends, so a hole comes between the two items; LF then CR is likewise
    // two ends.
    QTest::newRow("CR then CR LF") << QByteArray("a 1\r\r\nb 2") << QStringList{"1", "-", "2"};
    QTest::newRow("LF CR is two ends") << QByteArray("a 1\n\rb 2") << QStringList{"1", "-", "2"};
    // Two CR LF pairs give two blank lines; no extra line is made after the last end.
    QTest::newRow("blank lines") << QByteArray("\r\n\r\n") << QStringList{"-", "-"};
}

void TestConfigReader::lineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, configurations);

    const QString file = path(QStringLiteral("ends.cfg"));
    writeBytes(file, bytes);
    Result result;
    readQuietly(file, result);

    // The item count must equal the number of lines, so an end at the file's end adds no item.
    QCOMPARE(result.itemsByLine.size(), configurations.size());
    for (int i = 0; i < configurations.size(); ++i) {
        const ConfigItem &entry = result.itemsByLine[i];
        if (configurations[i] == QLatin1String("-"))
            QVERIFY2(entry.isEmpty(), qPrintable(QString::number(i)));
        else
            QCOMPARE(entry.value, configurations[i]);
    }
}

void TestConfigReader::codePageBytes()
{
    // Every byte but the line ends comes through as the character of its code page.
    QByteArray bytes("//");
    // Every byte from 1 to 255 but CR and LF follows "//", which is 253 bytes; NUL is left out
    // because it would end the line.
    for (int b = 1; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            bytes.append(char(b));
    }
    const QString file = path(QStringLiteral("bytes.cfg"));
    writeBytes(file, bytes);
    Result result;
    readQuietly(file, result);
    const QString text = result.itemsByLine.value(0).value;
    // The comment's value is everything after "//": the first byte is 1, not a space, so none is
    // dropped and all 253 remain.
    QCOMPARE(text.size(), 253);
    QCOMPARE(text, Cp1252::decode(bytes.mid(2)));
    // Byte b sits at b - 3 once b is past CR: bytes 1 to 9 take 0 to 8, 11 and 12 take 9 and 10,
    // 14 takes 11, so 0x80 is at 125.
    QCOMPARE(text.at(0x80 - 3), QChar(0x20AC)); // the euro sign
    QCOMPARE(text.at(0x81 - 3), QChar(0x81));   // undefined: kept as its own number
    QCOMPARE(text.at(0xE9 - 3), QChar(0xE9));
}

void TestConfigReader::emptyFile()
{
    const QString file = path(QStringLiteral("empty.cfg"));
    // An empty file is read twice, as a plain file and as a setup file.
    writeBytes(file, QByteArray());
    {
        Result result;
        readQuietly(file, result);
        // As a plain file it gives no items and no box.
        QCOMPARE(result.itemsByLine.size(), 0);
    }
    {
        TestContext t;
        t.interaction.answer(MessageAnswer::Ok);
        const Result result = read(t, file, Mode::SetupFile);
        // As a setup file it lacks the magic first line: one box, answered Ok, and neither items
        // nor an abort.
        QVERIFY(result.notSetupFile);
        QVERIFY(!result.aborted);
        QCOMPARE(t.interaction.messages().size(), 1);
        QCOMPARE(t.interaction.messages().front().title, QStringLiteral("Not a Kelvantrix file!"));
        QCOMPARE(result.itemsByLine.size(), 0);
    }
}

void TestConfigReader::missingFile_data()
{
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<int>("boxes");

    // Abort answers the first box; Retry opens the file again, fails again and shows a second,
    // identical box before the Abort.
    QTest::newRow("abort") << QList<MessageAnswer>{MessageAnswer::Abort} << 1;
    QTest::newRow("retry then abort")
        << QList<MessageAnswer>{MessageAnswer::Retry, MessageAnswer::Abort} << 2;
}

void TestConfigReader::missingFile()
{
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(int, boxes);

    TestContext t;
    for (MessageAnswer a : answers)
        t.interaction.answer(a);
    const QString file = path(QStringLiteral("missing.cfg"));
    const Result result = read(t, file, Mode::QuakeConfig);

    // Either way the read ends aborted with no items.
    QVERIFY(result.aborted);
    QCOMPARE(result.itemsByLine.size(), 0);
    QCOMPARE(t.interaction.unexpected(), 0);
    const auto messages = t.interaction.messages();
    QCOMPARE(messages.size(), boxes);
    for (const auto &box : messages) {
        QCOMPARE(box.title, QStringLiteral("Error parsing data!"));
        // The text must match exactly, with the file's path and error number 53.
        QCOMPARE(box.text, QStringLiteral("The following error occured while parsing the data from file ") +
                               file +
                               QStringLiteral(":\r\n\r\nKelvantrix caused error number 53: File not found"));
        QCOMPARE(box.icon, MessageIcon::Error);
        QCOMPARE(box.buttons, MessageButtons::AbortRetryIgnore);
    }
}

void TestConfigReader::itemWithoutSecondWord_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("configuration");

    // A binding or alias without its second word raises a box; once kept, the whole line is its
    // value and its name stays empty.
    QTest::newRow("bind x") << QByteArray("bind x") << "Key binding"
                            << "bind x";
    QTest::newRow("alias alone") << QByteArray("alias") << "Command alias"
                                 << "alias";
    // "bindings" is also read as a binding needing a second word, unlike "bindlist" in
    // lineRules_data, which is a plain command.
    QTest::newRow("bindings") << QByteArray("bindings") << "Key binding"
                              << "bindings";
}

void TestConfigReader::itemWithoutSecondWord()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, type);
    QFETCH(QString, configuration);

    const QString file = path(QStringLiteral("short.cfg"));
    // A plain setting comes first, so the short line is item 1 and the abort case can show that
    // the earlier item is kept.
    writeBytes(file, "sensitivity 3\r\n" + line + "\r\n");

    // Retry fails again; Ignore keeps the item and goes on.
    TestContext t;
    // Retry reads the same line and fails again, giving a second box, which Ignore answers.
    t.interaction.answer(MessageAnswer::Retry);
    t.interaction.answer(MessageAnswer::Ignore);
    const Result result = read(t, file, Mode::QuakeConfig);
    QVERIFY(result.isComplete());
    QCOMPARE(t.interaction.messages().size(), 2);
    // The first box's text ends with error number 5 for the short line.
    QVERIFY(t.interaction.messages()[0].text.endsWith(
        QStringLiteral("Kelvantrix caused error number 5: Invalid procedure call or argument")));
    QCOMPARE(result.itemsByLine.size(), 2);
    QCOMPARE(itemTypeName(result.itemsByLine[1].type), type);
    QCOMPARE(result.itemsByLine[1].name, QString());
    QCOMPARE(result.itemsByLine[1].value, configuration);

    // Abort ends the read; what was read up to there stays in the result.
    TestContext aborted;
    aborted.interaction.answer(MessageAnswer::Abort);
    const Result abortedResult = read(aborted, file, Mode::QuakeConfig);
    QVERIFY(abortedResult.aborted);
    // Both items are in the aborted result: the setting and the short line with its type.
    QCOMPARE(abortedResult.itemsByLine.size(), 2);
    QCOMPARE(abortedResult.itemsByLine[0].name, QStringLiteral("sensitivity"));
    QCOMPARE(itemTypeName(abortedResult.itemsByLine[1].type), type);
}

void TestConfigReader::setupHeader_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("versionNumber");
    QTest::addColumn<QStringList>("gameFolders");
    QTest::addColumn<QStringList>("folders");

    // Backslashes in the folder paths are kept as they are.
    QTest::newRow("two folders")
        << QByteArray("//Kelvantrix;1;C:\\Games\\Quake;C:\\Games\\Quake2;C:\\Games\\Quake3;2;"
                      "baseq2;ctf;")
        << 1 << QStringList{"C:\\Games\\Quake", "C:\\Games\\Quake2", "C:\\Games\\Quake3"}
        << QStringList{"baseq2", "ctf"};
    QTest::newRow("no folders") << QByteArray("//Kelvantrix;2;/q1;/q2;/q3;0;") << 2
                                << QStringList{"/q1", "/q2", "/q3"} << QStringList{};
    // Empty game folder fields give empty strings, not unset folders.
    QTest::newRow("empty game folders")
        << QByteArray("//Kelvantrix;1;;;;0;") << 1 << QStringList{"", "", ""} << QStringList{};
    QTest::newRow("full path folder") << QByteArray("//Kelvantrix;0;a;b;c;1;/home/me/quake/id1;") << 0
                                      << QStringList{"a", "b", "c"} << QStringList{"/home/me/quake/id1"};
    // Spaces around the numbers are accepted, while a tab before the version is a type mismatch in
    // versionNotANumber_data.
    QTest::newRow("spaces around numbers")
        << QByteArray("//Kelvantrix; 2 ;a;b;c; 1 ;x;") << 2 << QStringList{"a", "b", "c"} << QStringList{"x"};
}

void TestConfigReader::setupHeader()
{
    QFETCH(QByteArray, header);
    QFETCH(int, versionNumber);
    const Game game = gameFromStoredNumber(versionNumber);
    QFETCH(QStringList, gameFolders);
    QFETCH(QStringList, folders);

    const QString file = path(QStringLiteral("setup.kx"));
    // After the header come a binding, a blank line and a comment whose text follows "//" with no
    // space.
    writeBytes(file, header + "\r\nbind ESCAPE \"say HI\"\r\n\r\n//a note\r\n");

    TestContext t;
    const Result result = read(t, file, Mode::SetupFile);
    QVERIFY(result.isComplete());
    QCOMPARE(t.interaction.asked().size(), 0);

    // A complete header: the game is set and all three game folders are read.
    QVERIFY(result.header);
    QCOMPARE(result.header->game, std::optional<Game>(game));
    QStringList games;
    for (const std::optional<QString> &folder : result.header->gameFolders)
        games.append(folder.value_or(QStringLiteral("(unset)")));
    QCOMPARE(games, gameFolders);
    QCOMPARE(result.header->configFolders, folders);
    // The header line gives no item; items follow in file order with their holes.
    QCOMPARE(result.itemsByLine.size(), 4);
    QVERIFY(result.itemsByLine[0].isEmpty());
    QCOMPARE(result.itemsByLine[1].value, QStringLiteral("say HI"));
    QVERIFY(result.itemsByLine[2].isEmpty());
    QCOMPARE(result.itemsByLine[3].value, QStringLiteral("a note"));

    // Applied, the header replaces the folders and sets the version and the game folders.
    ProgramState state;
    // The list holds an entry before apply, so getting exactly the header's folders shows that
    // apply replaces them rather than adding to them.
    MemoryFolderList configFolders;
    configFolders.append(QStringLiteral("left over"));
    SetupHeader::apply(*result.header, state, configFolders);
    QCOMPARE(state.game, game);
    QCOMPARE((QStringList{state.gameFolders[Game::Quake1], state.gameFolders[Game::Quake2],
                          state.gameFolders[Game::Quake3]}),
             gameFolders);
    QCOMPARE(configFolders.entries(), folders);
}

void TestConfigReader::folderCountWrong_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QStringList>("folders");

    // Said once, whatever the count promises; Ignore keeps the folders the line holds.
    QTest::newRow("negative") << QByteArray("//Kelvantrix;1;a;b;c;-3;x;") << MessageAnswer::Ignore << QStringList{};
    QTest::newRow("the largest") << QByteArray("//Kelvantrix;1;a;b;c;32767;baseq2;ctf;") << MessageAnswer::Ignore
                                 << QStringList{"baseq2", "ctf"};
    QTest::newRow("one more than listed") << QByteArray("//Kelvantrix;1;a;b;c;3;baseq2;ctf;")
                                          << MessageAnswer::Ignore << QStringList{"baseq2", "ctf"};
    QTest::newRow("Abort") << QByteArray("//Kelvantrix;1;a;b;c;32767;baseq2;ctf;") << MessageAnswer::Abort
                           << QStringList{};
}

void TestConfigReader::folderCountWrong()
{
    QFETCH(QByteArray, header);
    QFETCH(MessageAnswer, answer);
    QFETCH(QStringList, folders);

    const QString file = path(QStringLiteral("count.kx"));
    writeBytes(file, header + "\r\nbind ESCAPE \"say HI\"\r\n");
    TestContext t;
    t.interaction.answer(answer);
    const Result result = read(t, file, Mode::SetupFile);
    // Exactly one box, ending with error number 1007, whatever the count said.
    QCOMPARE(t.interaction.messages().size(), 1);
    QVERIFY(t.interaction.messages()[0].text.endsWith(
        QStringLiteral("Kelvantrix caused error number 1007: The number of configuration folders does not match "
                       "the folders listed")));
    // Only Abort ends the read; with Ignore reading goes on to the items.
    QCOMPARE(result.aborted, answer == MessageAnswer::Abort);
    QVERIFY(result.header);
    QCOMPARE(result.header->configFolders, folders);
    // With Ignore the header line is hole 0 and the binding is item 1.
    if (answer == MessageAnswer::Ignore) {
        QCOMPARE(result.itemsByLine.size(), 2);
        QCOMPARE(result.itemsByLine[1].value, QStringLiteral("say HI"));
    }
}

void TestConfigReader::fileThatCannotBeOpened_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<Mode>("mode");

    QTest::newRow("no such file, Ignore") << "missing.kx" << MessageAnswer::Ignore << Mode::SetupFile;
    QTest::newRow("no such file, Abort") << "missing.kx" << MessageAnswer::Abort << Mode::SetupFile;
    QTest::newRow("a folder, Ignore") << "x.kx" << MessageAnswer::Ignore << Mode::SetupFile;
    QTest::newRow("a folder, imported") << "x.kx" << MessageAnswer::Ignore << Mode::QuakeConfig;
}

void TestConfigReader::fileThatCannotBeOpened()
{
    QFETCH(QString, name);
    QFETCH(MessageAnswer, answer);
    QFETCH(Mode, mode);

    // A folder named x.kx makes opening that path as a file fail; missing.kx is never made. mkpath
    // also reports success when the folder is already there from an earlier row.
    QVERIFY(QDir().mkpath(path(QStringLiteral("x.kx"))));
    TestContext t;
    t.interaction.answer(answer);
    // One box, and the read ends once it is answered, whatever the answer.
    const Result result = read(t, path(name), mode);
    QCOMPARE(t.interaction.messages().size(), 1);
    QCOMPARE(t.interaction.messages()[0].buttons, MessageButtons::AbortRetryIgnore);
    // Even with Ignore the read ends aborted, with no items and no header.
    QVERIFY(result.aborted);
    QVERIFY(result.itemsByLine.isEmpty());
    QVERIFY(!result.header);
}

void TestConfigReader::versionNotANumber_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("failure");

    // Letters, an empty field and other non-numbers give error 13; values too large give error 6.
    QTest::newRow("letters") << QByteArray("//Kelvantrix;two;q1;q2;q3;0;") << "13: Type mismatch";
    QTest::newRow("empty") << QByteArray("//Kelvantrix;;q1;q2;q3;0;") << "13: Type mismatch";
    QTest::newRow("too big") << QByteArray("//Kelvantrix;40000;q1;q2;q3;0;") << "6: Overflow";
    // The literal is split after \x00 so the next digit is not read into the hex escape; the
    // length 32 keeps the NUL and the 17 bytes after it in the array.
    QTest::newRow("NUL inside") << QByteArray("//Kelvantrix;5\x00"
                                              "99999;q1;q2;q3;0;",
                                              32)
                                << "13: Type mismatch";
    // A tab before the number, a plus sign or a lone minus each count as no number.
    QTest::newRow("tab before") << QByteArray("//Kelvantrix;\t5;q1;q2;q3;0;") << "13: Type mismatch";
    QTest::newRow("plus sign") << QByteArray("//Kelvantrix;+5;q1;q2;q3;0;") << "13: Type mismatch";
    QTest::newRow("minus alone") << QByteArray("//Kelvantrix;-;q1;q2;q3;0;") << "13: Type mismatch";
    // A run of digits too long for any number is Overflow rather than Type mismatch.
    QTest::newRow("long run of digits")
        << QByteArray("//Kelvantrix;12345678901234567890123;q1;q2;q3;0;") << "6: Overflow";
}

void TestConfigReader::versionNotANumber()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, failure);

    const QString file = path(QStringLiteral("bad.kx"));
    // After the header comes a binding, so item 1 shows that reading went on.
    writeBytes(file, header + "\r\nbind a b\r\n");

    // Ignore keeps the former version and goes on with the game folders.
    TestContext t;
    t.interaction.answer(MessageAnswer::Ignore);
    const Result result = read(t, file, Mode::SetupFile);
    QVERIFY(result.isComplete());
    QCOMPARE(t.interaction.messages().size(), 1);
    QVERIFY2(t.interaction.messages()[0].text.endsWith(QStringLiteral("caused error number ") + failure),
             qPrintable(t.interaction.messages()[0].text));
    QVERIFY(result.header);
    // With Ignore the game stays unset while the game folders after the version are still read.
    QVERIFY(!result.header->game);
    QCOMPARE(result.header->gameFolders[Game::Quake1], std::optional<QString>(QStringLiteral("q1")));
    QCOMPARE(result.header->gameFolders[Game::Quake3], std::optional<QString>(QStringLiteral("q3")));
    // value(1) gives a default item when there is none, so a missing item fails the compare and
    // does not index out of range.
    QCOMPARE(result.itemsByLine.value(1).name, QStringLiteral("a"));
    ProgramState state;
    state.game = Game::Quake3;
    MemoryFolderList configFolders;
    // The state's game is set first, so keeping Quake3 shows that apply leaves the game when the
    // header has none, while it still sets the game folders.
    SetupHeader::apply(*result.header, state, configFolders);
    QCOMPARE(state.game, Game::Quake3);
    QCOMPARE(state.gameFolders[Game::Quake1], QStringLiteral("q1"));

    // Abort: the header was found, so the setup is replaced, but no item was read.
    TestContext aborted;
    aborted.interaction.answer(MessageAnswer::Abort);
    const Result abortedResult = read(aborted, file, Mode::SetupFile);
    QVERIFY(abortedResult.aborted);
    QVERIFY(abortedResult.header);
    QCOMPARE(abortedResult.itemsByLine.size(), 0);
}

void TestConfigReader::notASetupFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The magic word counts only on the first line and only with its case, and a cut-short first
    // line does not match.
    QTest::newRow("quake cfg") << QByteArray("bind a b\r\n//Kelvantrix;1;a;b;c;0;\r\n");
    QTest::newRow("lower case magic") << QByteArray("//kelvantrix;1;a;b;c;0;\r\n");
    QTest::newRow("short first line") << QByteArray("//Kelvan\r\n");
}

void TestConfigReader::notASetupFile()
{
    QFETCH(QByteArray, bytes);
    const QString file = path(QStringLiteral("other.cfg"));
    writeBytes(file, bytes);

    TestContext t;
    t.interaction.answer(MessageAnswer::Ok);
    const Result result = read(t, file, Mode::SetupFile);
    QVERIFY(result.notSetupFile);
    QVERIFY(!result.aborted);
    const auto messages = t.interaction.messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].title, QStringLiteral("Not a Kelvantrix file!"));
    // The text must match exactly, including its wording and punctuation.
    QCOMPARE(messages[0].text,
             QStringLiteral(
                 "This is not a valid Kelvantrix file. Please choose a such and try again. If you have tried "
                 "to load an old Quake1/2/3 .cfg, then please in stead choose to import this file."));
    QCOMPARE(messages[0].icon, MessageIcon::Error);
    QCOMPARE(messages[0].buttons, MessageButtons::Ok);
    // Nothing else was read.
    QVERIFY(!result.header);
    QCOMPARE(result.itemsByLine.size(), 0);
}

void TestConfigReader::tooManyLines_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("linesRead");
    QTest::addColumn<bool>("lastOfTwoCommands"); // the last line runs a second command

    // 32768 lines is the most that reads without a box.
    QTest::newRow("exactly full") << 32768 << QList<MessageAnswer>{} << true << 32768 << false;
    // One line over: Abort leaves no items at all, while Ignore keeps the first 32768 and leaves
    // the rest out.
    QTest::newRow("one more, abort") << 32769 << QList<MessageAnswer>{MessageAnswer::Abort} << false << 0
                                     << false;
    QTest::newRow("one more, ignore")
        << 32769 << QList<MessageAnswer>{MessageAnswer::Ignore} << true << 32768 << false;
    // The lines fit, the commands do not: the one item too many is asked about as a line too many.
    QTest::newRow("one command more, abort")
        << 32768 << QList<MessageAnswer>{MessageAnswer::Abort} << false << 32768 << true;
    QTest::newRow("one command more, ignore")
        << 32768 << QList<MessageAnswer>{MessageAnswer::Ignore} << true << 32768 << true;
    // With 32767 lines the added command is item 32768, which still fits, so there is no box.
    QTest::newRow("room for the command") << 32767 << QList<MessageAnswer>{} << true << 32768 << true;
}

void TestConfigReader::tooManyLines()
{
    QFETCH(int, lines);
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(bool, result);
    QFETCH(int, linesRead);
    QFETCH(bool, lastOfTwoCommands);

    QByteArray bytes;
    for (int i = 0; i < lines; ++i) {
        bytes += "bind k" + QByteArray::number(i) + " \"say " + QByteArray::number(i) + "\"";
        if (lastOfTwoCommands && i == lines - 1)
            bytes += "; bind k" + QByteArray::number(i + 1) + " \"say " + QByteArray::number(i + 1) + "\"";
        bytes += "\r\n";
    }
    const QString file = path(QStringLiteral("long.cfg"));
    writeBytes(file, bytes);

    TestContext t;
    for (MessageAnswer a : answers)
        t.interaction.answer(a);
    // The local named read hides the helper, so the reader is called directly with the context's
    // interaction.
    const Result read = ConfigFileReader::read(t.interaction, file, Mode::QuakeConfig);
    QCOMPARE(read.isComplete(), result);
    // One box for each queued answer: none when the file fits, one when it does not.
    QCOMPARE(t.interaction.messages().size(), answers.size());
    if (!answers.isEmpty()) {
        QVERIFY(t.interaction.messages()[0].text.endsWith(
            QStringLiteral("error number 1001: The file has more than 32768 lines")));
    }
    QCOMPARE(read.itemsByLine.size(), linesRead);
    if (result) {
        QCOMPARE(read.itemsByLine[32767].name, QStringLiteral("k32767"));
        // Saving what was read over the file would lose what was left out.
        QCOMPARE(read.cutShort, !answers.isEmpty());
    }

    // The most the item buffer can take: every line has its position.
    ItemTransfer::toLineLayout(read.itemsByLine, t.context.buffer);
    QCOMPARE(t.context.buffer.itemCount(), linesRead);
    if (result)
        QCOMPARE(t.context.buffer[ItemBuffer::LastPosition].name, QStringLiteral("k32767"));
}

void TestConfigReader::lineTooLong()
{
    // "//" plus 32765 characters is 32767, the most a line may hold; the next line is 32768 and
    // raises error 1002.
    const QByteArray fits = "//" + QByteArray(32765, 'x');
    const QByteArray tooLong = "//" + QByteArray(32766, 'y');
    const QString file = path(QStringLiteral("wide.cfg"));
    writeBytes(file, fits + "\r\n" + tooLong + "\r\nbind a b\r\n");

    TestContext t;
    t.interaction.answer(MessageAnswer::Ignore);
    // One Ignore answers the box for the long line.
    const Result result = read(t, file, Mode::QuakeConfig);
    QVERIFY(result.isComplete());
    QCOMPARE(t.interaction.messages().size(), 1);
    QVERIFY(t.interaction.messages()[0].text.endsWith(
        QStringLiteral("error number 1002: A line is longer than 32767 characters")));
    // The long line is skipped, still counted, and the next line reads as its own.
    QCOMPARE(result.itemsByLine.size(), 3);
    // The fitting line's comment keeps all 32765 characters after "//".
    QCOMPARE(result.itemsByLine[0].value.size(), 32765);
    // The long line leaves a hole in its place, so the binding after it is still item 2.
    QVERIFY(result.itemsByLine[1].isEmpty());
    QCOMPARE(result.itemsByLine[2].name, QStringLiteral("a"));
}

// Builds a main that creates a QCoreApplication without a GUI and runs every test slot of the
// class.
QTEST_GUILESS_MAIN(TestConfigReader)
#include "tst_ConfigReader.moc"
