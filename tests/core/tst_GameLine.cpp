/*
 * Tests GameLine, which turns a ConfigItem into the text line written for a game. Table rows give
 * an item, the game's stored number and the expected line. lines() also checks that the short
 * plainLine result and the byte-level encodePlainLine agree with line() and with the Cp1252
 * encoding, and that aliases given through a callback give the same lines. encodedPlainLines()
 * sweeps generated items holding awkward characters through both paths.
 * noLineRunsMoreThanItsItem() and runsItsOwnCommand() parse written lines back with
 * GameConsole::commands, while altered() and fault() cover altersItem and fault().
 */
#include "app/Game.h"
#include "app/ItemType.h"
#include "formats/Cp1252.h"
#include "formats/GameLine.h"
#include "games/GameConsole.h"
#include "support/TestContext.h"

#include <QTest>

// How an item is written for the game of its setup.
namespace {

// The item as the reader makes it of a line without keyword: a bare setting.
ConfigItem imported(ConfigItem item)
{
    // Only the form changes; type, name and value stay as given.
    item.form = SettingForm::Bare;
    return item;
}

} // namespace

// Qt runs each slot once per row added by the _data slot of the same name.
class TestGameLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lines_data();
    void lines();
    void encodedPlainLines();
    void noLineRunsMoreThanItsItem_data();
    void noLineRunsMoreThanItsItem();
    void altered_data();
    void altered();
    void runsItsOwnCommand_data();
    void runsItsOwnCommand();
    void fault_data();
    void fault();
};

