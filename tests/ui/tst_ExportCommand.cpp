/*
 * Runs Export end to end. Each test fills the main window's item list, clicks buttons in the real
 * selection dialog, answers the save-file dialog with a path and reads back the bytes written.
 * Each test queues its answers on the scripted interaction (the dialog, the file, message boxes,
 * findings) before CommandRunner runs the command. Written files start with a dated header line:
 * headedToday checks that line and body strips it, so the expected bytes are compared below it.
 * init resets the program state and builds a fresh window. cleanup checks that nothing unexpected
 * was asked, that every answer was used and that the context's buffer was left clear.
 */
#include "app/AppContext.h"
#include "commands/ExportHeader.h"
#include "formats/Cp1252.h"
#include "games/GameConsole.h"
#include "support/TestContext.h"
#include "support/ui/CommandRunner.h"
#include "support/ui/ModalDriver.h"
#include "ui/ConfigListWidget.h"
#include "ui/FolderListWidget.h"
#include "ui/MainWindow.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Pairs of description and pattern separated by bars; saveDialogSettings expects this string in
// the save dialog's settings exactly as it stands.
const QString Filter = QStringLiteral("Quake configuration files (*.cfg)|*.cfg|All files (*.*)|*.*");

} // namespace

// Export end to end: the main window's real lists, the real selection dialog driven as a user would,
// the bytes of the written file.
class TestExportCommand : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase and deleted in cleanupTestCase, so it spans every test function.
    IsolatedSettings *m_settings = nullptr;
    QTemporaryDir m_dir;
    // m_context points at it from initTestCase on; init resets it before each test.
    ScriptedUserInteraction m_interaction;
    AppContext m_context;
    // Rebuilt in init after the state is reset, and destroyed last in cleanup.
    std::unique_ptr<MainWindow> m_window;

    // A file in the test's folder, written as the program writes paths.
    QString path(const QString &name) const { return QDir::toNativeSeparators(m_dir.filePath(name)); }
    ConfigListWidget *itemList() const { return m_window->itemList(); }
    // A snapshot of every row, used to show that Export leaves the list as it was.
    QList<ConfigItem> rows() const { return allRows(*itemList()); }

    // Four rows, one of each item kind. line(row) gives the bytes each row exports as, for a game
    // that writes settings with set.
    void fillList()
    {
        itemList()->insertAtTop({makeItem("Key binding", "MOUSE1", "+attack"),
                                 makeItem("Comment", "", "movement"),
                                 makeItem("Command alias", "+rj", "+jump; +attack"),
                                 makeItem("Quake setting", "sensitivity", "5")});
    }
    // The expected exported line for each fillList row: CRLF endings, values in quotes, and the
    // comment row written as "// text". Only rows 0 to 3 exist.
    static QByteArray line(int row)
    {
        static const QByteArray lines[] = {"bind MOUSE1 \"+attack\"\r\n", "// movement\r\n",
                                           "alias +rj \"+jump; +attack\"\r\n", "set sensitivity \"5\"\r\n"};
        return lines[row];
    }

    // The next selection dialog: clicks these buttons, then the closing one.
    void answerDialog(const QStringList &clicks, const QString &close = QStringLiteral("cmdOK"))
    {
        m_interaction.answerModal([clicks, close](QDialog *dialog) {
            // The inner callback runs while the dialog is open. It clicks the listed buttons in
            // order, then the closing one.
            return ModalDriver::run(dialog, [&](QDialog *up) {
                for (const QString &button : clicks)
                    ModalDriver::click(up, qPrintable(button));
                ModalDriver::click(up, qPrintable(close));
            });
        });
    }

    // Runs Export with these clicks in the selection dialog, saving to file; returns the bytes written.
    QByteArray exportTo(const QString &file, const QStringList &clicks)
    {
        // Queues the selection dialog's answer ahead of the file answer, the order in which Export
        // asks them.
        answerDialog(clicks);
        m_interaction.answerFile(file);
        // The run's result is not checked; the bytes read back show what happened.
        CommandRunner::run(*m_window, "cmdExport");
        return readBytes(file);
    }
    // Whether the bytes begin with the header line of today (or of yesterday, should the test run
    // across midnight).
    static bool headedToday(const QByteArray &bytes)
    {
        const QDate today = QDate::currentDate();
        for (const QDate &date : {today, today.addDays(-1)}) {
            // The header is built from the date, encoded as Cp1252 and followed by CRLF, exactly
            // as the file's first line must read.
            if (bytes.startsWith(Cp1252::encode(ExportHeader::build(date)) + "\r\n"))
                return true;
        }
        return false;
    }
    // What stands below the header line.
    static QByteArray body(const QByteArray &bytes) { return bytes.mid(bytes.indexOf("\r\n") + 2); }

