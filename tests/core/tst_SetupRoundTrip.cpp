/*
 * Saves setups through SetupFile and opens them again. Answers for the dialogs and message boxes
 * are queued in advance on the context's interaction, which also records every box shown and every
 * question asked. Round trips run for every game: each row, setting form and game must come back,
 * and each opening must show no message. The other tests look at the boxes a save shows, the
 * file's bytes, and the files in the folder afterwards.
 */
#include "app/Game.h"
#include "commands/SetupFile.h"
#include "formats/ConfigFileWriter.h"
#include "support/PlayerProcess.h"
#include "support/TestContext.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Needed to hold MessageAnswer values in QTest data columns.
Q_DECLARE_METATYPE(MessageAnswer)

// Setups saved and opened again: every row comes back, a failed open never lets a later Save overwrite
// a file, a file the user may write is written over where its folder takes no new file only when the
// player agrees, and a setup the reader could not take again is refused before its file is touched.
class TestSetupRoundTrip : public QObject
{
    Q_OBJECT

private:
    // Made in initTestCase and deleted in cleanupTestCase. Nothing wipes it between the test
    // functions.
    IsolatedSettings *m_settings = nullptr;
    // Every file of the run goes here, so later tests see files that earlier ones left behind.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Replaces every row of the context's list with the given ones, in order.
    static void setRows(TestContext &t, const QList<ConfigItem> &rows)
    {
        t.items.removeAll();
        t.items.insertAtTop(rows);
    }

private Q_SLOTS:
    void initTestCase() { m_settings = new IsolatedSettings; }
    void cleanupTestCase() { delete m_settings; }
    void awkwardRowsComeBack_data();
    void awkwardRowsComeBack();
    void namesThatWouldChangeRefused_data();
    void namesThatWouldChangeRefused();
    void settingFormsComeBack();
    void failedOpenThenSave();
    void writableFileInReadOnlyFolder_data();
    void writableFileInReadOnlyFolder();
    void unreadableSaveRefused_data();
    void unreadableSaveRefused();
};

void TestSetupRoundTrip::awkwardRowsComeBack_data()
{
    QTest::addColumn<ConfigItem>("row");

    // Each row is saved between two comments, so a row that swallowed or split its neighbours
    // would change what is read back.
    QTest::newRow("nameless, empty") << makeItem("Quake setting", "", "");
    QTest::newRow("nameless, two words") << makeItem("Quake setting", "", "echo hello");
    QTest::newRow("nameless binding") << makeItem("Quake setting", "", "bind x +attack");
    QTest::newRow("nameless comment") << makeItem("Quake setting", "", "// c");
    QTest::newRow("nameless keyword") << makeItem("Quake setting", "", "settings");
    QTest::newRow("bare command") << makeItem("Quake setting", "", "unbindall");
    QTest::newRow("command") << makeItem("Quake setting", "exec", "defrag.cfg");
    QTest::newRow("command arguments") << makeItem("Quake setting", "give", "health 100");
    // A value holding a quote and a trailing note must come back whole, not cut at the quote.
    QTest::newRow("value with a note") << makeItem("Quake setting", "g_gametype", "4\"   // 0:FFA");
    QTest::newRow("comment on the program") << makeItem("Comment", "", "Kelvantrix rocks");
    QTest::newRow("comment like a header") << makeItem("Comment", "", "Kelvantrix, the config keeper");
    QTest::newRow("binding with ; inside") << makeItem("Key binding", "k", "say gg; kill");
    // A binding with an empty key name also comes back as it went.
    QTest::newRow("empty key") << makeItem("Key binding", "", "+attack");
    // Names that are one word as the reader cuts them, though odd.
    QTest::newRow("setting name with a quote inside") << makeItem("Quake setting", "a\"b", "1");
    QTest::newRow("setting name with ;") << makeItem("Quake setting", "x;y", "1");
    QTest::newRow("setting name like a comment") << makeItem("Quake setting", "//x", "1");
    QTest::newRow("setting name like a keyword") << makeItem("Quake setting", "bindings", "1");
}

