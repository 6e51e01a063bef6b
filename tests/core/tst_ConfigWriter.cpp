#include "app/ItemTransfer.h"
#include "formats/ConfigFileReader.h"
#include "formats/ConfigFileWriter.h"
#include "formats/Cp1252.h"
#include "games/GameConsole.h"
#include "support/TestContext.h"

#include <QFile>
#include <QTest>

class TestConfigWriter : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QFile m_heldOpen;

    // A file holding bytes that no written file can replace: the written data goes to a temporary file
    // first, and the replacement fails. On Linux a name at the file system's limit leaves no room for the
    // temporary name the replacement needs, which fails even for root; Windows allows no such name in a
    // path, but refuses to replace a file that another program holds open, as this test then does.
    QString unreplaceableFile(const QByteArray &bytes)
    {
#ifdef Q_OS_WIN
        m_heldOpen.close();
        const QString file = path(QStringLiteral("held-open.cfg"));
        writeBytes(file, bytes);
        m_heldOpen.setFileName(file);
        if (!m_heldOpen.open(QIODevice::ReadOnly))
            qWarning("cannot hold %s open", qPrintable(file));
#else
        const QString file = path(QString(250, u'k'));
        writeBytes(file, bytes);
#endif
        return file;
    }

    // Reads a file the way a command does: into the item buffer, line k to position k.
    static bool readIntoBuffer(TestContext &t, const QString &file)
    {
        const ConfigFileReader::Result result =
            ConfigFileReader::read(t.interaction, file, ConfigFileReader::Mode::QuakeConfig);
        ItemTransfer::toLineLayout(result.itemsByLine, t.context.buffer);
        return result.isComplete();
    }

private Q_SLOTS:
    void lines_data();
    void lines();
    void fileLayout_data();
    void fileLayout();
    void roundTrip_data();
    void roundTrip();
    void gameDoesTheSame_data();
    void gameDoesTheSame();
    void everyByteSurvives();
    void unwritableTarget_data();
    void unwritableTarget();
    void ignoredOpenEndsTheWrite();
    void ignoredReplaceKeepsOldFile();
    void missingFolder();
    void tooLongLineLeftOut();
};

void TestConfigWriter::lines_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("configuration");
    QTest::addColumn<QString>("line");

    QTest::newRow("key binding") << "Key binding"
                                 << "MOUSE1"
                                 << "+attack"
                                 << "bind MOUSE1 \"+attack\"";
    QTest::newRow("setting") << "Quake setting"
                             << "sensitivity"
                             << "5"
                             << "set sensitivity \"5\"";
    QTest::newRow("alias") << "Command alias"
                           << "+zoom"
                           << "fov 30; sensitivity 2"
                           << "alias +zoom \"fov 30; sensitivity 2\"";
    QTest::newRow("comment") << "Comment"
                             << "a b"
                             << ""
                             << "//a b ";
    QTest::newRow("comment read back") << "Comment"
                                       << ""
                                       << "hello"
                                       << "// hello";
    QTest::newRow("other type") << "Foo"
                                << "x"
                                << "y"
                                << "x \"y\"";
    QTest::newRow("type case counts") << "key binding"
                                      << "x"
                                      << "y"
                                      << "x \"y\"";
    QTest::newRow("empty configuration") << "Key binding"
                                         << "x"
                                         << ""
                                         << "bind x \"\"";
    QTest::newRow("already quoted") << "Key binding"
                                    << "x"
                                    << "\"say hi\""
                                    << "bind x \"say hi\"";
    // The quotes of the line pair up, or Quake II would throw the line away.
    QTest::newRow("quote at the end") << "Key binding"
                                      << "x"
                                      << "say \"hi\""
                                      << "bind x \"say \"hi\"\"";
    QTest::newRow("bare command") << "Quake setting"
                                  << ""
                                  << "unbindall"
                                  << "unbindall";
}

void TestConfigWriter::lines()
{
    QFETCH(QString, type);
    QFETCH(QString, item);
    QFETCH(QString, configuration);
    QFETCH(QString, line);
    QCOMPARE(ConfigFileWriter::line({itemTypeFromName(type).value_or(ItemType::None), item, configuration}, Game::Quake2), line);
}