void TestGameLine::lines_data()
{
    QTest::addColumn<ConfigItem>("item");
    // gameNumber is the game's stored number, turned back by gameFromStoredNumber: 0 for Quake 1,
    // 1 for Quake 2, 2 for Quake 3.
    QTest::addColumn<int>("gameNumber");
    QTest::addColumn<QString>("line");

    // Wraps newRow so each case is a name, an item, a stored game number and an expected line read
    // as UTF-8.
    const auto row = [](const char *name, ConfigItem item, int game, const char *line) {
        QTest::newRow(name) << item << game << QString::fromUtf8(line);
    };
    // The same setting made in the program is bare in Quake 1 and takes set in Quake 2.
    row("Quake 1 setting", makeItem("Quake setting", "viewsize", "100"), 0, "viewsize \"100\"");
    row("Quake 2 setting", makeItem("Quake setting", "viewsize", "100"), 1, "set viewsize \"100\"");
    // A setting made in the program gets the game's own form for a setting the player wants kept: Quake III
    // saves it with seta.
    row("Quake 3 setting", makeItem("Quake setting", "cg_fov", "110"), 2, "seta cg_fov \"110\"");
    // A value that runs another variable is still just a setting value, quoted after seta.
    row("player's own variable", makeItem("Quake setting", "nn01", "vstr nn02"), 2,
        "seta nn01 \"vstr nn02\"");
    // exec, wait and vstr are written as commands with a quoted argument. vstr counts as a command
    // only where the game has it, so Quake 2 writes set vstr.
    row("exec", makeItem("Quake setting", "exec", "defrag.cfg"), 2, "exec \"defrag.cfg\"");
    row("wait", makeItem("Quake setting", "wait", "5"), 1, "wait \"5\"");
    row("vstr", makeItem("Quake setting", "vstr", "nn01"), 2, "vstr \"nn01\"");
    row("vstr is no Quake 2 command", makeItem("Quake setting", "vstr", "nn01"), 1, "set vstr \"nn01\"");
    // A command name is recognised whatever its letter case and keeps the case it was given.
    row("command letter case", makeItem("Quake setting", "EXEC", "a.cfg"), 0, "EXEC \"a.cfg\"");
    // give takes several words, so its value is written unquoted with the words kept apart.
    row("arguments stay apart", makeItem("Quake setting", "give", "health 100"), 1, "give health 100");
    // Text after the value's first quote is a note. The part before it becomes the quoted
    // argument, and the note follows the closing quote unchanged.
    row("command with a note", makeItem("Quake setting", "exec", "w.cfg\"   // weapons"), 1,
        "exec \"w.cfg\"   // weapons");
    row("arguments with a note", makeItem("Quake setting", "give", "health 100\" // cheat"), 1,
        "give health 100 // cheat");
    // With // straight after the quote, the two words stay inside quotes rather than being written
    // apart as in the row above.
    row("arguments with a note right after the quote", makeItem("Quake setting", "give", "heal ilgun\"//"), 1,
        "give \"heal ilgun\"//");
    // echo keeps its argument in one outer pair of quotes, with the inner quotes left as they are.
    row("command with a quoted value", makeItem("Quake setting", "echo", "say \"hi\" now"), 2,
        "echo \"say \"hi\" now\"");
    // lines() passes zoom as the only alias, so in Quake 2 it is written as a command. Quake 3
    // writes the same item as a seta setting.
    row("alias of the setup", makeItem("Quake setting", "zoom", "in"), 1, "zoom \"in\"");
    row("Quake 3 has no aliases", makeItem("Quake setting", "zoom", "in"), 2, "seta zoom \"in\"");
    // A binding is bind, the key unquoted, then the quoted value.
    row("binding", makeItem("Key binding", "MOUSE1", "+attack"), 2, "bind MOUSE1 \"+attack\"");
    // Inner quotes stay inside one outer pair, and a value already wrapped in quotes gets no
    // second pair.
    row("inner quotes stay paired", makeItem("Key binding", "x", "say \"hi\""), 1, "bind x \"say \"hi\"\"");
    row("already quoted", makeItem("Key binding", "x", "\"say hi\""), 1, "bind x \"say hi\"");
    row("note after the value", makeItem("Key binding", "y", "messagemode2\" // team"), 1,
        "bind y \"messagemode2\" // team");
    // A quote left open in the note is closed at the end of the line.
    row("note with quotes", makeItem("Key binding", "y", "x\" // say \"hi"), 1, "bind y \"x\" // say \"hi\"");
    row("empty value", makeItem("Key binding", "F9", ""), 2, "bind F9 \"\"");
    // A value of a lone quote becomes an empty quoted value, and an empty key becomes a quoted
    // empty word.
    row("lone quote", makeItem("Quake setting", "adr0", "\""), 2, "seta adr0 \"\"");
    row("empty key", makeItem("Key binding", "", "x"), 2, "bind \"\" \"x\"");
    // An alias is written as alias, its name, then the quoted command list, so the ';' stays
    // inside the quotes.
    row("alias", makeItem("Command alias", "+zoom", "fov 30; sensitivity 2"), 0,
        "alias +zoom \"fov 30; sensitivity 2\"");
    // A comment is // followed by the name, a space and the value, so an empty name leaves "// "
    // before the text.
    row("comment", makeItem("Comment", "", "my binds"), 0, "// my binds");
    row("comment with quotes", makeItem("Comment", "old", "bind x \"say hi\""), 1, "//old bind x \"say hi\"");
    // A ';' with more text after it gets a quote placed just before it, while the next rows show a
    // ';' at the end or before a note is left alone.
    row("comment with ;", makeItem("Comment", "", "fast; switch"), 2, "// fast\"; switch");
    // A ";" after which the game runs nothing needs no quote.
    row("comment ending in ;", makeItem("Comment", "", "j k l ;"), 1, "// j k l ;");
    row("comment with ; before a note", makeItem("Comment", "", "a; // b"), 0, "// a; // b");
    row("comment mentioning the program", makeItem("Comment", "Kelvantrix", "rocks"), 2,
        "//Kelvantrix rocks");
    // A nameless setting of one word, such as unbindall or bindlist, is written alone as the
    // command.
    row("bare command", makeItem("Quake setting", "", "unbindall"), 2, "unbindall");
    // A script read from a file runs as the player wrote it; typed in the program, a nameless setting
    // never runs a second command, and in Quake II a typed "$" stays inside quotes.
    row("bare script", imported(makeItem("Quake setting", "", "+attack;wait;-attack")), 1,
        "+attack;wait;-attack");
    // A typed nameless value holding ';' or several words is kept as a single quoted argument.
    // Quake 2 and 3 write set "" "...", and Quake 1 writes "" "..." with no set.
    row("typed script", makeItem("Quake setting", "", "echo;quit"), 1, "set \"\" \"echo;quit\"");
    row("typed script, Quake 1", makeItem("Quake setting", "", "echo;quit"), 0, "\"\" \"echo;quit\"");
    // In Quake 2 a typed value holding $ keeps its quotes, while the imported form and Quake 3
    // write the words apart.
    row("typed $, Quake 2", makeItem("Quake setting", "say", "my password is $rcon_password"), 1,
        "say \"my password is $rcon_password\"");
    row("typed $ alone, Quake 2", makeItem("Quake setting", "", "$rcon_password"), 1,
        "set \"\" \"$rcon_password\"");
    row("imported $, Quake 2", imported(makeItem("Quake setting", "say", "my password is $rcon_password")), 1,
        "say my password is $rcon_password");
    row("typed $, Quake 3", makeItem("Quake setting", "say", "costs $5 each"), 2, "say costs $5 each");
    row("bare command list", makeItem("Quake setting", "", "bindlist"), 1, "bindlist");
    row("nameless, empty", makeItem("Quake setting", "", ""), 2, "set \"\" \"\"");
    row("nameless, two words", makeItem("Quake setting", "", "echo hello"), 2, "set \"\" \"echo hello\"");
    row("nameless in Quake 1", makeItem("Quake setting", "", "echo hello"), 0, "\"\" \"echo hello\"");
    row("nameless binding", makeItem("Quake setting", "", "bind x +attack"), 1,
        "set \"\" \"bind x +attack\"");
    row("nameless comment", makeItem("Quake setting", "", "// c"), 2, "set \"\" \"// c\"");
    row("nameless keyword", makeItem("Quake setting", "", "settings"), 2, "set \"\" \"settings\"");
    // An unknown type falls back to the name and a quoted value.
    row("other type", makeItem("Foo", "x", "y"), 2, "x \"y\"");

    // A setting made in the program, for Quake 1: bare where id's Quake knows the variable, with the set
    // of the QuakeWorld engines where it does not.
    row("Quake 1, a variable of the game", makeItem("Quake setting", "gl_flashblend", "0"), 0,
        "gl_flashblend \"0\"");
    // The capitalised name is still taken as a variable Quake 1 knows, so it stays bare.
    row("Quake 1, letter case", makeItem("Quake setting", "Sensitivity", "5"), 0, "Sensitivity \"5\"");
    // nick and cg_fov are not known Quake 1 variables, so both are written with set.
    row("Quake 1, a variable of the player", makeItem("Quake setting", "nick", "{Doom}"), 0,
        "set nick \"{Doom}\"");
    row("Quake 1, a variable of another game", makeItem("Quake setting", "cg_fov", "110"), 0,
        "set cg_fov \"110\"");

    // A setting read from a file keeps the form of its line, whatever the game.
    const auto formed = [](ConfigItem item, SettingForm form) {
        item.form = form;
        return item;
    };
    const ConfigItem nick = makeItem("Quake setting", "nick", "{Doom}");
    // floodprot's three words show how each form writes a value of several words.
    const ConfigItem floodprot = makeItem("Quake setting", "floodprot", "4 4 10");
    row("set, Quake 1", formed(nick, SettingForm::Set), 0, "set nick \"{Doom}\"");
    row("set, Quake 3", formed(nick, SettingForm::Set), 2, "set nick \"{Doom}\"");
    // A setting read with set keeps set even when its name is a command like exec.
    row("set of a command stays set", formed(makeItem("Quake setting", "exec", "a.cfg"), SettingForm::Set), 2,
        "set exec \"a.cfg\"");
    // Each keeps its command: seta keeps the value saved by the game, sets and setu keep it shown.
    const ConfigItem fov = makeItem("Quake setting", "cg_fov", "110");
    row("seta", formed(fov, SettingForm::of(SettingCommand::Seta)), 2, "seta cg_fov \"110\"");
    // seta read from a file stays seta in Quake 2 too, though Quake 2 writes its own settings with
    // set.
    row("seta in Quake 2 stays seta", formed(fov, SettingForm::of(SettingCommand::Seta)), 1,
        "seta cg_fov \"110\"");
    // The second argument of SettingForm::of marks a value read without quotes. It is written back
    // unquoted with its words apart, while seta and setu without it keep their quotes.
    row("sets, unquoted",
        formed(makeItem("Quake setting", "location", "0"), SettingForm::of(SettingCommand::Sets, true)), 2,
        "sets location 0");
    row("setu", formed(makeItem("Quake setting", "handicap", "100"), SettingForm::of(SettingCommand::Setu)),
        2, "setu handicap \"100\"");
    row("set, words apart",
        formed(makeItem("Quake setting", "x", "a b c"), SettingForm::of(SettingCommand::Set, true)), 0,
        "set x a b c");
    // The value's own spacing, its quoted word and its note all come back unchanged.
    row("seta, words and a quoted word with a note",
        formed(makeItem("Quake setting", "cl_demoPlayer", "1            \"1\"         // demos"),
               SettingForm::of(SettingCommand::Seta, true)),
        2, "seta cl_demoPlayer 1            \"1\"         // demos");
    // Left unquoted, the $ word reaches the line exactly as it was read.
    row("set, a $ stays where the game expands it",
        formed(makeItem("Quake setting", "admincode", "$Password1"),
               SettingForm::of(SettingCommand::Set, true)),
        1, "set admincode $Password1");
    // BareQuoted keeps the quotes, so a value of one space comes back as " ".
    row("spaces inside the quotes",
        formed(makeItem("Quake setting", "tp_name_status_green", " "), SettingForm::BareQuoted), 0,
        "tp_name_status_green \" \"");
    // A nameless setting read with set keeps its set: written bare, "echo;quit" would run quit.
    row("nameless set keeps its set", formed(makeItem("Quake setting", "", "echo;quit"), SettingForm::Set), 2,
        "set \"\" \"echo;quit\"");
    // A nameless bare item with an empty value writes the quoted empty name and the separating
    // space.
    row("nameless, read", formed(makeItem("Quake setting", "", ""), SettingForm::Bare), 1, "\"\" ");
    row("nameless, read with a quoted value",
        formed(makeItem("Quake setting", "", "x y"), SettingForm::BareQuoted), 1, "\"\" \"x y\"");
    // QuakeWorld's server commands made in the program are written as commands with their words.
    row("floodprot made in the program", makeItem("Quake setting", "floodprot", "5 6 7"), 0,
        "floodprot 5 6 7");
    row("localinfo made in the program", makeItem("Quake setting", "localinfo", "k_admin 2"), 0,
        "localinfo k_admin 2");
    // Bare floodprot keeps its three words apart in both Quake 1 and Quake 2.
    row("bare, words apart, Quake 1", formed(floodprot, SettingForm::Bare), 0, "floodprot 4 4 10");
    row("bare, words apart, Quake 2", formed(floodprot, SettingForm::Bare), 1, "floodprot 4 4 10");
    row("bare, one word, Quake 3",
        formed(makeItem("Quake setting", "pb_sv_autoUpdBan", "1"), SettingForm::Bare), 2,
        "pb_sv_autoUpdBan 1");
    // BareQuoted wraps the value in quotes, and quotes already inside it stay where they were.
    row("bare, quoted, Quake 3", formed(floodprot, SettingForm::BareQuoted), 2, "floodprot \"4 4 10\"");
    row("bare, quoted words apart",
        formed(makeItem("Quake setting", "floodprot", "4\" 4 \"10"), SettingForm::BareQuoted), 1,
        "floodprot \"4\" 4 \"10\"");
    // An unmatched quote inside a bare value is closed at the end of the line.
    row("bare, quoted inside", formed(makeItem("Quake setting", "say", "hello \"world"), SettingForm::Bare),
        1, "say hello \"world\"");
    // In a bare value, the part before the first quote is the value and the rest is its note. The
    // quote is dropped and the note follows after a space.
    row("bare, note", formed(makeItem("Quake setting", "cl_bob", "0\" // no bobbing"), SettingForm::Bare), 0,
        "cl_bob 0 // no bobbing");
    row("bare, note with quotes",
        formed(makeItem("Quake setting", "r_picmip", "5\" // \"fast\""), SettingForm::Bare), 2,
        "r_picmip 5 // \"fast\"");
    // When the value's quotes pair up, as in a "b ", the text is written back whole with its note.
    row("bare, note right after a quote",
        formed(makeItem("Quake setting", "x", "a \"b \"//c"), SettingForm::Bare), 2, "x a \"b \"//c");
    row("bare, quoted value with a note",
        formed(makeItem("Quake setting", "name", "a b\" // me"), SettingForm::BareQuoted), 2,
        "name \"a b\" // me");
    // A command without arguments keeps its note and stays the command it was.
    row("bare command and note, Quake 3",
        formed(makeItem("Quake setting", "cvar_restart", "\"\"// reset variables"), SettingForm::Bare), 2,
        "cvar_restart // reset variables");
    // The empty "" argument is dropped, and the three spaces before the note follow the name's own
    // separating space.
    row("unknown command and note, Quake 3",
        formed(makeItem("Quake setting", "cvar_trim", "\"\"   // unused"), SettingForm::Bare), 2,
        "cvar_trim    // unused");
    // A bare command with an empty value ends with the separating space.
    row("bare command, no arguments", formed(makeItem("Quake setting", "vid_restart", ""), SettingForm::Bare),
        2, "vid_restart ");
    // Safety first: a ";" of the value never ends the command.
    row("bare, ; in the value", formed(makeItem("Quake setting", "cl_bob", "0; quit"), SettingForm::Bare), 0,
        "cl_bob 0\"; quit\"");
}