private Q_SLOTS:
    void initTestCase()
    {
        m_settings = new IsolatedSettings;
        m_context.interaction = &m_interaction;
    }
    void cleanupTestCase() { delete m_settings; }
    void init()
    {
        m_interaction.reset();
        // Cleared so that cleanup's isClear check judges this test alone.
        m_context.buffer.clear();
        // A fresh state for each test, since tests change the game, the folders and the setup
        // path.
        m_context.state = ProgramState();
        m_context.state.game = Game::Quake2;
        // The setup file lies in the test's folder. The save dialog opens in that folder, and
        // Export must leave this path unchanged.
        m_context.state.setupPath = path(QStringLiteral("duel.kx"));
        m_window = std::make_unique<MainWindow>(m_context);
        // Availability for the still empty list; tests that fill the list call this again.
        m_window->updateAvailability();
    }
    void cleanup()
    {
        // Counts questions that came with no queued answer.
        QCOMPARE(m_interaction.unexpected(), 0);
        QCOMPARE(m_interaction.pendingAnswers(), 0);
        QVERIFY(m_context.buffer.isClear());
        m_window.reset();
    }

    void headerLine();
    void oneRow();
    void chosenRows_data();
    void chosenRows();
    void saveDialogSettings();
    void existingFileReplaced();
    void listAndFoldersUnchanged();
    void sortedListInSortedOrder();
    void nothingChosenAsksNoFile_data();
    void nothingChosenAsksNoFile();
    void cancelledSaveWritesNothing();
    void nameWithoutExtensionGetsCfg();
    void failedWriteIsSaidAtTheEnd();
    void unavailableWithEmptyList();
    void importedFileWrittenForItsGame_data();
    void importedFileWrittenForItsGame();
    void checkBeforeWriting_data();
    void checkBeforeWriting();
    void partsExecdFromTheModFolder_data();
    void partsExecdFromTheModFolder();
};

void TestExportCommand::headerLine()
{
    // A fixed date and an English locale give a fixed header text to compare.
    const QDate date(2026, 3, 14);
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    QCOMPARE(ExportHeader::build(date, english),
             QStringLiteral("//Created Saturday, 14 March 2026 by Kelvantrix - Contact me for anything at "));
    // A header built with another locale's day and month names is still recognised.
    QVERIFY(ExportHeader::isHeader(ExportHeader::build(date, QLocale(QLocale::German))));
    // Rejected: a line the game writes, a line with the same opening word only, and the header's
    // text inside a quoted value.
    QVERIFY(!ExportHeader::isHeader(u"// generated by quake, do not modify"));
    QVERIFY(!ExportHeader::isHeader(u"//Created by hand"));
    QVERIFY(!ExportHeader::isHeader(u"bind x \"//Created  by Kelvantrix - Contact me for anything at \""));
}

void TestExportCommand::oneRow()
{
    itemList()->insertAtTop({makeItem("Key binding", "F1", "say gg")});
    m_window->updateAvailability();
    const QString file = path(QStringLiteral("one.cfg"));
    // No clicks: OK at once exports the preselected first row, here the only one.
    const QByteArray bytes = exportTo(file, {});
    QVERIFY(headedToday(bytes));
    QCOMPARE(body(bytes), QByteArray("bind F1 \"say gg\"\r\n"));
}