void TestConfigWriter::fileLayout_data()
{
    QTest::addColumn<int>("itemCount");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("no items, no header line") << -1 << "//head" << QByteArray();
    QTest::newRow("header alone") << 0 << "//head" << QByteArray("//head\r\n");
    QTest::newRow("two items") << 2 << "//head" << QByteArray("//head\r\nbind a \"b\"\r\n//c d\r\n");
    QTest::newRow("empty header") << 1 << "" << QByteArray("\r\nbind a \"b\"\r\n");
}

void TestConfigWriter::fileLayout()
{
    QFETCH(int, itemCount);
    QFETCH(QString, header);
    QFETCH(QByteArray, bytes);

    TestContext t;
    t.context.buffer[0] = {ItemType::Comment, QStringLiteral("never"), QStringLiteral("written")};
    t.context.buffer[1] = {ItemType::KeyBinding, QStringLiteral("a"), QStringLiteral("b")};
    t.context.buffer[2] = {ItemType::Comment, QStringLiteral("c"), QStringLiteral("d")};
    t.context.buffer.setItemCount(itemCount);
    const QString file = path(QStringLiteral("layout.cfg"));
    writeBytes(file, "old contents that must go\r\n");

    QVERIFY(ConfigFileWriter::write(t.interaction, t.context.buffer, file, header, Game::Quake2));
    QCOMPARE(readBytes(file), bytes);
    QCOMPARE(t.context.buffer.itemCount(), itemCount);
    QCOMPARE(t.interaction.asked().size(), 0);
}

void TestConfigWriter::roundTrip_data()
{
    QTest::addColumn<ConfigItem>("written");
    QTest::addColumn<ConfigItem>("read");

    const auto item = [](const char *type, const char *i, const char *c) {
        return makeItem(type, i, c);
    };
    QTest::newRow("binding") << item("Key binding", "ESCAPE", "say HI")
                             << item("Key binding", "ESCAPE", "say HI");
    QTest::newRow("setting") << item("Quake setting", "name", "Player One")
                             << item("Quake setting", "name", "Player One");
    QTest::newRow("alias with quotes inside")
        << item("Command alias", "+zoom", "fov 30; echo \"zoom\"; sensitivity 2")
        << item("Command alias", "+zoom", "fov 30; echo \"zoom\"; sensitivity 2");
    QTest::newRow("empty configuration") << item("Key binding", "F9", "") << item("Key binding", "F9", "");
    QTest::newRow("bare command") << item("Quake setting", "", "+mlook")
                                  << item("Quake setting", "", "+mlook");
    QTest::newRow("comment") << item("Comment", "", "my binds") << item("Comment", "", "my binds");
    QTest::newRow("comment with item") << item("Comment", "a b", "c") << item("Comment", "", "a b c");
    QTest::newRow("code page") << item("Key binding", "F1", "say café €5")
                               << item("Key binding", "F1", "say café €5");
    QTest::newRow("not in code page")
        << item("Key binding", "F1", "say Ω😀") << item("Key binding", "F1", "say ??");

    // Lines the reader could take for others: each must come back as the item it was written from.
    const auto bare = [](const char *i, const char *c) {
        return ConfigItem{ItemType::QuakeSetting, QString::fromUtf8(i), QString::fromUtf8(c),
                          SettingForm::Bare};
    };
    // The value's own quote before the note is not the one the reader puts before a note.
    QTest::newRow("bare value with an open quote before //")
        << bare("n", "x \"     // note") << bare("n", "x \"     // note");
    QTest::newRow("bare value with its note") << bare("n", "x y\"   // note") << bare("n", "x y\"   // note");
    // A ";" that would end the command stays inside quotes.
    QTest::newRow("nameless command ending in ;") << bare("", "wait;") << bare("", "wait\";");
    QTest::newRow("name with a quote, like bind") << bare("bind\"4", "x") << bare("bind\"4", "x");
    QTest::newRow("name with a quote, like //") << bare("//a\"b", "x") << bare("//a\"b", "x");
}