void TestGameLine::lines()
{
    QFETCH(ConfigItem, item);
    QFETCH(int, gameNumber);
    // Rows store the game by number; gameFromStoredNumber turns it back into a Game.
    const Game game = gameFromStoredNumber(gameNumber);
    QFETCH(QString, line);
    // Only zoom counts as an alias, which the two alias rows rely on.
    const QSet<QString> aliases{QStringLiteral("zoom")};
    QCOMPARE(GameLine(game, aliases).line(item), line);
    // The writer's short way, where there is one, gives the same line.
    if (const auto plain = GameLine(game, aliases).plainLine(item)) {
        const QString quote = plain->quoted ? QStringLiteral("\"") : QString();
        QCOMPARE(plain->lead.toString() + plain->name.toString() + u' ' + quote + plain->value.toString() +
                     quote,
                 line);
        QCOMPARE(plain->size(), line.size());
    }
    // The writer puts a plain line's bytes straight into the file's.
    QByteArray bytes(item.name.size() + item.value.size() + GameLine::PlainLineRoom, '\0');
    const auto encoded = GameLine(game, aliases).encodePlainLine(item, bytes.data());
    // encodePlainLine succeeds exactly when plainLine does. Its bytes count must match the Cp1252
    // encoding of the line, and its length the line's character count.
    QCOMPARE(encoded.has_value(), GameLine(game, aliases).plainLine(item).has_value());
    if (encoded) {
        QCOMPARE(bytes.first(encoded->bytes), Cp1252::encode(line));
        QCOMPARE(encoded->length, line.size());
    }
    // Alias names found only when a line needs them give the same lines.
    QCOMPARE(GameLine(game, [&] { return aliases; }).line(item), line);
}