void TestExportCommand::chosenRows_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QList<int>>("written");
    QTest::newRow("OK at once: the first row, preselected") << QStringList() << QList<int>{0};
    QTest::newRow("Select all") << QStringList{"cmdSelectAll"} << QList<int>{0, 1, 2, 3};
    // The first row is preselected, so inverting leaves rows 1 to 3.
    QTest::newRow("Invert selection") << QStringList{"cmdInvertSelection"} << QList<int>{1, 2, 3};
}

void TestExportCommand::chosenRows()
{
    QFETCH(QStringList, clicks);
    QFETCH(QList<int>, written);
    fillList();
    m_window->updateAvailability();
    QByteArray expected;
    // The expected bytes follow the list order of the chosen rows.
    for (int row : written)
        expected += line(row);
    const QByteArray bytes = exportTo(path(QStringLiteral("chosen.cfg")), clicks);
    // The header line stands first however few items were chosen.
    QVERIFY(headedToday(bytes));
    QCOMPARE(body(bytes), expected);
}

void TestExportCommand::saveDialogSettings()
{
    fillList();
    m_window->updateAvailability();
    answerDialog({});
    // nullopt stands for cancelling the save dialog, so exactly two questions are recorded.
    m_interaction.answerFile(std::nullopt);
    CommandRunner::run(*m_window, "cmdExport");
    const auto asked = m_interaction.asked();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked[0].kind, ScriptedUserInteraction::Kind::Modal);
    QCOMPARE(asked[1].kind, ScriptedUserInteraction::Kind::SaveFile);
    // The expected settings: the cfg pattern, the setup file's folder with a trailing native
    // separator, the filter, the number 1 and the dialog title.
    QCOMPARE(asked[1].dialog,
             (FileDialogSettings{QStringLiteral("*.cfg"), QDir::toNativeSeparators(m_dir.path() + u'/'),
                                 Filter, 1, QStringLiteral("Export configuration to file...")}));
}

void TestExportCommand::existingFileReplaced()
{
    fillList();
    m_window->updateAvailability();
    const QString file = path(QStringLiteral("existing.cfg"));
    // An older and longer file. The result must hold only the new bytes, so the old content must
    // be replaced as a whole, not overwritten from the start.
    writeBytes(file, "bind x \"an older and much longer file than the new one\"\r\n// and more\r\n");
    const QByteArray bytes = exportTo(file, {QStringLiteral("cmdSelectAll")});
    QVERIFY(headedToday(bytes));
    // All four rows, in list order.
    QCOMPARE(body(bytes), line(0) + line(1) + line(2) + line(3));
}

void TestExportCommand::listAndFoldersUnchanged()
{
    fillList();
    m_window->folderList()->append(QStringLiteral("baseq2"));
    // A selection in the main list that the dialog's own choice must not disturb.
    itemList()->selectRow(3);
    m_window->updateAvailability();
    const QList<ConfigItem> before = rows();
    exportTo(path(QStringLiteral("unchanged.cfg")), {QStringLiteral("cmdSelectAll")});
    QCOMPARE(rows(), before);
    QCOMPARE(itemList()->selectedRow(), 3);
    QCOMPARE(m_window->folderList()->count(), 1);
    // The setup path is unchanged, so exporting does not re-point the setup at the written file.
    QCOMPARE(m_context.state.setupPath, path(QStringLiteral("duel.kx")));
}

void TestExportCommand::sortedListInSortedOrder()
{
    fillList();
    // With the list sorted by its item column, the export follows the visible order.
    itemList()->setSortColumn(2);
    m_window->updateAvailability();
    // By the item column: "", "+rj", "MOUSE1", "sensitivity".
    QCOMPARE(body(exportTo(path(QStringLiteral("sorted.cfg")), {QStringLiteral("cmdSelectAll")})),
             line(1) + line(2) + line(0) + line(3));
}