void TestConfigWriter::roundTrip()
{
    QFETCH(ConfigItem, written);
    QFETCH(ConfigItem, read);

    TestContext t;
    t.context.buffer[1] = written;
    t.context.buffer[2] = {ItemType::KeyBinding, QStringLiteral("TAB"),
                           QStringLiteral("+showscores")};
    t.context.buffer.setItemCount(2);
    const QString file = path(QStringLiteral("round.cfg"));
    QVERIFY(ConfigFileWriter::write(t.interaction, t.context.buffer, file, QStringLiteral("// header"),
                                    Game::Quake2));

    t.context.buffer.clear();
    QVERIFY(readIntoBuffer(t, file));
    QCOMPARE(t.interaction.asked().size(), 0);
    QCOMPARE(t.context.buffer.itemCount(), 3);
    QCOMPARE(t.context.buffer[1], read);
    QCOMPARE(t.context.buffer[2].name, QStringLiteral("TAB"));
}

// A line of a config, imported and written back for its game: the written line, and the game does what
// the original line did, every flag counted (by the model of the game's console). Read back as a setup
// file, the written lines give the same items in the same forms.
void TestConfigWriter::gameDoesTheSame_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<int>("gameNumber");
    QTest::addColumn<QByteArray>("written"); // the lines after the header, each ending in CR LF

    const auto row = [](const char *name, const QByteArray &original, int game, const QByteArray &written) {
        QTest::newRow(name) << original << game << written;
    };
    // A setting keeps the command it was read with: seta is saved by the game, sets and setu are shown.
    row("seta", "seta sensitivity \"5\"", 2, "seta sensitivity \"5\"\r\n");
    row("seta unquoted", "seta sensitivity 5", 2, "seta sensitivity 5\r\n");
    row("sets", "sets location 0", 2, "sets location 0\r\n");
    row("setu", "setu handicap \"100\"", 2, "setu handicap \"100\"\r\n");
    row("Quake II flag", "set hostname \"arena\" s", 1, "set hostname \"arena\" s\r\n");
    row("Quake II flag unquoted", "set dmflags 16 s", 1, "set dmflags 16 s\r\n");
    // 1. Inside quotes every character is the player's.
    row("1. a space between quotes", "tp_name_status_green \" \"", 0, "tp_name_status_green \" \"\r\n");
    row("1. a space at the end", "r_enemyskincolor \"254 1 154 \"", 0, "r_enemyskincolor \"254 1 154 \"\r\n");
    row("1. echo", "echo \"^3Ranger   \"", 2, "echo \"^3Ranger   \"\r\n");
    row("1. bound text", "bind g \"say ^1gg \"", 2, "bind g \"say ^1gg \"\r\n");
    // 2. Words and a quoted word: the game splits the written line as it split the original.
    row("2. words and a quoted word", "seta cl_demoPlayer 1            \"1\"         // demos", 2,
        "seta cl_demoPlayer 1            \"1\"         // demos\r\n");
    // 3. Words aligned with tabs.
    row("3. set, tab-aligned", "set\tname\t\t\"Grunt\"\t\tu", 1, "set name \"Grunt\"\t\tu\r\n");
    row("3. seta, tab-aligned", "seta\tcg_zoomfov\t\t\"22.5\"\t// rail zoom", 2,
        "seta cg_zoomfov \"22.5\"\t// rail zoom\r\n");
    row("3. binding, tab-aligned", "bind\tq\t\t\"use Railgun\"\t\t// rail", 1,
        "bind q \"use Railgun\"\t\t// rail\r\n");
    row("3. alias, tab-aligned", "alias\t+hook\t\t\"hook action; wait; hook grow\"", 1,
        "alias +hook \"hook action; wait; hook grow\"\r\n");
    row("3. set, tab after the name", "set\tfov\t\t\t100", 1, "set fov 100\r\n");
    // 4. A ";" right after bind ends the command: bind alone binds no key.
    row("4. bind ;", "bind ; \t\t\"\"", 0, "bind \"\" \"\"\r\n\"\" \r\n");
    row("4. bind ; and a quoted command", "bind ;\t\t\"+attack\"", 2, "bind \"\" \"\"\r\n+attack \r\n");
    row("4. bind ; then a command", "bind ; echo bound", 2, "bind \"\" \"\"\r\necho bound\r\n");
    // 5. Quake II expands $name outside quotes: an imported line keeps it there.
    row("5. $ in a set line", "set admincode $Password1", 1, "set admincode $Password1\r\n");
    row("5. $ in a bare line", "rcon_password $Password1", 1, "rcon_password $Password1\r\n");
    // 6. A ";" in a comment after which the game runs nothing.
    row("6. comment with ;", "// j k l ;", 0, "// j k l ;\r\n");
    // 8. A nameless set keeps its set.
    row("8. nameless set", "set \"\" \"echo;quit\"", 2, "set \"\" \"echo;quit\"\r\n");
    // 9. Quake's set with several words keeps them apart.
    row("9. set, words apart", "set x a b c", 0, "set x a b c\r\n");
    row("9. set, words apart, Quake II", "set x a b c", 1, "set x a b c\r\n");
}