// The writer's one pass over the texts of an item gives the bytes of its plain line, or tells that it
// has none, with the character that keeps a line from being plain (or needs the code page's care)
// anywhere in the item or the value, in texts short and long.
void TestGameLine::encodedPlainLines()
{
    // Characters that may keep a line from being plain or need the code page's care. These include
    // quote, ';', whitespace, NUL, '/', 0x7F and several code points above it, one being a high
    // surrogate.
    const QList<char16_t> odd = {u'"', u';', u' ',   u'\t',  u'\r',  u'\n',  0,     u'/',
                                 0x7F, 0xE9, 0x20AC, 0x0100, 0x8A9E, 0xFFFD, 0xD83D};
    // filler repeats an 18-character pattern of letters, digits and "+-.", so each text is
    // ordinary apart from the one odd character put into it.
    const auto filler = [](qsizetype size) {
        QString text;
        for (qsizetype i = 0; i < size; ++i)
            text.append(QChar(u"xk_0123456789+-.mq"[i % 18]));
        return text;
    };
    QList<ConfigItem> kinds;
    // kinds holds one empty item of every type, plus a Quake setting in each of the three read
    // forms.
    for (const ItemType type : ItemTypes)
        kinds.append({type, QString(), QString()});
    for (const SettingForm form : {SettingForm::Set, SettingForm::BareQuoted, SettingForm::Bare}) {
        ConfigItem setting{ItemType::QuakeSetting, QString(), QString(), form};
        kinds.append(setting);
    }
    int plainCount = 0;
    int cases = 0;
    for (const Game game : Games) {
        const GameLine lines(game);
        for (const ConfigItem &kind : kinds) {
            // Each odd character goes into the name (place 0) or the value (place 1), at the
            // start, middle or end of a text of the listed size. The other text stays 6 characters
            // long.
            for (const qsizetype size : {1, 2, 5, 7, 8, 9, 15, 16, 17, 23, 31, 40}) {
                for (int place = 0; place < 2; ++place) {
                    for (const qsizetype at : {qsizetype(0), size / 2, size - 1}) {
                        for (const char16_t c : odd) {
                            ConfigItem item = kind;
                            item.name = filler(place == 0 ? size : 6);
                            item.value = filler(place == 1 ? size : 6);
                            QString &text = place == 0 ? item.name : item.value;
                            text[at] = QChar(c);
                            // A high surrogate also stands in a pair, where the text has room.
                            if (c == 0xD83D && at + 1 < size)
                                text[at + 1] = QChar(0xDE00);
                            ++cases;
                            const std::optional<GameLine::PlainLine> plain = lines.plainLine(item);
                            QByteArray bytes(
                                item.name.size() + item.value.size() + GameLine::PlainLineRoom, '\0');
                            const auto encoded = lines.encodePlainLine(item, bytes.data());
                            // what names the failing case, its game number, type, name and value,
                            // in the assert message.
                            const QString what = QStringLiteral("%1 %2 \"%3\" \"%4\"")
                                                     .arg(int(game))
                                                     .arg(itemTypeName(item.type), item.name, item.value);
                            QVERIFY2(encoded.has_value() == plain.has_value(), qPrintable(what));
                            // Items without a plain line only need encodePlainLine to refuse them
                            // as well, which is checked above.
                            if (!plain)
                                continue;
                            ++plainCount;
                            const QString quote = plain->quoted ? QStringLiteral("\"") : QString();
                            const QString line = plain->lead.toString() + plain->name.toString() + u' ' +
                                                 quote + plain->value.toString() + quote;
                            QVERIFY2(line == lines.line(item), qPrintable(what));
                            QVERIFY2(bytes.first(encoded->bytes) == Cp1252::encode(line), qPrintable(what));
                            QVERIFY2(encoded->length == line.size(), qPrintable(what));
                        }
                    }
                }
            }
        }
    }
    // Both ways were taken, many times.
    QVERIFY(plainCount > 1000);
    // Both counts above 1000 show that the sweep took each path many times.
    QVERIFY(cases - plainCount > 1000);
}