void TestExportCommand::nothingChosenAsksNoFile_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("close");
    QTest::addColumn<int>("boxes");
    // Cancel ends the command with nothing more asked. OK with nothing selected shows one message
    // box, answered Ok.
    QTest::newRow("Cancel") << QStringList{"cmdSelectAll"} << "cmdCancel" << 0;
    QTest::newRow("OK, none selected") << QStringList{"cmdDeselectAll"} << "cmdOK" << 1;
}

void TestExportCommand::nothingChosenAsksNoFile()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, close);
    QFETCH(int, boxes);
    fillList();
    m_window->updateAvailability();
    // The folder's files before the run; they are compared after it to show that nothing was
    // written.
    const QStringList files = QDir(m_dir.path()).entryList(QDir::Files);
    answerDialog(clicks, close);
    if (boxes)
        m_interaction.answer(MessageAnswer::Ok);
    CommandRunner::run(*m_window, "cmdExport");
    // The selection dialog plus any box, and never a file question.
    QCOMPARE(m_interaction.asked().size(), 1 + boxes);
    QCOMPARE(m_interaction.messages().size(), boxes);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), files);
}

void TestExportCommand::cancelledSaveWritesNothing()
{
    fillList();
    m_window->updateAvailability();
    const QStringList files = QDir(m_dir.path()).entryList(QDir::Files);
    answerDialog({QStringLiteral("cmdSelectAll")});
    // Cancelling at the file step writes nothing and shows no message.
    m_interaction.answerFile(std::nullopt);
    CommandRunner::run(*m_window, "cmdExport");
    QVERIFY(m_interaction.messages().isEmpty());
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), files);
}

void TestExportCommand::nameWithoutExtensionGetsCfg()
{
    // "exec mine" in the game looks for mine.cfg.
    fillList();
    m_window->updateAvailability();
    answerDialog({QStringLiteral("cmdSelectAll")});
    // A name without an extension; the file is written as mine.cfg, and no file without the
    // extension appears.
    m_interaction.answerFile(path(QStringLiteral("mine")));
    CommandRunner::run(*m_window, "cmdExport");
    QVERIFY(m_interaction.messages().isEmpty());
    QVERIFY(QFile::exists(path(QStringLiteral("mine.cfg"))));
    QVERIFY(!QFile::exists(path(QStringLiteral("mine"))));
}

void TestExportCommand::failedWriteIsSaidAtTheEnd()
{
    fillList();
    m_window->updateAvailability();
    answerDialog({});
    // The folder in this path does not exist, so the write fails.
    const QString file = path(QStringLiteral("no such folder/out.cfg"));
    m_interaction.answerFile(file);
    // The writer's box is answered Abort and the closing report Ok, in the order they appear.
    m_interaction.answer(MessageAnswer::Abort);
    m_interaction.answer(MessageAnswer::Ok);
    CommandRunner::run(*m_window, "cmdExport");
    // The writer's box, then the end names the file not written.
    QCOMPARE(m_interaction.messages().size(), 2);
    QCOMPARE(m_interaction.messages().front().title, QStringLiteral("Error parsing data!"));
    QCOMPARE(m_interaction.messages()[1].title, QStringLiteral("Export configuration to file..."));
    // The closing message gives the native path, the error and its text, and says that any
    // existing file is unchanged.
    QCOMPARE(m_interaction.messages()[1].text,
             QDir::toNativeSeparators(file) +
                 QStringLiteral(" was not written (error 76: Path not found); the file there is as it was."));
    QCOMPARE(m_interaction.messages()[1].icon, MessageIcon::Error);
}

void TestExportCommand::unavailableWithEmptyList()
{
    // With no rows the command is unavailable: run returns false and nothing is asked.
    QVERIFY(!CommandRunner::run(*m_window, "cmdExport"));
    QVERIFY(m_interaction.asked().isEmpty());
}