void TestSetupRoundTrip::namesThatWouldChangeRefused_data()
{
    QTest::addColumn<ConfigItem>("row");
    QTest::addColumn<MessageAnswer>("answer");

    // Saved as they stand, each would come back as another item: "cl run" as the setting cl.
    QTest::newRow("setting name with a space") << makeItem("Quake setting", "cl run", "say HI") << MessageAnswer::Abort;
    // The answers alternate between Abort and Ignore, so both paths run across these names.
    QTest::newRow("setting name with spaces around") << makeItem("Quake setting", " cl ", "1") << MessageAnswer::Ignore;
    QTest::newRow("setting name with a tab") << makeItem("Quake setting", "cl\trun", "1") << MessageAnswer::Abort;
    QTest::newRow("setting name in quotes") << makeItem("Quake setting", "\"ab\"", "1") << MessageAnswer::Ignore;
    QTest::newRow("setting name with a line break") << makeItem("Quake setting", "a\nb", "1") << MessageAnswer::Abort;
    QTest::newRow("alias name with a space") << makeItem("Command alias", "+my zoom", "fov 30") << MessageAnswer::Ignore;
    QTest::newRow("alias name ending in a quote") << makeItem("Command alias", "z\"", "fov 30") << MessageAnswer::Abort;
    QTest::newRow("key name with a space") << makeItem("Key binding", "my key", "+attack") << MessageAnswer::Ignore;
    QTest::newRow("key name a quote") << makeItem("Key binding", "\"", "+attack") << MessageAnswer::Abort;
}

void TestSetupRoundTrip::namesThatWouldChangeRefused()
{
    QFETCH(ConfigItem, row);
    QFETCH(MessageAnswer, answer);

    const QString file = path(QStringLiteral("names.kx"));
    // An existing file, so that Abort can be seen to leave its bytes untouched.
    const QByteArray old("//Kelvantrix;1;a;b;c;0;\r\nbind old \"file\"\r\n");
    writeBytes(file, old);
    TestContext t;
    t.context.state.setupPath = file;
    t.context.state.game = Game::Quake2;
    const QList<ConfigItem> kept{makeItem("Comment", "", "first"), makeItem("Key binding", "x", "+jump")};
    // The refused row sits second, between two rows that must survive an Ignore.
    setRows(t, {kept.front(), row, kept.back()});
    // Answers are used in the order the boxes appear. The first goes to the parsing error; after
    // an Abort, the queued Ok answers the box reporting the failed save.
    t.interaction.answer(answer);
    if (answer == MessageAnswer::Abort)
        t.interaction.answer(MessageAnswer::Ok); // the save's own message
    SetupFile::save(t.context);

    const auto boxes = t.interaction.messages();
    QVERIFY(!boxes.isEmpty());
    QCOMPARE(boxes.front().title, QStringLiteral("Error parsing data!"));
    QCOMPARE(boxes.front().buttons, MessageButtons::AbortRetryIgnore);
    QVERIFY2(boxes.front().text.contains(QLatin1String("error number 1006: A name to write holds a space")),
             qPrintable(boxes.front().text));
    QVERIFY2(boxes.front().text.endsWith(QLatin1String("(line 3)")), qPrintable(boxes.front().text.right(40)));
    if (answer == MessageAnswer::Abort) {
        // The old file is as it was.
        QCOMPARE(readBytes(file), old);
        return;
    }
    // Ignore leaves that item out; every other comes back as it went.
    TestContext opened;
    opened.interaction.answerFile(file);
    // The file is opened with a fresh context. With Ignore, the refused row is left out and
    // nothing else is lost.
    SetupFile::open(opened.context);
    QCOMPARE(opened.interaction.messages().size(), 0);
    QCOMPARE(opened.items.rows(), kept);
}

void TestSetupRoundTrip::awkwardRowsComeBack()
{
    QFETCH(ConfigItem, row);
    // Every game in turn, each writing its own file named by the game's stored number.
    for (const Game game : Games) {
        TestContext t;
        t.context.state.game = game;
        // The setup path names only the folder; the file itself comes from the answered save
        // dialog.
        t.context.state.setupPath = m_dir.path() + u'/';
        const QList<ConfigItem> rows{makeItem("Comment", "", "first"), row, makeItem("Comment", "", "last")};
        setRows(t, rows);
        const QString file = path(QStringLiteral("awkward%1.kx").arg(storedNumber(game)));
        t.interaction.answerFile(file);
        SetupFile::saveAs(t.context);

        TestContext opened;
        opened.interaction.answerFile(file);
        SetupFile::open(opened.context);
        // Opening must show no message, and the game and every row must come back equal.
        QCOMPARE(opened.interaction.messages().size(), 0);
        QCOMPARE(opened.context.state.game, game);
        QCOMPARE(opened.items.rows(), rows);
    }
}