void TestGameLine::noLineRunsMoreThanItsItem_data()
{
    QTest::addColumn<ConfigItem>("item");

    // Each row places a quote, ';' or line break somewhere in the item so that the item's text
    // contains kill as a separate command.
    QTest::newRow("value closes the quote") << makeItem("Key binding", "x", "a\" ; kill ; \"b");
    QTest::newRow("value with a lone quote") << makeItem("Key binding", "x", "say \"hi; kill");
    QTest::newRow("quoted value") << makeItem("Quake setting", "name", "\"a\";kill;\"b\"");
    QTest::newRow("key") << makeItem("Key binding", "x;kill", "+attack");
    QTest::newRow("key with a quote") << makeItem("Key binding", "x\";kill;\"", "+attack");
    QTest::newRow("alias name") << makeItem("Command alias", "a b;kill", "x");
    QTest::newRow("command") << makeItem("Quake setting", "exec", "a.cfg\"; kill");
    QTest::newRow("command arguments") << makeItem("Quake setting", "echo", "a; kill");
    QTest::newRow("comment") << makeItem("Comment", "note", "use w; kill");
    QTest::newRow("comment with quotes") << makeItem("Comment", "a \"b\"", "c; d \"e; f");
    QTest::newRow("line break") << makeItem("Key binding", "x", "say hi\nkill");
    QTest::newRow("carriage return") << makeItem("Comment", "", "hi\rkill");
    QTest::newRow("nameless") << makeItem("Quake setting", "", "say \"; kill");
    // The bare rows reuse one item, changing its value and then its form.
    ConfigItem bare = makeItem("Quake setting", "cl_bob", "0\"; kill; \"");
    bare.form = SettingForm::Bare;
    QTest::newRow("bare, quote and ;") << bare;
    bare.value = QStringLiteral("0 // a\"; kill");
    QTest::newRow("bare, ; in a note") << bare;
    bare.form = SettingForm::BareQuoted;
    QTest::newRow("bare quoted, ; in a note") << bare;
}