void TestExportCommand::importedFileWrittenForItsGame_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Game>("game");
    QTest::addColumn<QByteArray>("written");
    // Fixture files sit in the test data folder that the macro names.
    const auto fixture = [](const char *name) {
        return QStringLiteral(KELVANTRIX_TEST_DATA "/") + QLatin1String(name);
    };
    // Quake has no set: a setting is its name and value alone.
    QTest::newRow("Quake") << fixture("quake1-config.cfg") << Game::Quake1
                           << QByteArray("bind TAB \"+showscores\"\r\n"
                                         "bind ENTER \"+jump\"\r\n"
                                         "bind + \"sizeup\"\r\n"
                                         "bind MOUSE1 \"+attack\"\r\n"
                                         "_cl_name \"player\"\r\n"
                                         "_cl_color \"4\"\r\n"
                                         "sensitivity \"3\"\r\n"
                                         "viewsize \"100\"\r\n");
    QTest::newRow("Quake II") << fixture("quake2-config.cfg") << Game::Quake2
                              << QByteArray("// generated by quake, do not modify\r\n"
                                            "bind TAB \"inven\"\r\n"
                                            "bind ENTER \"invuse\"\r\n"
                                            "bind ESCAPE \"togglemenu\"\r\n"
                                            "bind ' \"inven\"\r\n"
                                            "bind , \"+moveleft\"\r\n"
                                            "bind MOUSE1 \"+attack\"\r\n"
                                            "bind MWHEELUP \"weapnext\"\r\n"
                                            "set vid_ref \"gl\"\r\n"
                                            "set name \"Grunt\"\r\n"
                                            "set skin \"male/grunt\"\r\n"
                                            "set hand \"2\"\r\n"
                                            "set sensitivity \"6\"\r\n");
    // unbindall stays a command; seta stays seta, so the game keeps saving the settings.
    QTest::newRow("Quake III") << fixture("quake3-q3config.cfg") << Game::Quake3
                               << QByteArray("// generated by quake, do not modify\r\n"
                                             "unbindall\r\n"
                                             "bind TAB \"+scores\"\r\n"
                                             "bind ENTER \"+button2\"\r\n"
                                             "bind SPACE \"+moveup\"\r\n"
                                             "bind 1 \"weapon 1\"\r\n"
                                             "bind MOUSE1 \"+attack\"\r\n"
                                             "seta com_hunkMegs \"56\"\r\n"
                                             "seta name \"^1Ranger\"\r\n"
                                             "seta cg_fov \"110\"\r\n"
                                             "seta sensitivity \"5\"\r\n");
    // Whatever alignment the file uses, each line is written with single spaces and a quoted
    // value.
    QTest::newRow("Quake III, aligned with tabs")
        << fixture("tab-aligned.cfg") << Game::Quake3
        << QByteArray("bind END \"centerview\"\r\nbind PGDN \"lookdown\"\r\nseta cg_fov \"110\"\r\n"
                      "seta cg_drawFPS \"1\"\r\n");
    // The semicolons stay inside the quotes.
    QTest::newRow("scripts") << fixture("scripts.cfg") << Game::Quake2
                             << QByteArray("// rocket jump\r\n"
                                           "alias +rj \"+jump; +attack\"\r\n"
                                           "alias -rj \"-jump; -attack\"\r\n"
                                           "bind MOUSE2 \"+rj\"\r\n"
                                           "// zoom toggle\r\n"
                                           "set zoomin \"fov 30; sensitivity 2; set zoom vstr zoomout\"\r\n"
                                           "set zoomout \"fov 110; sensitivity 5; set zoom vstr zoomin\"\r\n"
                                           "set zoom \"vstr zoomin\"\r\n"
                                           "bind z \"vstr zoom\"\r\n");
}