void TestConfigWriter::gameDoesTheSame()
{
    QFETCH(QByteArray, original);
    QFETCH(int, gameNumber);
    QFETCH(QByteArray, written);
    const Game game = gameFromStoredNumber(gameNumber);

    const QString file = path(QStringLiteral("original.cfg"));
    writeBytes(file, original + "\r\n");
    TestContext t;
    QVERIFY(readIntoBuffer(t, file));
    QCOMPARE(t.interaction.asked().size(), 0);
    QList<ConfigItem> items;
    for (int i = 0; i < t.context.buffer.itemCount(); ++i) {
        if (!t.context.buffer[i].isEmpty())
            items.append(t.context.buffer[i]);
    }
    t.context.buffer.clear();
    for (int i = 0; i < items.size(); ++i)
        t.context.buffer[i + 1] = items[i];
    t.context.buffer.setItemCount(int(items.size()));
    const QString copy = path(QStringLiteral("written.cfg"));
    QVERIFY(
        ConfigFileWriter::write(t.interaction, t.context.buffer, copy, QStringLiteral("// header"), game));
    const QByteArray bytes = readBytes(copy);
    QCOMPARE(bytes, "// header\r\n" + written);

    const auto effects = [game](const QByteArray &text) {
        return GameConsole::effects(Cp1252::decode(text), game);
    };
    QCOMPARE(effects(bytes), effects(original + "\r\n"));

    // Read back, the written lines are the same items, each setting in the same form.
    t.context.buffer.clear();
    QVERIFY(readIntoBuffer(t, copy));
    QCOMPARE(t.interaction.asked().size(), 0);
    QCOMPARE(t.context.buffer.itemCount(), items.size() + 1);
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(t.context.buffer[i + 1], items[i]);
        QVERIFY(t.context.buffer[i + 1].form == items[i].form);
    }
}

void TestConfigWriter::everyByteSurvives()
{
    // A comment holding every byte but the line ends is written back byte for byte.
    QByteArray bytes;
    for (int b = 0x21; b < 256; ++b)
        bytes.append(char(b));
    const QString file = path(QStringLiteral("bytes.cfg"));
    writeBytes(file, "//" + bytes + "\r\n");

    TestContext t;
    QVERIFY(readIntoBuffer(t, file));
    t.context.buffer[1] = t.context.buffer[0];
    t.context.buffer.setItemCount(1);
    const QString copy = path(QStringLiteral("copy.cfg"));
    QVERIFY(ConfigFileWriter::write(t.interaction, t.context.buffer, copy, QStringLiteral("// header"),
                                    Game::Quake2));
    QCOMPARE(readBytes(copy), QByteArray("// header\r\n// " + bytes + "\r\n"));
}

void TestConfigWriter::unwritableTarget_data()
{
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::newRow("abort") << QList<MessageAnswer>{MessageAnswer::Abort};
    QTest::newRow("retry then abort") << QList<MessageAnswer>{MessageAnswer::Retry, MessageAnswer::Abort};
}

void TestConfigWriter::unwritableTarget()
{
    QFETCH(QList<MessageAnswer>, answers);

    const QByteArray old("bind old \"file\"\r\n");
    const QString file = unreplaceableFile(old);

    TestContext t;
    for (MessageAnswer a : answers)
        t.interaction.answer(a);
    t.context.buffer[1] = {ItemType::KeyBinding, QStringLiteral("a"), QStringLiteral("b")};
    t.context.buffer.setItemCount(1);
    QVERIFY(!ConfigFileWriter::write(t.interaction, t.context.buffer, file, QStringLiteral("//head"),
                                     Game::Quake2));

    QCOMPARE(readBytes(file), old);
    QCOMPARE(t.interaction.unexpected(), 0);
    const auto messages = t.interaction.messages();
    QCOMPARE(messages.size(), answers.size());
    for (const auto &box : messages) {
        QCOMPARE(box.title, QStringLiteral("Error parsing data!"));
        QVERIFY2(box.text.startsWith(
                     QStringLiteral("The following error occured while writing the data to file ") + file +
                     QStringLiteral(":\r\n\r\nKelvantrix caused error number 1004: ") +
                     QStringLiteral("The written file could not replace the old one")),
                 qPrintable(box.text));
        QCOMPARE(box.buttons, MessageButtons::AbortRetryIgnore);
        QCOMPARE(box.icon, MessageIcon::Error);
    }
}