void TestSetupRoundTrip::settingFormsComeBack()
{
    // Copies the item and sets its form; the last row keeps the form that makeItem gives it.
    const auto formed = [](ConfigItem item, SettingForm form) {
        item.form = form;
        return item;
    };
    // The cvar_restart value is an empty quoted string followed by a note; as checked below, it is
    // written bare, without the quotes.
    const QList<ConfigItem> rows{
        formed(makeItem("Quake setting", "floodprot", "4 4 10"), SettingForm::Bare),
        formed(makeItem("Quake setting", "nick", "{Doom}"), SettingForm::Set),
        formed(makeItem("Quake setting", "name", "Player One"), SettingForm::BareQuoted),
        formed(makeItem("Quake setting", "cvar_restart", "\"\"// reset variables"), SettingForm::Bare),
        makeItem("Quake setting", "sensitivity", "5")};
    for (const Game game : Games) {
        TestContext t;
        t.context.state.game = game;
        t.context.state.setupPath = m_dir.path() + u'/';
        setRows(t, rows);
        const QString file = path(QStringLiteral("forms%1.kx").arg(storedNumber(game)));
        t.interaction.answerFile(file);
        SetupFile::saveAs(t.context);
        const QByteArray saved = readBytes(file);
        // Each line is matched with CRLF on both sides, so it must stand as a whole line of the
        // file.
        QVERIFY(saved.contains("\r\nfloodprot 4 4 10\r\n"));
        QVERIFY(saved.contains("\r\nset nick \"{Doom}\"\r\n"));
        QVERIFY(saved.contains("\r\nname \"Player One\"\r\n"));
        QVERIFY(saved.contains("\r\ncvar_restart // reset variables\r\n"));

        TestContext opened;
        opened.interaction.answerFile(file);
        SetupFile::open(opened.context);
        const QList<ConfigItem> back = opened.items.rows();
        QCOMPARE(back, rows);
        // Each row is written again as it was: the form it was read in, or the game's own for the one
        // made in the program.
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // A row in the game's own form may be read back in another form; it only has to be
            // written the same way.
            if (rows[i].form != SettingForm::Game)
                QCOMPARE(back[i].form, rows[i].form);
            QCOMPARE(ConfigFileWriter::line(back[i], game), ConfigFileWriter::line(rows[i], game));
        }
    }
}

void TestSetupRoundTrip::failedOpenThenSave()
{
    TestContext t;
    setRows(t, {makeItem("Key binding", "MOUSE1", "+attack")});
    const QString setup = path(QStringLiteral("mine.kx"));
    t.interaction.answerFile(setup);
    SetupFile::saveAs(t.context);
    const QByteArray saved = readBytes(setup);
    QVERIFY(saved.contains("MOUSE1"));

    // Opening a Quake config fails; the window is reset to an empty setup.
    const QString cfg = path(QStringLiteral("autoexec.cfg"));
    // Not a setup, so opening it fails, and the queued Ok answers the error box.
    writeBytes(cfg, "bind x y\r\n");
    t.interaction.answerFile(cfg);
    t.interaction.answer(MessageAnswer::Ok);
    SetupFile::open(t.context);
    QCOMPARE(t.items.rowCount(), 0);

    // Save then asks where, and cancelling it leaves the setup that was open before as it was.
    t.interaction.reset();
    // The save dialog is cancelled.
    t.interaction.answerFile(std::nullopt);
    SetupFile::save(t.context);
    // The failed open dropped the earlier path, so Save asks for a file, with no name filled in,
    // instead of writing over mine.kx.
    QCOMPARE(t.interaction.asked().size(), 1);
    QCOMPARE(t.interaction.asked().front().kind, ScriptedUserInteraction::Kind::SaveFile);
    QCOMPARE(t.interaction.asked().front().dialog.fileName, QString());
    QCOMPARE(readBytes(setup), saved);
}

void TestSetupRoundTrip::writableFileInReadOnlyFolder_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("saved");

    QTest::newRow("write over it") << MessageAnswer::Yes << true;
    QTest::newRow("keep it") << MessageAnswer::No << false;
}