void TestExportCommand::importedFileWrittenForItsGame()
{
    QFETCH(QString, file);
    QFETCH(Game, game);
    QFETCH(QByteArray, written);
    m_context.state.game = game;
    // Import asks for a file and then opens the same selection dialog, so both answers are queued
    // before it runs.
    m_interaction.answerFile(file);
    answerDialog({QStringLiteral("cmdSelectAll")});
    CommandRunner::run(*m_window, "cmdImportSettings");
    // Importing fills the item list; recomputing availability makes Export available.
    m_window->updateAvailability();
    const QByteArray bytes = exportTo(path(QStringLiteral("game.cfg")), {QStringLiteral("cmdSelectAll")});
    QVERIFY(headedToday(bytes));
    QCOMPARE(body(bytes), written);
}

void TestExportCommand::checkBeforeWriting_data()
{
    QTest::addColumn<bool>("writeAnyway");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Write anyway") << true;
}

void TestExportCommand::checkBeforeWriting()
{
    QFETCH(bool, writeAnyway);

    // In a Quake 3 setup the alias of row 3 will not run; the finding names its list row, even when
    // only some rows are exported. The setting made in the program is one Quake III saves: seta.
    m_context.state.game = Game::Quake3;
    fillList();
    m_window->updateAvailability();
    const QString file = path(QStringLiteral("check.cfg"));
    // Removes any earlier file, so its existence afterwards shows whether this run wrote it.
    QFile::remove(file);
    // Inverting the preselection drops the first row and exports the comment, the alias and the
    // setting.
    answerDialog({QStringLiteral("cmdInvertSelection")});
    m_interaction.answerFile(file);
    // The answer to the findings shown before writing: true writes anyway, false cancels.
    m_interaction.answerFindings(writeAnyway);
    CommandRunner::run(*m_window, "cmdExport");
    const QByteArray written = readBytes(file);
    const auto shown = m_interaction.shownFindings();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.front().size(), 1);
    QCOMPARE(shown.front().front().row, 3);
    // In both cases the last question is a box titled with the command that names the file.
    QCOMPARE(m_interaction.asked().back().title, QStringLiteral("Export configuration to file..."));
    QVERIFY(m_interaction.asked().back().text.contains(QLatin1String("check.cfg")));
    QCOMPARE(QFile::exists(file), writeAnyway);
    if (writeAnyway)
        QCOMPARE(body(written), line(1) + "alias +rj \"+jump; +attack\"\r\n" + "seta sensitivity \"5\"\r\n");
}

void TestExportCommand::partsExecdFromTheModFolder_data()
{
    QTest::addColumn<QString>("file");        // below the test's folder
    QTest::addColumn<QStringList>("folders"); // the setup's configuration folders
    QTest::addColumn<QString>("modFolder");   // the folder the game runs, below the test's folder
    QTest::addColumn<bool>("known");          // whether the program can tell that folder
    QTest::addColumn<bool>("writeAnyway");

    const QStringList baseq2{QStringLiteral("baseq2")};
    // Rows where the target lies at or below a folder the program can tell is the game's: there is
    // one finding, which is accepted, and the file is written.
    QTest::newRow("in a sub-folder of a configuration folder")
        << "Quake2/baseq2/cfgs/mine.cfg" << baseq2 << "Quake2/baseq2" << true << false;
    QTest::newRow("two folders down") << "Quake2/baseq2/cfgs/duel/mine.cfg" << baseq2 << "Quake2/baseq2" << true
                                      << false;
    QTest::newRow("in the configuration folder") << "Quake2/baseq2/mine.cfg" << baseq2 << "Quake2/baseq2"
                                                 << true << false;
    QTest::newRow("in a mod below the game folder, not in the setup")
        << "Quake2/ctf/cfgs/mine.cfg" << baseq2 << "Quake2/ctf" << true << false;
    // The test replaces <dir> with the temporary folder's path, giving an absolute folder entry.
    QTest::newRow("a configuration folder given as a full path")
        << "Mods/rally/cfg/mine.cfg" << QStringList{QStringLiteral("<dir>/Mods/rally")} << "Mods/rally" << true
        << false;
    // Outside any known folder, a second finding says so, and the answer decides whether anything
    // is written.
    QTest::newRow("outside every game folder, written anyway")
        << "Elsewhere/cfgs/mine.cfg" << baseq2 << "Elsewhere/cfgs" << false << true;
    QTest::newRow("outside every game folder, cancelled")
        << "Elsewhere/cfgs/mine.cfg" << baseq2 << "Elsewhere/cfgs" << false << false;
    // The game folder itself counts as a folder the program cannot tell.
    QTest::newRow("in the game folder itself") << "Quake2/mine.cfg" << baseq2 << "Quake2" << false << true;
}