void TestConfigWriter::ignoredOpenEndsTheWrite()
{
    const QString file = path(QStringLiteral("no such folder/setup.kx"));

    TestContext t;
    // The open gets its box; with nothing open there is nothing to write, and no box follows.
    t.interaction.answer(MessageAnswer::Ignore);
    t.context.buffer[1] = {ItemType::KeyBinding, QStringLiteral("a"), QStringLiteral("b")};
    t.context.buffer[2] = {ItemType::Comment, QStringLiteral("c"), QString()};
    t.context.buffer.setItemCount(2);
    const ConfigFileWriter::Result result =
        ConfigFileWriter::write(t.interaction, t.context.buffer, file, QStringLiteral("//head"), Game::Quake2);
    QVERIFY(!result.aborted);
    QCOMPARE(result.outcome, ConfigFileWriter::Result::Outcome::NotWritten);
    QCOMPARE(result.reason(), QStringLiteral("error 76: Path not found"));

    QCOMPARE(t.interaction.unexpected(), 0);
    QCOMPARE(t.interaction.pendingAnswers(), 0);
    const auto messages = t.interaction.messages();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].text.endsWith(QStringLiteral("error number 76: Path not found")));
    QVERIFY(!QFileInfo::exists(file));
}

void TestConfigWriter::ignoredReplaceKeepsOldFile()
{
    const QByteArray old("bind old \"file\"\r\n");
    const QString file = unreplaceableFile(old);

    TestContext t;
    t.interaction.answer(MessageAnswer::Ignore);
    t.context.buffer.setItemCount(0);
    QVERIFY(ConfigFileWriter::write(t.interaction, t.context.buffer, file, QStringLiteral("//head"),
                                    Game::Quake2));
    QCOMPARE(t.interaction.messages().size(), 1);
    QCOMPARE(readBytes(file), old);
}

void TestConfigWriter::missingFolder()
{
    TestContext t;
    t.interaction.answer(MessageAnswer::Abort);
    t.context.buffer.setItemCount(0);
    const QString file = path(QStringLiteral("no such folder/autoexec.cfg"));
    QVERIFY(!ConfigFileWriter::write(t.interaction, t.context.buffer, file, QStringLiteral("//head"),
                                     Game::Quake2));
    QCOMPARE(t.interaction.messages().size(), 1);
    QVERIFY(t.interaction.messages()[0].text.endsWith(QStringLiteral("error number 76: Path not found")));
    QVERIFY(!QFileInfo::exists(file));
}

void TestConfigWriter::tooLongLineLeftOut()
{
    // A line the reader could not take again is named in the writer's box; Ignore leaves it out.
    TestContext t;
    t.interaction.answer(MessageAnswer::Ignore);
    ItemBuffer buffer;
    buffer[1] = {ItemType::KeyBinding, QStringLiteral("a"), QStringLiteral("b")};
    buffer[2] = {ItemType::KeyBinding, QStringLiteral("x"), QString(32760, u'y')};
    buffer[3] = {ItemType::Comment, QString(), QStringLiteral("end")};
    buffer.setItemCount(3);
    const QString file = path(QStringLiteral("long.cfg"));
    QVERIFY(ConfigFileWriter::write(t.interaction, buffer, file, QStringLiteral("//head"), Game::Quake3));
    QCOMPARE(t.interaction.messages().size(), 1);
    QVERIFY(t.interaction.messages()[0].text.endsWith(
        QStringLiteral("error number 1005: A line to write is longer than 32767 characters (line 3)")));
    QCOMPARE(readBytes(file), QByteArray("//head\r\nbind a \"b\"\r\n// end\r\n"));
}

QTEST_GUILESS_MAIN(TestConfigWriter)
#include "tst_ConfigWriter.moc"