void TestSetupRoundTrip::writableFileInReadOnlyFolder()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, saved);

    // The folder takes no new file (so no temporary file beside the setup), but the setup itself may
    // be written: the save asks before it writes over the file itself.
    const QString folder = path(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/setup.kx");
    const QByteArray old("//Kelvantrix;1;a;b;c;0;\r\nbind old \"file\"\r\n");
    writeBytes(file, old);
    openToPlayers(m_dir.path());
    // Read and search for everyone but no write, so no file can be created inside the folder.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::ExeOther);
    // The file itself may be read and written by everyone.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                    QFile::ReadOther | QFile::WriteOther);

    // The run either reports Skipped, with a reason that becomes the skip message, or must report
    // Ran; seen holds what the lambda returned.
    const PlayerRun run =
        PlayerRun::run([] { return QString(); },
                       [&] {
                           TestContext t;
                           t.context.state.setupPath = file;
                           setRows(t, {makeItem("Key binding", "MOUSE1", "+attack")});
                           // Yes or No answers the write-over question; Ok answers the failure box
                           // that only a No brings.
                           t.interaction.answer(answer);
                           t.interaction.answer(MessageAnswer::Ok);
                           // The list starts with whether save returned true, followed by each
                           // box's title and text in order.
                           QStringList seen{SetupFile::save(t.context) ? QStringLiteral("saved")
                                                                       : QStringLiteral("not saved")};
                           for (const auto &box : t.interaction.messages())
                               seen << box.title << box.text;
                           return seen;
                       });
    if (run.result == PlayerRun::Result::Skipped)
        QSKIP(qPrintable(run.reason));
    QVERIFY2(run.result == PlayerRun::Result::Ran, qPrintable(run.reason));

    QStringList expected{
        saved ? QStringLiteral("saved") : QStringLiteral("not saved"), QStringLiteral("Writing setup.kx"),
        QStringLiteral("The folder does not allow a safe save of %1. Write over the file itself? "
                       "If the write fails, the file can be lost.")
            .arg(file)};
    if (!saved)
        expected << QStringLiteral("Error saving file")
                 << QStringLiteral("An error occured while saving the file!\r\n\r\n%1 was not written; the file "
                                   "there is as it was. The setup is not saved.")
                        .arg(file);
    QCOMPARE(run.seen, expected);
    if (saved)
        QVERIFY(readBytes(file).endsWith("\r\nbind MOUSE1 \"+attack\"\r\n"));
    else
        QCOMPARE(readBytes(file), old);
    // Hidden files count too: whichever answer was given, only setup.kx may remain in the folder.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("setup.kx")});
}

void TestSetupRoundTrip::unreadableSaveRefused_data()
{
    // Each row gives how many folders the context lists, the single item to save, and the file
    // line that the error box must name.
    QTest::addColumn<int>("folderCount");
    QTest::addColumn<ConfigItem>("row");
    QTest::addColumn<int>("line"); // the line the box names, counted from 1

    // 33 characters and a separator per folder: 1000 folders make a header of some 34,000 characters.
    QTest::newRow("header of many long folders") << 1000 << makeItem("Comment", "", "x") << 1;
    // The line read fine at 32,767 characters; its quotes make it 32,769.
    QTest::newRow("quotes make the line too long")
        << 0 << ConfigItem{ItemType::QuakeSetting, QStringLiteral("a"), QString(32761, u'x')} << 2;
}

void TestSetupRoundTrip::unreadableSaveRefused()
{
    QFETCH(int, folderCount);
    QFETCH(ConfigItem, row);
    QFETCH(int, line);

    const QString file = path(QStringLiteral("refused.kx"));
    const QByteArray old("//Kelvantrix;1;a;b;c;0;\r\nbind old \"file\"\r\n");
    writeBytes(file, old);

    // Taken after refused.kx is written, while files from earlier tests may still be in the
    // folder, so the comparison at the end shows only that the save added nothing.
    const QStringList filesBefore = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
    TestContext t;
    t.context.state.setupPath = file;
    t.context.state.game = Game::Quake3;
    // Each folder is 29 characters of path plus a four-digit number, from mod0000 to mod0999, so
    // 33 characters each.
    for (int i = 0; i < folderCount; ++i)
        t.configFolders.append(QStringLiteral("/home/player/games/quake2/mod%1").arg(i, 4, 10, QChar(u'0')));
    setRows(t, {row});
    // Retry shows the same error box again, Abort then stops the save, and Ok closes the failure
    // report: three boxes in all.
    t.interaction.answer(MessageAnswer::Retry);
    t.interaction.answer(MessageAnswer::Abort);
    t.interaction.answer(MessageAnswer::Ok);
    SetupFile::save(t.context);

    const auto boxes = t.interaction.messages();
    QCOMPARE(boxes.size(), 3);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(boxes[i].title, QStringLiteral("Error parsing data!"));
        QCOMPARE(boxes[i].buttons, MessageButtons::AbortRetryIgnore);
        QVERIFY2(
            boxes[i].text.endsWith(
                QStringLiteral("error number 1005: A line to write is longer than 32767 characters (line %1)")
                    .arg(line)),
            qPrintable(boxes[i].text.right(120)));
    }
    // The failure report repeats the error number and line, and writes the path with native
    // separators.
    QCOMPARE(boxes[2].text, QStringLiteral("An error occured while saving the file!\r\n\r\n%1 was not written (error "
                                           "1005: A line to write is longer than 32767 characters, line %2); the "
                                           "file there is as it was. The setup is not saved.")
                                .arg(QDir::toNativeSeparators(file))
                                .arg(line));
    // The old bytes are intact.
    QCOMPARE(readBytes(file), old);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
}

QTEST_GUILESS_MAIN(TestSetupRoundTrip)
#include "tst_SetupRoundTrip.moc"