void TestExportCommand::partsExecdFromTheModFolder()
{
    QFETCH(QString, file);
    QFETCH(QStringList, folders);
    QFETCH(QString, modFolder);
    QFETCH(bool, known);
    QFETCH(bool, writeAnyway);

    // A Quake II setup too large for one file, exported into a folder below the mod folder.
    QTemporaryDir dir;
    // Set after the window exists; the export reads the game folder when it runs.
    m_context.state.gameFolders[Game::Quake2] = QDir::toNativeSeparators(dir.filePath(QStringLiteral("Quake2")));
    for (const QString &folder : folders)
        m_window->folderList()->append(QString(folder).replace(QStringLiteral("<dir>"), dir.path()));
    QList<ConfigItem> items;
    // 1200 aliases make a setup that the check reports as going into parts.
    for (int i = 0; i < 1200; ++i)
        items.append(makeItem("Command alias", qPrintable(QStringLiteral("line%1").arg(i)),
                              qPrintable(QStringLiteral("say line %1 of the setup").arg(i))));
    itemList()->insertAtTop(items);
    m_window->updateAvailability();
    const QString target = dir.filePath(file);
    // Creates the target's folder, since the file answer names a path inside it.
    QVERIFY(QDir().mkpath(QFileInfo(target).path()));

    answerDialog({QStringLiteral("cmdSelectAll")});
    m_interaction.answerFile(QDir::toNativeSeparators(target));
    // The check says the setup goes into parts; where the program cannot tell from where the game runs
    // the file, it says that too.
    m_interaction.answerFindings(known || writeAnyway);
    CommandRunner::run(*m_window, "cmdExport");
    const auto shown = m_interaction.shownFindings();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.front().size(), known ? 1 : 2);
    if (!known) {
        QVERIFY2(shown.front().back().effect.contains(QLatin1String("mine.cfg lies in no game or mod folder")),
                 qPrintable(shown.front().back().effect));
    }
    QCOMPARE(QFile::exists(target), known || writeAnyway);
    if (!QFile::exists(target))
        return;

    // The game, running the mod folder, finds every part by the name its exec gives and runs every line.
    const QDir mod(dir.filePath(modFolder));
    // Reads a part from the mod folder as the game would, decoding Cp1252; a file that cannot be
    // opened gives nullopt.
    const auto source = [&](const QString &name) -> std::optional<QString> {
        QFile part(mod.filePath(name));
        if (!part.open(QIODevice::ReadOnly))
            return std::nullopt;
        return Cp1252::decode(part.readAll());
    };
    // The exec name is the target's path relative to the mod folder, for instance cfgs/mine.cfg in
    // the first row.
    const QString execName = mod.relativeFilePath(target);
    QVERIFY(QFile::exists(mod.filePath(execName)));
    // Runs the top file and each exec it reaches through source, returning the words of each line
    // run.
    const QList<QStringList> ran = GameConsole::execute(execName, source, Game::Quake2);
    int made = 0;
    for (const QStringList &words : ran)
        made += words.value(0) == QLatin1String("alias") ? 1 : 0;
    // Every alias must be reached through the chain of parts, none lost at a split.
    QCOMPARE(made, items.size());
    // The second part sits beside the first, with "-2" added to the name.
    QVERIFY(QFile::exists(QFileInfo(target).dir().filePath(QStringLiteral("mine-2.cfg"))));
}

QTEST_MAIN(TestExportCommand)
#include "tst_ExportCommand.moc"