void TestGameLine::runsItsOwnCommand_data()
{
    QTest::addColumn<ConfigItem>("item");
    QTest::addColumn<int>("gameNumber");
    QTest::addColumn<QStringList>("command"); // the words the game runs, the only command

    const auto row = [](const char *name, ConfigItem item, int game, QStringList command) {
        QTest::newRow(name) << item << game << command;
    };
    // Quake's words end at { } ( ) ' and :, so a name or a bare command holding one is quoted.
    // (Quake knows neither variable, so they are made with set.)
    row("Quake 1 name with a colon", makeItem("Quake setting", "quit:now", "1"), 0, {"set", "quit:now", "1"});
    row("Quake 1 name with a bracket", makeItem("Quake setting", "kill(x)", "1"), 0, {"set", "kill(x)", "1"});
    row("Quake 1 nameless with a colon", makeItem("Quake setting", "", "quit:now"), 0, {"", "quit:now"});
    row("Quake 1 alias name with a quote mark", makeItem("Command alias", "quit'x", "echo"), 0,
        {"alias", "quit'x", "echo"});
    // Quake 2 leaves the colon inside the word, so the nameless value is a single command word.
    row("Quake 2 keeps the colon", makeItem("Quake setting", "", "quit:now"), 1, {"quit:now"});
}

// What the game runs from the line is the item's one command, word for word.
void TestGameLine::runsItsOwnCommand()
{
    QFETCH(ConfigItem, item);
    QFETCH(int, gameNumber);
    QFETCH(QStringList, command);
    const Game game = gameFromStoredNumber(gameNumber);
    const QString line = GameLine(game).line(item);
    QCOMPARE(GameConsole::commands(line + u'\n', game), QList<QStringList>{command});
}

void TestGameLine::noLineRunsMoreThanItsItem()
{
    QFETCH(ConfigItem, item);
    // A comment's line must parse to no command at all; any other item's line to exactly one.
    const bool comment = item.type == ItemType::Comment;
    for (const Game game : Games) {
        const QString line = GameLine(game).line(item);
        // The appended newline ends the line; commands() returns one word list per command found.
        const auto commands = GameConsole::commands(line + u'\n', game);
        QVERIFY2(commands.size() == (comment ? 0 : 1),
                 qPrintable(QString::number(storedNumber(game)) + u' ' + line));
        if (!comment) {
            // The first word, lowercased, must be one these items begin with. An empty word or ""
            // comes from a nameless item.
            const QString first = commands.front().front().toLower();
            QVERIFY2(
                QStringList({"bind", "set", "seta", "alias", "exec", "echo", "name", "cl_bob", "\"\"", ""})
                    .contains(first),
                qPrintable(line));
        }
    }
}

void TestGameLine::altered_data()
{
    QTest::addColumn<ConfigItem>("item");
    QTest::addColumn<bool>("altered");

    // altersItem is false where the written line carries the item as given. It is true where the
    // writer adds or changes characters: a ';' outside the quotes, a comment's ';', a line break
    // or an open quote in a note.
    QTest::newRow("; inside the quotes") << makeItem("Key binding", "k", "say gg; kill") << false;
    QTest::newRow("inner quotes") << makeItem("Key binding", "k", "say \"hi\" there") << false;
    QTest::newRow("note") << makeItem("Key binding", "y", "m2\" // team") << false;
    QTest::newRow("; outside the quotes") << makeItem("Key binding", "k", "a\"; kill") << true;
    QTest::newRow("; in a comment") << makeItem("Comment", "", "weapons; fast switch") << true;
    QTest::newRow("line break") << makeItem("Key binding", "k", "a\nb") << true;
    QTest::newRow("open quote in a note") << makeItem("Quake setting", "s", "6\" // a \"b") << true;
    QTest::newRow("bare script") << imported(makeItem("Quake setting", "", "+a;wait;-a")) << false;
}

void TestGameLine::altered()
{
    QFETCH(ConfigItem, item);
    QFETCH(bool, altered);
    // Only Quake 3 is checked here.
    QCOMPARE(GameLine(Game::Quake3).altersItem(item), altered);
}

void TestGameLine::fault_data()
{
    QTest::addColumn<ConfigItem>("item");
    QTest::addColumn<int>("gameNumber");
    QTest::addColumn<QString>("line"); // the line to check; the item's own line when empty
    QTest::addColumn<int>("fault");    // -1: none, else a GameLine::Fault

    // none, -1, stands for no fault and is compared with an empty optional in fault().
    const int none = -1;
    const int tooLong = int(GameLine::Fault::TooLong);
    const int other = int(GameLine::Fault::RunsOtherCommands);
    // A 1020-character binding value pushes its line past the limit, while a 1000-character
    // setting still fits, in each game.
    const QByteArray a1000(1000, 'a');
    const QByteArray a1020(1020, 'a');
    // Games are looped by stored number 0 to 2, and g turns that into 1 to 3 for the row names.
    for (int game = 0; game < 3; ++game) {
        const QByteArray g = QByteArray::number(game + 1);
        QTest::newRow("setting that fits, Quake " + g)
            << makeItem("Quake setting", "msg", a1000.constData()) << game << QString() << none;
        QTest::newRow("line of 1024, Quake " + g)
            << makeItem("Key binding", "F1", a1020.constData()) << game << QString() << tooLong;
        QTest::newRow("long comment, Quake " + g)
            << makeItem("Comment", "", (a1020 + "bb").constData()) << game << QString() << tooLong;
        // The imported script is one line of over 1024 characters, and it is too long even though
        // ';' splits it into commands.
        QTest::newRow("long imported script, Quake " + g)
            << imported(makeItem("Quake setting", "", (a1020 + ";wait").constData())) << game << QString()
            << tooLong;
        QTest::newRow("imported script, Quake " + g)
            << imported(makeItem("Quake setting", "", "+a;wait;-a")) << game << QString() << none;
        // The check stands behind the writer's rules: a line that would run two commands never passes.
        QTest::newRow("line with a second command, Quake " + g)
            << makeItem("Key binding", "F1", "say hi") << game << "bind F1 \"say hi\";quit" << other;
        // Given an explicit line, fault checks that text against the item. A comment line starting
        // with a command, and a binding or setting naming another key or variable, are each
        // RunsOtherCommands.
        QTest::newRow("comment that runs a command, Quake " + g)
            << makeItem("Comment", "", "x") << game << "quit //x" << other;
        // A line that runs one command, but another than its item's.
        QTest::newRow("binding of another key, Quake " + g)
            << makeItem("Key binding", "F1", "+attack") << game << "bind F2 \"+attack\"" << other;
        QTest::newRow("setting of another name, Quake " + g)
            << makeItem("Quake setting", "name", "x") << game << "set nick \"x\"" << other;
    }
    // No quoting keeps a name with a quote whole in Quake III: it splits the word at the quote, and
    // "bind"T would bind T.
    QTest::newRow("setting named with a quote, Quake 3")
        << imported(makeItem("Quake setting", "bind\"T", "x")) << 2 << QString() << other;
    // A key with a quote mark likewise has no Quake 3 line that keeps it one word.
    QTest::newRow("key with a quote, Quake 3")
        << makeItem("Key binding", "a\"b", "x") << 2 << QString() << other;
}

void TestGameLine::fault()
{
    QFETCH(ConfigItem, item);
    QFETCH(int, gameNumber);
    QFETCH(QString, line);
    QFETCH(int, fault);

    const GameLine game(gameFromStoredNumber(gameNumber));
    // An empty line column makes fault(item) check the item's own line; otherwise fault(item,
    // line) checks the given text.
    const std::optional<GameLine::Fault> found = line.isEmpty() ? game.fault(item) : game.fault(item, line);
    // No fault maps to -1, so it compares against the column's none value.
    QCOMPARE(found ? int(*found) : -1, fault);
}

// Runs the slots with a core application object and no GUI, as in the key test.
QTEST_GUILESS_MAIN(TestGameLine)
#include "tst_GameLine.moc"
