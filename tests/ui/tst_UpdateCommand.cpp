/*
 * Runs the update of autoexec.cfg through the main window end to end and checks what it asks, what
 * its check reports and the exact bytes it writes. For each test function, init builds a new
 * temporary tree with game folders for the three Quake versions and a folder outside them, sets
 * the game to Quake 2, and makes a window over a reset AppContext. Tests then fill the item list
 * and folder list, queue the answers ScriptedUserInteraction hands out in order, and run cmdUpdate
 * through CommandRunner. Written files are compared byte for byte against the date header
 * ExportHeader builds, encoded as CP1252, followed by the expected lines. cleanup demands that
 * every queued answer was used, nothing unscripted was asked, and the context's buffer is clear.
 */
#include "app/AppContext.h"
#include "commands/ExportHeader.h"
#include "commands/UpdateCommand.h"
#include "formats/Cp1252.h"
#include "games/GameConsole.h"
#include "support/TestContext.h"
#include "support/ui/CommandRunner.h"
#include "ui/ConfigListWidget.h"
#include "ui/FolderListWidget.h"
#include "ui/MainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

// Registered so Game values can fill a _data column and be read back by QFETCH.
Q_DECLARE_METATYPE(Game)

// The update of autoexec.cfg end to end: the main window's real lists, real game and mod folders.
class TestUpdateCommand : public QObject
{
    Q_OBJECT

private:
    IsolatedSettings *m_settings = nullptr;
    // Held by pointer so init can replace it with a new QTemporaryDir per test function; the old
    // one is removed with everything written into it.
    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedUserInteraction m_interaction;
    AppContext m_context;
    std::unique_ptr<MainWindow> m_window;

    // Native separators, because the update's messages show paths in that form and the tests
    // compare them as whole strings.
    QString path(const QString &name) const { return QDir::toNativeSeparators(m_dir->filePath(name)); }
    QString autoexec(const QString &folder) const { return path(folder + QStringLiteral("/autoexec.cfg")); }
    // The same, with every link of the test's own folder resolved, as the update shows it.
    QString resolvedAutoexec(const char *folder) const
    {
        // canonicalFilePath is empty for a path that does not exist, so this is used only with
        // folders that init or the test has made.
        return QDir::toNativeSeparators(QFileInfo(m_dir->filePath(QLatin1String(folder))).canonicalFilePath() +
                                        QStringLiteral("/autoexec.cfg"));
    }
    ConfigListWidget *itemList() const { return m_window->itemList(); }
    FolderListWidget *folderList() const { return m_window->folderList(); }

    // Three rows of three kinds; listLines gives the lines the update writes for them, in this
    // order, under Quake 2, the game init selects.
    void fillList()
    {
        itemList()->insertAtTop({makeItem("Key binding", "MOUSE1", "+attack"),
                                 makeItem("Comment", "", "movement"),
                                 makeItem("Quake setting", "sensitivity", "5")});
    }
    // Every line ends in CR LF, and the comment row becomes a "// " line.
    static QByteArray listLines()
    {
        return "bind MOUSE1 \"+attack\"\r\n// movement\r\nset sensitivity \"5\"\r\n";
    }
    void addFolders(const QStringList &entries)
    {
        for (const QString &entry : entries)
            folderList()->append(entry);
        // cmdUpdate stays unavailable with an empty folder list, so availability is recomputed
        // after entries are added.
        m_window->updateAvailability();
    }
    // Answers the question with Yes and runs the command.
    void update()
    {
        // Tests whose rows draw findings from the check use updateAnswering instead, which also
        // answers the check's window.
        m_interaction.answer(MessageAnswer::Yes);
        QVERIFY(CommandRunner::run(*m_window, "cmdUpdate"));
    }
    // Answers the question with Yes and the check's window as told, and runs the command.
    void updateAnswering(bool writeAnyway)
    {
        m_interaction.answer(MessageAnswer::Yes);
        // true stands for Write anyway in the check's window, false for Cancel.
        m_interaction.answerFindings(writeAnyway);
        QVERIFY(CommandRunner::run(*m_window, "cmdUpdate"));
    }
    // The lines below the header of autoexec.cfg in the folder and of every part after it, each part
    // within Quake 1 and 2's command buffer.
    QByteArray allParts(const QString &folder) const
    {
        QByteArray bytes;
        QString part = autoexec(folder);
        // The first part has no number, so n starts at 2: autoexec.cfg, autoexec-2.cfg,
        // autoexec-3.cfg and on, stopping at the first name that does not exist.
        for (int n = 2; QFileInfo::exists(part); ++n) {
            const QByteArray written = readBytes(part);
            // On failure QVERIFY returns without a value, which a function returning bytes cannot
            // do, so it sits in a lambda returning void. A part of 8192 bytes or more is reported
            // and the loop goes on.
            [&] { QVERIFY(written.size() < 8192); }();
            // Skips past the first CR LF, dropping each part's header line, so only rows and the
            // exec lines that chain parts are gathered.
            bytes += written.mid(written.indexOf("\r\n") + 2);
            part = path(folder + QStringLiteral("/autoexec-%1.cfg").arg(n));
        }
        return bytes;
    }
    // Whether the bytes are today's header line (or yesterday's, across midnight) followed by body.
    static bool isWritten(const QByteArray &bytes, const QByteArray &body)
    {
        const QDate today = QDate::currentDate();
        // A test run across midnight may have been written with yesterday's date in its header, so
        // both dates are tried.
        for (const QDate &date : {today, today.addDays(-1)}) {
            // Compares the whole file, so a missing CR LF after the header or an extra byte
            // anywhere fails it.
            if (bytes == Cp1252::encode(ExportHeader::build(date)) + "\r\n" + body)
                return true;
        }
        return false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_settings = new IsolatedSettings;
        m_context.interaction = &m_interaction;
    }
    void cleanupTestCase() { delete m_settings; }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // mkpath also makes the parents games/quake, games/quake2 and games/quake3. elsewhere/mod
        // lies outside every game folder, for the outside-folder finding.
        for (const char *folder : {"games/quake/id1", "games/quake2/baseq2", "games/quake2/ctf",
                                   "games/quake3/baseq3", "elsewhere/mod"})
            QVERIFY(QDir(m_dir->path()).mkpath(QLatin1String(folder)));
        m_interaction.reset();
        m_context.buffer.clear();
        m_context.state = ProgramState();
        // Quake 2 is the default game, so relative entries resolve below games/quake2 unless a
        // test sets another game.
        m_context.state.game = Game::Quake2;
        m_context.state.gameFolders[Game::Quake1] = path(QStringLiteral("games/quake"));
        m_context.state.gameFolders[Game::Quake2] = path(QStringLiteral("games/quake2"));
        m_context.state.gameFolders[Game::Quake3] = path(QStringLiteral("games/quake3"));
        m_window = std::make_unique<MainWindow>(m_context);
        // The folder list is still empty here, which leaves cmdUpdate unavailable until addFolders
        // runs.
        m_window->updateAvailability();
    }
    void cleanup()
    {
        QCOMPARE(m_interaction.unexpected(), 0);
        QCOMPARE(m_interaction.pendingAnswers(), 0);
        // The update must leave the context's buffer clear whether it wrote, was refused or
        // failed.
        QVERIFY(m_context.buffer.isClear());
        m_window.reset();
    }

    void targetFile_data();
    void targetFile();
    void writesEveryFolder();
    void fullPathFromADriveLetter();
    void gameFolderOfVersion_data();
    void gameFolderOfVersion();
    void answerNoWritesNothing();
    void emptyListWritesHeaderAlone();
    void missingFolderGetsItsBoxOnly();
    void duplicateEntryWrittenTwice();
    void handWrittenFileKeptAsBackup();
    void ownFileReplacedWithoutBackup();
    void backupBesideFolderOfItsName();
    void tooManyRowsWriteNothing();
    void findingLeadsToItsRow();
    void unavailableWithoutFolders();
    void checkBeforeWriting_data();
    void checkBeforeWriting();
    void largeSetupWrittenInParts();
    void overlongLineLeftOut_data();
    void overlongLineLeftOut();
    void relativeFolderNeedsGameFolder();
    void unknownGameWritesNothing();
    void linksAndFoldersOutside_data();
    void linksAndFoldersOutside();
};

void TestUpdateCommand::targetFile_data()
{
    // Each row gives a game folder, a folder list entry, and the path targetFile must join from
    // them; the rows differ by platform because separators and full paths do.
    QTest::addColumn<QString>("gameFolder");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("file");
#ifdef Q_OS_WIN
    QTest::newRow("relative") << "C:\\Games\\Quake2"
                              << "baseq2"
                              << "C:\\Games\\Quake2\\baseq2\\autoexec.cfg";
    // A separator at the end of the game folder is not doubled when the entry is joined on.
    QTest::newRow("game folder ends in separator") << "C:\\Games\\Quake2\\"
                                                   << "baseq2"
                                                   << "C:\\Games\\Quake2\\baseq2\\autoexec.cfg";
    QTest::newRow("entry ends in separator") << "C:\\Games\\Quake2"
                                             << "baseq2\\"
                                             << "C:\\Games\\Quake2\\baseq2\\autoexec.cfg";
    QTest::newRow("full path") << "C:\\Games\\Quake2"
                               << "c:\\games\\quake2\\baseq2"
                               << "c:\\games\\quake2\\baseq2\\autoexec.cfg";
    QTest::newRow("drive alone") << "C:\\Games\\Quake2"
                                 << "d:"
                                 << "d:\\autoexec.cfg";
    QTest::newRow("empty entry") << "C:\\Games\\Quake2"
                                 << ""
                                 << "C:\\Games\\Quake2\\autoexec.cfg";
    // With no game folder the entry is joined to an empty string, so the result starts with the
    // separator.
    QTest::newRow("no game folder") << ""
                                    << "baseq2"
                                    << "\\baseq2\\autoexec.cfg";
    // Folders typed with slashes keep them, and get no second separator.
    QTest::newRow("typed with slashes") << "C:/Games/Quake2/"
                                        << "baseq2/"
                                        << "C:/Games/Quake2/baseq2/autoexec.cfg";
    // A full entry replaces the game folder; its slashes stay as typed, while the separator added
    // before autoexec.cfg is a backslash.
    QTest::newRow("full path with slashes") << "C:\\Games\\Quake2"
                                            << "D:/Quake2/baseq2"
                                            << "D:/Quake2/baseq2\\autoexec.cfg";
#else
    QTest::newRow("relative") << "/games/quake2"
                              << "baseq2"
                              << "/games/quake2/baseq2/autoexec.cfg";
    QTest::newRow("game folder ends in separator") << "/games/quake2/"
                                                   << "baseq2"
                                                   << "/games/quake2/baseq2/autoexec.cfg";
    QTest::newRow("entry ends in separator") << "/games/quake2"
                                             << "baseq2/"
                                             << "/games/quake2/baseq2/autoexec.cfg";
    QTest::newRow("full path") << "/games/quake2"
                               << "/srv/q2/baseq2"
                               << "/srv/q2/baseq2/autoexec.cfg";
    // "/" alone gives "/autoexec.cfg", with no doubled separator.
    QTest::newRow("root alone") << "/games/quake2"
                                << "/"
                                << "/autoexec.cfg";
    QTest::newRow("empty entry") << "/games/quake2"
                                 << ""
                                 << "/games/quake2/autoexec.cfg";
    QTest::newRow("no game folder") << ""
                                    << "baseq2"
                                    << "/baseq2/autoexec.cfg";
    // A drive letter means nothing here: it is a folder name like any other.
    QTest::newRow("drive letter") << "/games/quake2"
                                  << "c:"
                                  << "/games/quake2/c:/autoexec.cfg";
#endif
    // The entry is used as it stands.
    QTest::newRow("spaces kept") << ""
                                 << " mod " << QDir::toNativeSeparators("/ mod /autoexec.cfg");
}

void TestUpdateCommand::targetFile()
{
    QFETCH(QString, gameFolder);
    QFETCH(QString, entry);
    QFETCH(QString, file);
    // None of these folders has to exist; the result is checked as a string.
    QCOMPARE(UpdateCommand::targetFile(gameFolder, entry), file);
}

void TestUpdateCommand::writesEveryFolder()
{
    fillList();
    // Four entries: a relative folder, a relative folder with a trailing separator, a full path
    // outside the game folder, and an empty entry standing for the game folder itself.
    addFolders({QStringLiteral("baseq2"), QStringLiteral("ctf") + QDir::separator(),
                path(QStringLiteral("elsewhere/mod")), QString()});
    // The folder outside the game folder is named in the check.
    updateAnswering(true);

    // Two prompts: the question, then the check's window for its one finding.
    const auto asked = m_interaction.asked();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked[0].title, QStringLiteral("Update configuration"));
    // Every file it writes, by its full path, before it writes.
    QCOMPARE(asked[0].text, QStringLiteral("Are you sure you wish to update the configuration file(s)?\r\n\r\n"
                                           "Kelvantrix writes:\r\n") +
                                resolvedAutoexec("games/quake2/baseq2") + QStringLiteral("\r\n") +
                                resolvedAutoexec("games/quake2/ctf") + QStringLiteral("\r\n") +
                                resolvedAutoexec("elsewhere/mod") + QStringLiteral("\r\n") +
                                resolvedAutoexec("games/quake2"));
    QCOMPARE(asked[0].icon, MessageIcon::Question);
    QCOMPARE(asked[0].buttons, MessageButtons::YesNo);
    // One finding only, for elsewhere/mod; the entries below games/quake2 draw none.
    QCOMPARE(m_interaction.shownFindings().size(), 1);
    QCOMPARE(m_interaction.shownFindings()[0].size(), 1);
    QCOMPARE(m_interaction.shownFindings()[0][0].effect,
             resolvedAutoexec("elsewhere/mod") + QStringLiteral(" lies outside the game folder ") +
                 path(QStringLiteral("games/quake2")) + u'.');
    // The same bytes land in every folder, the game folder included.
    for (const char *folder : {"games/quake2/baseq2", "games/quake2/ctf", "elsewhere/mod", "games/quake2"})
        QVERIFY2(isWritten(readBytes(autoexec(QLatin1String(folder))), listLines()), folder);
    // Nothing else was made.
    QCOMPARE(QDir(path(QStringLiteral("games/quake2/baseq2"))).entryList(QDir::Files),
             QStringList{QStringLiteral("autoexec.cfg")});
    // Writing leaves both lists as they were.
    QCOMPARE(itemList()->rowCount(), 3);
    QCOMPARE(folderList()->count(), 4);
}

void TestUpdateCommand::fullPathFromADriveLetter()
{
#ifndef Q_OS_WIN
    QSKIP("drive letters are Windows' own; full paths of Unix are in writesEveryFolder");
#else
    // path gives native separators, so on Windows this is a drive path with backslashes.
    const QString full = path(QStringLiteral("elsewhere/mod"));
    // The test's folder lies on a drive: C:\Users\...\elsewhere\mod.
    QVERIFY2(full.size() > 3 && full.at(0).isLetter() && full.mid(1, 2) == QLatin1String(":\\"),
             qPrintable(full));
    fillList();
    // Typed with slashes, or in another case, it is the same folder on Windows.
    addFolders({QDir::fromNativeSeparators(full), full.toUpper()});
    // The folder lies outside the game folder, which the check names; the player writes anyway.
    updateAnswering(true);
    // The loop requires every finding to be about lying outside the game folder, without fixing
    // how many there are.
    QCOMPARE(m_interaction.shownFindings().size(), 1);
    QVERIFY(!m_interaction.shownFindings()[0].isEmpty());
    const QList<CheckFinding> shown = m_interaction.shownFindings().constFirst();
    for (const CheckFinding &finding : shown)
        QVERIFY2(finding.effect.contains(QStringLiteral(" lies outside the game folder ")), qPrintable(finding.effect));
    QCOMPARE(m_interaction.unexpected(), 0);
    QVERIFY(isWritten(readBytes(autoexec(QStringLiteral("elsewhere/mod"))), listLines()));
    // The folder holds autoexec.cfg alone: neither spelling of the folder left a backup copy or
    // another file beside it.
    QCOMPARE(QDir(full).entryList(QDir::Files), QStringList{QStringLiteral("autoexec.cfg")});
    // Nothing was written below the game folder instead.
    QVERIFY(!QFileInfo::exists(autoexec(QStringLiteral("games/quake2"))));
#endif
}

void TestUpdateCommand::gameFolderOfVersion_data()
{
    // gameFromStoredNumber turns 0, 1 and 2 into the three games the rows are named after.
    QTest::addColumn<int>("versionNumber");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("line");
    // Written for the game: Quake has no set, Quake III keeps a setting the game saves with seta.
    QTest::newRow("Quake") << 0 << "games/quake" << QByteArray("viewsize \"100\"\r\n");
    QTest::newRow("Quake II") << 1 << "games/quake2" << QByteArray("set viewsize \"100\"\r\n");
    QTest::newRow("Quake III") << 2 << "games/quake3" << QByteArray("seta viewsize \"100\"\r\n");
}

void TestUpdateCommand::gameFolderOfVersion()
{
    QFETCH(int, versionNumber);
    const Game game = gameFromStoredNumber(versionNumber);
    QFETCH(QString, folder);
    QFETCH(QByteArray, line);
    m_context.state.game = game;
    itemList()->insertAtTop({makeItem("Quake setting", "viewsize", "100")});
    // An empty entry targets the game folder itself.
    addFolders({QString()});
    update();
    QVERIFY(isWritten(readBytes(autoexec(folder)), line));
    // Only the selected game's folder gets a file; the other two stay without one.
    for (const char *other : {"games/quake", "games/quake2", "games/quake3"}) {
        if (QLatin1String(other) != folder)
            QVERIFY2(!QFileInfo::exists(autoexec(QLatin1String(other))), other);
    }
}

void TestUpdateCommand::answerNoWritesNothing()
{
    fillList();
    addFolders({QStringLiteral("baseq2")});
    m_interaction.answer(MessageAnswer::No);
    // The return value is not checked; the test only needs nothing written after No.
    CommandRunner::run(*m_window, "cmdUpdate");
    // No answers only the question; no further prompt follows.
    QCOMPARE(m_interaction.asked().size(), 1);
    QVERIFY(!QFileInfo::exists(autoexec(QStringLiteral("games/quake2/baseq2"))));
}

void TestUpdateCommand::emptyListWritesHeaderAlone()
{
    addFolders({QStringLiteral("baseq2")});
    update();
    // An empty list still writes the header line followed by CR LF.
    QVERIFY(isWritten(readBytes(autoexec(QStringLiteral("games/quake2/baseq2"))), QByteArray()));
}

void TestUpdateCommand::missingFolderGetsItsBoxOnly()
{
    fillList();
    addFolders({QStringLiteral("baseq2"), QStringLiteral("nosuchmod"), QStringLiteral("ctf")});
    // Yes to the question, Abort to the error box for nosuchmod, and Ok to the summary at the end.
    m_interaction.answer(MessageAnswer::Yes);
    m_interaction.answer(MessageAnswer::Abort);
    m_interaction.answer(MessageAnswer::Ok);
    // ctf comes after nosuchmod and is still written: Abort in that box does not stop the
    // remaining folders.
    CommandRunner::run(*m_window, "cmdUpdate");

    const auto boxes = m_interaction.messages();
    // The question, the one error box and the summary, in that order.
    QCOMPARE(boxes.size(), 3);
    QCOMPARE(boxes[2].text, QStringLiteral("Not every configuration folder was updated:\r\n\r\n") +
                                autoexec(QStringLiteral("games/quake2/nosuchmod")) +
                                QStringLiteral(" was not written (error 76: Path not found); the file there is as "
                                               "it was."));
    QCOMPARE(boxes[1].title, QStringLiteral("Error parsing data!"));
    QVERIFY(boxes[1].text.contains(autoexec(QStringLiteral("games/quake2/nosuchmod"))));
    QVERIFY(isWritten(readBytes(autoexec(QStringLiteral("games/quake2/baseq2"))), listLines()));
    QVERIFY(isWritten(readBytes(autoexec(QStringLiteral("games/quake2/ctf"))), listLines()));
}

void TestUpdateCommand::duplicateEntryWrittenTwice()
{
    fillList();
    addFolders({QStringLiteral("nosuchmod"), QStringLiteral("baseq2"), QStringLiteral("nosuchmod"),
                QStringLiteral("baseq2")});
    // One answer per prompt: the question, two error boxes for the two nosuchmod entries, and the
    // summary.
    m_interaction.answer(MessageAnswer::Yes);
    m_interaction.answer(MessageAnswer::Abort);
    m_interaction.answer(MessageAnswer::Abort);
    m_interaction.answer(MessageAnswer::Ok);
    CommandRunner::run(*m_window, "cmdUpdate");
    // Each entry is attempted: the missing folder gives its box twice, and the end names it twice.
    QCOMPARE(m_interaction.messages().size(), 4);
    // Both error boxes carry the same text, since the two entries name the same file.
    QCOMPARE(m_interaction.messages()[1].text, m_interaction.messages()[2].text);
    const QString notWritten = autoexec(QStringLiteral("games/quake2/nosuchmod")) +
                               QStringLiteral(" was not written (error 76: Path not found); the file there is as "
                                              "it was.");
    QCOMPARE(m_interaction.messages()[3].text, QStringLiteral("Not every configuration folder was updated:\r\n\r\n") +
                                                   notWritten + QStringLiteral("\r\n") + notWritten);
    QCOMPARE(m_interaction.messages()[3].icon, MessageIcon::Error);
    QVERIFY(isWritten(readBytes(autoexec(QStringLiteral("games/quake2/baseq2"))), listLines()));
}

void TestUpdateCommand::handWrittenFileKeptAsBackup()
{
    fillList();
    addFolders({QStringLiteral("baseq2")});
    const QString file = autoexec(QStringLiteral("games/quake2/baseq2"));
    // Mixed line ends, a byte above 127 and no final line break: the copy must keep all of them
    // byte for byte.
    const QByteArray handWritten = "// my own\r\nbind x \"say \xe9t\xe9\"\nexec other.cfg";
    writeBytes(file, handWritten);
    update();
    // The hand-written file ends up as autoexec.cfg.bak, and the update shows no box beyond the
    // question.
    QCOMPARE(readBytes(file + QStringLiteral(".bak")), handWritten);
    QVERIFY(isWritten(readBytes(file), listLines()));
    QCOMPARE(m_interaction.messages().size(), 1);

    // Written by us now: the next update keeps no copy of it, and the player's file stays in the copy.
    update();
    // The file now carries the update's own header, so this update makes no copy, and .bak still
    // holds the hand-written bytes.
    QCOMPARE(readBytes(file + QStringLiteral(".bak")), handWritten);

    // Written by hand again: the older copy stays, and the newer file gets a copy of its own.
    const QByteArray newer = "bind y \"jump\"\r\n";
    writeBytes(file, newer);
    update();
    // .bak is taken, so the second hand-written file goes to .bak2 and .bak is left alone.
    QCOMPARE(readBytes(file + QStringLiteral(".bak")), handWritten);
    QCOMPARE(readBytes(file + QStringLiteral(".bak2")), newer);
    // The same hand-written file once more: its copy is there already.
    writeBytes(file, handWritten);
    // This content already sits in .bak, so no .bak3 is made; the listing below holds exactly
    // three files.
    update();
    QCOMPARE(QDir(path(QStringLiteral("games/quake2/baseq2"))).entryList(QDir::Files),
             (QStringList{QStringLiteral("autoexec.cfg"), QStringLiteral("autoexec.cfg.bak"),
                          QStringLiteral("autoexec.cfg.bak2")}));
    QCOMPARE(readBytes(file + QStringLiteral(".bak")), handWritten);
    QCOMPARE(readBytes(file + QStringLiteral(".bak2")), newer);
}

void TestUpdateCommand::ownFileReplacedWithoutBackup()
{
    addFolders({QStringLiteral("baseq2"), QStringLiteral("ctf")});
    // Ours from an older day and in German; an empty file holds nothing to keep.
    writeBytes(autoexec(QStringLiteral("games/quake2/baseq2")),
               Cp1252::encode(ExportHeader::build(QDate(2001, 12, 24), QLocale(QLocale::German))) +
                   "\r\nbind x \"old\"\r\n");
    // An empty file is replaced without a copy as well.
    writeBytes(autoexec(QStringLiteral("games/quake2/ctf")), QByteArray());
    update();
    QVERIFY(!QFileInfo::exists(autoexec(QStringLiteral("games/quake2/baseq2")) + QStringLiteral(".bak")));
    QVERIFY(!QFileInfo::exists(autoexec(QStringLiteral("games/quake2/ctf")) + QStringLiteral(".bak")));
    // With no rows, baseq2 ends up as the current header and CR LF alone; its old bind line is
    // gone.
    QVERIFY(isWritten(readBytes(autoexec(QStringLiteral("games/quake2/baseq2"))), QByteArray()));
}

void TestUpdateCommand::backupBesideFolderOfItsName()
{
    fillList();
    addFolders({QStringLiteral("baseq2"), QStringLiteral("ctf")});
    const QString file = autoexec(QStringLiteral("games/quake2/baseq2"));
    // A file without the update's header, so it needs a copy.
    writeBytes(file, "bind x \"mine\"\r\n");
    // A folder where the copy would go: the copy takes the next name.
    QVERIFY(QDir().mkpath(file + QStringLiteral(".bak")));
    // With a folder at .bak, the copy takes .bak2; no error box is shown, and the folder is left
    // in place.
    update();
    QCOMPARE(m_interaction.messages().size(), 1);
    QCOMPARE(readBytes(file + QStringLiteral(".bak2")), QByteArray("bind x \"mine\"\r\n"));
    QVERIFY(QFileInfo(file + QStringLiteral(".bak")).isDir());
    QVERIFY(isWritten(readBytes(file), listLines()));
    QVERIFY(isWritten(readBytes(autoexec(QStringLiteral("games/quake2/ctf"))), listLines()));
}

void TestUpdateCommand::tooManyRowsWriteNothing()
{
    // One row more than a file takes under its header line.
    itemList()->insertAtTop(QList<ConfigItem>(32768, makeItem("Key binding", "k", "+attack")));
    // 32768 rows, one more than the 32767 that the error message names.
    addFolders({QStringLiteral("baseq2")});
    m_interaction.answer(MessageAnswer::Yes);
    m_interaction.answer(MessageAnswer::Ok);
    CommandRunner::run(*m_window, "cmdUpdate");
    const auto boxes = m_interaction.messages();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[1].title, QStringLiteral("Error saving file"));
    QCOMPARE(boxes[1].text, QStringLiteral("The following error occurred while saving:\r\n"
                                           "Error 1003: The setup holds more than 32767 items"));
    QCOMPARE(boxes[1].icon, MessageIcon::Error);
    // The error stops the update before any file is made.
    QVERIFY(!QFileInfo::exists(autoexec(QStringLiteral("games/quake2/baseq2"))));

    // The most one file takes is written whole: in parts that Quake 2 runs in turn. The player said yes
    // to the update; that it comes in parts is not asked again.
    itemList()->removeRow(1);
    m_interaction.reset();
    update();
    // No findings and one question: the split into parts is not asked about.
    QCOMPARE(m_interaction.shownFindings().size(), 0);
    QCOMPARE(m_interaction.asked().size(), 1);
    const QByteArray written = allParts(QStringLiteral("games/quake2/baseq2"));
    // Each row and each exec line that chains a part ends in CR LF, so subtracting the exec lines
    // leaves one per row. Each row, bind k "+attack" plus CR LF, is 18 bytes, which makes 589,806
    // bytes. At under 8192 bytes per part that needs at least 73 parts.
    QCOMPARE(written.count("\r\n") - written.count("\r\nexec \"autoexec-"), 32767);
    // The last row ends the last part, with no exec line after it.
    QVERIFY(written.endsWith("bind k \"+attack\"\r\n"));
}

void TestUpdateCommand::findingLeadsToItsRow()
{
    // unbindall below the bindings it removes: Show in list selects it, nothing is written, and the player
    // moves it to the top with Ctrl+Home; the next Update finds nothing more to say.
    m_context.state.game = Game::Quake2;
    // Rows 1 to 5 in this order, with unbindall at row 4 below the two bindings.
    itemList()->insertAtTop({makeItem("Key binding", "MOUSE1", "+attack"), makeItem("Key binding", "F1", "say hi"),
                             makeItem("Comment", "", "reset"), makeItem("Quake setting", "", "unbindall"),
                             makeItem("Quake setting", "sensitivity", "5")});
    // A selection elsewhere, so the later check shows that Show in list moved it to row 4.
    itemList()->selectRow(1);
    addFolders({QStringLiteral("baseq2")});
    // Shown and exposed, because focus only goes to widgets of a visible window.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Focus starts on the folder list, so hasFocus below proves that the finding moved it to the
    // item list.
    folderList()->setFocus();
    m_interaction.answer(MessageAnswer::Yes);
    // Answers the check's window with Show in list for row 4, which writes nothing.
    m_interaction.answerFindingsShowRow(4);
    QVERIFY(CommandRunner::run(*m_window, "cmdUpdate"));
    QCOMPARE(m_interaction.shownFindings().size(), 1);
    QCOMPARE(m_interaction.shownFindings().front().front().row, 4);
    QVERIFY(!QFileInfo::exists(autoexec(QStringLiteral("games/quake2/baseq2"))));
    QCOMPARE(itemList()->selectedRows(), QList<int>{4});
    // QTRY, because focus changes arrive through the event loop.
    QTRY_VERIFY(itemList()->hasFocus());

    // Ctrl+Home moves the selected row to the top, and the selection follows it to row 1.
    QTest::keyPress(itemList(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyRelease(itemList(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(itemList()->row(1), makeItem("Quake setting", "", "unbindall"));
    QCOMPARE(itemList()->selectedRows(), QList<int>{1});
    m_interaction.reset();
    update();
    // asked() holds the question alone, so no check window came this time.
    QCOMPARE(m_interaction.asked().size(), 1);
    // unbindall now comes right before the first binding in the written file.
    QVERIFY(readBytes(autoexec(QStringLiteral("games/quake2/baseq2"))).contains("unbindall\r\nbind MOUSE1"));
}

void TestUpdateCommand::unavailableWithoutFolders()
{
    fillList();
    m_window->updateAvailability();
    // run returns false for a command that is not available, and nothing is asked.
    QVERIFY(!CommandRunner::run(*m_window, "cmdUpdate"));
    QVERIFY(m_interaction.asked().isEmpty());
}

QTEST_MAIN(TestUpdateCommand)
#include "tst_UpdateCommand.moc"

void TestUpdateCommand::checkBeforeWriting_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<bool>("writeAnyway");
    QTest::addColumn<int>("findings"); // 0: no window is shown

    // Two aliases, which Quake 3 does not have, and a binding of a key that Quake 1 does not have.
    QTest::newRow("Quake 3, Cancel") << Game::Quake3 << false << 2;
    QTest::newRow("Quake 3, Write anyway") << Game::Quake3 << true << 2;
    QTest::newRow("Quake 1, Cancel") << Game::Quake1 << false << 1;
    QTest::newRow("Quake 1, Write anyway") << Game::Quake1 << true << 1;
    // Quake 2 draws no finding for these rows, so update() scripts the question alone.
    QTest::newRow("Quake 2, no finding") << Game::Quake2 << true << 0;
}

void TestUpdateCommand::checkBeforeWriting()
{
    QFETCH(Game, game);
    QFETCH(bool, writeAnyway);
    QFETCH(int, findings);

    m_context.state.game = game;
    // Rows 1 to 4: two aliases around two bindings, the second binding on a keypad key.
    itemList()->insertAtTop({makeItem("Command alias", "+zoom", "fov 30"),
                             makeItem("Key binding", "z", "+zoom"),
                             makeItem("Key binding", "KP_ENTER", "+jump"),
                             makeItem("Command alias", "-zoom", "fov 90")});
    addFolders({QStringLiteral("mod")});
    // The mod folder lies below the selected game's folder; storedNumber picks that folder's name
    // from the list by the game's number.
    const QString file =
        path(QStringLiteral("games/") + QStringList{"quake", "quake2", "quake3"}.at(storedNumber(game)) +
             QStringLiteral("/mod/autoexec.cfg"));
    // Made beforehand, so the file's absence below can only come from Cancel, not from a missing
    // folder.
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    if (findings > 0)
        updateAnswering(writeAnyway);
    else
        update();

    const auto shown = m_interaction.shownFindings();
    QCOMPARE(shown.size(), findings > 0 ? 1 : 0);
    if (findings > 0) {
        // Two findings in Quake 3, one for each alias; one in Quake 1.
        QCOMPARE(shown.front().size(), findings);
        // Row 1 is the alias in Quake 3, row 3 the keypad key in Quake 1.
        QCOMPARE(shown.front().front().row, game == Game::Quake3 ? 1 : 3);
        // The last prompt is the check's window, and its text names the game the findings are for.
        const ScriptedUserInteraction::Asked &window = m_interaction.asked().back();
        QCOMPARE(window.title, QStringLiteral("Update configuration"));
        QVERIFY2(
            window.text.contains(game == Game::Quake3 ? QLatin1String("Quake 3") : QLatin1String("Quake 1")),
            qPrintable(window.text));
    }
    // The question comes first; Cancel in the check's window writes nothing.
    QCOMPARE(m_interaction.asked().front().kind, ScriptedUserInteraction::Kind::Message);
    // The file exists after Write anyway or with no findings, and is absent after Cancel.
    QCOMPARE(QFile::exists(file), findings == 0 || writeAnyway);
}

void TestUpdateCommand::overlongLineLeftOut_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<QString>("folder");
    QTest::newRow("Quake 1") << Game::Quake1 << "games/quake/id1";
    QTest::newRow("Quake 2") << Game::Quake2 << "games/quake2/baseq2";
    QTest::newRow("Quake 3") << Game::Quake3 << "games/quake3/baseq3";
}

void TestUpdateCommand::overlongLineLeftOut()
{
    // Quake III runs what follows the 1024th character of a line as a command of its own; the others
    // overflow. The setup keeps the row; autoexec.cfg leaves it out, and the check names its row.
    QFETCH(Game, game);
    QFETCH(QString, folder);
    m_context.state.game = game;
    // Over 1100 characters, past 1024, and ending in " quit", which the game must never see as a
    // command of its own.
    const QByteArray longSay = "say " + QByteArray(1100, 'A') + " quit";
    // Rows 1 to 4: the over-long setting at row 2 and an over-long comment at row 3, between two
    // bindings.
    itemList()->insertAtTop(
        {makeItem("Key binding", "F1", "+attack"), makeItem("Quake setting", "mymsg", longSay.constData()),
         makeItem("Comment", "", QByteArray(1100, 'c').constData()), makeItem("Key binding", "F2", "+jump")});
    // Each entry is the last folder name, relative to the game's folder: id1, baseq2 or baseq3.
    addFolders({QFileInfo(folder).fileName()});
    updateAnswering(true);

    QCOMPARE(m_interaction.shownFindings().size(), 1);
    const QList<CheckFinding> findings = m_interaction.shownFindings().front();
    // One finding each for rows 2 and 3; the comment is left out too, not only the command.
    QCOMPARE(findings.size(), 2);
    QCOMPARE(findings.at(0).row, 2);
    QCOMPARE(findings.at(1).row, 3);
    for (const CheckFinding &finding : findings)
        QVERIFY2(finding.effect.contains(QLatin1String("left out of the file")), qPrintable(finding.effect));

    const QByteArray written = readBytes(path(folder + QStringLiteral("/autoexec.cfg")));
    QVERIFY(isWritten(written, "bind F1 \"+attack\"\r\nbind F2 \"+jump\"\r\n"));
    // Read back as the game would read it, the file yields just the two bindings; nothing of the
    // long lines reaches the console.
    const auto commands = GameConsole::commands(Cp1252::decode(written), game);
    QCOMPARE(commands.size(), 2);
    // The setup keeps all four rows.
    QCOMPARE(itemList()->rowCount(), 4);
}

void TestUpdateCommand::largeSetupWrittenInParts()
{
    // Quake 3 runs at most 16384 bytes from one file: these rows take more.
    m_context.state.game = Game::Quake3;
    // 800 settings whose lines each run over 30 bytes, 24,000 bytes and more in all, which is past
    // what one file may hold.
    QList<ConfigItem> rows;
    for (int i = 0; i < 800; ++i)
        rows.append(
            makeItem("Quake setting", qPrintable(QStringLiteral("my_setting_%1").arg(i)), "some value"));
    itemList()->insertAtTop(rows);
    // With cvar_restart below the settings, which it sets back, the check's window says both, and
    // Cancel writes nothing.
    itemList()->insertAt(itemList()->rowCount() + 1, {makeItem("Quake setting", "", "cvar_restart")});
    addFolders({QStringLiteral("baseq3")});
    // false answers the check's window with Cancel.
    updateAnswering(false);
    QCOMPARE(m_interaction.shownFindings().size(), 1);
    // Two findings: the informational one about parts comes first, then the one about
    // cvar_restart.
    QCOMPARE(m_interaction.shownFindings().front().size(), 2);
    const CheckFinding split = m_interaction.shownFindings().front().front();
    // Row 0: the split finding belongs to no row of the list.
    QCOMPARE(split.row, 0);
    QVERIFY(split.informational);
    QVERIFY2(split.effect.contains(QLatin1String("16,384 bytes")), qPrintable(split.effect));
    QVERIFY2(split.remedy.contains(QLatin1String("autoexec-2.cfg")), qPrintable(split.remedy));
    QVERIFY(!m_interaction.shownFindings().front().back().informational);
    QVERIFY(!QFile::exists(autoexec(QStringLiteral("games/quake3/baseq3"))));

    // Without it only the parts are left to say: the player's yes to the update is enough.
    itemList()->removeRow(itemList()->rowCount());
    // Clears the prompts and findings recorded by the cancelled update.
    m_interaction.reset();
    update();
    const QString first = autoexec(QStringLiteral("games/quake3/baseq3"));
    const QString second = path(QStringLiteral("games/quake3/baseq3/autoexec-2.cfg"));
    QCOMPARE(m_interaction.asked().size(), 1);
    // The one question names both files it writes, the part too.
    const QStringList asked = m_interaction.asked().front().text.split(QStringLiteral("\r\n"));
    // The question, an empty line, "Kelvantrix writes:", and then the two files, one per line.
    QCOMPARE(asked.size(), 5);
    QCOMPARE(asked.mid(0, 3), (QStringList{QStringLiteral("Are you sure you wish to update the configuration file(s)?"),
                                           QString(), QStringLiteral("Kelvantrix writes:")}));
    QVERIFY2(asked[3].endsWith(QStringLiteral("autoexec.cfg")), qPrintable(asked[3]));
    QVERIFY2(asked[4].endsWith(QStringLiteral("autoexec-2.cfg")), qPrintable(asked[4]));
    QVERIFY(QFileInfo(first).size() < 16384);
    QVERIFY(QFileInfo(second).size() < 16384);
    QFile written(first);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The first part ends by running the second with exec, so the game reaches every row.
    QVERIFY(written.readAll().endsWith("exec \"autoexec-2.cfg\"\r\n"));
}

void TestUpdateCommand::relativeFolderNeedsGameFolder()
{
    // Quake 2, the game in use, loses its game folder, so relative entries have nothing to sit
    // below.
    m_context.state.gameFolders[Game::Quake2].clear();
    fillList();
    // A relative entry, and a full path outside the game folders.
    addFolders({QStringLiteral("tmp"), path(QStringLiteral("elsewhere/mod"))});
    // Yes to the question, Write anyway in the check's window, and Ok to the summary naming the
    // skipped entry.
    m_interaction.answer(MessageAnswer::Yes);
    m_interaction.answerFindings(true);
    m_interaction.answer(MessageAnswer::Ok);
    CommandRunner::run(*m_window, "cmdUpdate");

    // Only the full path is offered and written; the relative entry is named and left alone.
    const auto boxes = m_interaction.messages();
    // The question and the summary; the check's window shows up in shownFindings, not in messages.
    QCOMPARE(boxes.size(), 2);
    QVERIFY(boxes[0].text.endsWith(QStringLiteral("Kelvantrix writes:\r\n") + resolvedAutoexec("elsewhere/mod")));
    const QString why = QStringLiteral("The configuration folder \"tmp\" lies below the game folder, and the "
                                       "setup's game has no game folder: nothing is written for it. Set the game "
                                       "folder in the options, or enter the folder as a full path.");
    QCOMPARE(m_interaction.shownFindings().size(), 1);
    QCOMPARE(m_interaction.shownFindings()[0].size(), 1);
    QCOMPARE(m_interaction.shownFindings()[0][0].effect, why);
    // The summary names the entry as typed, followed by the same reason the check gave.
    QCOMPARE(boxes[1].text, QStringLiteral("Not every configuration folder was updated:\r\n\r\ntmp: ") + why);
    QVERIFY(isWritten(readBytes(autoexec(QStringLiteral("elsewhere/mod"))), listLines()));
    // Neither the root nor the current folder got a tmp/autoexec.cfg, so the relative entry was
    // resolved against neither.
    QVERIFY(!QFileInfo::exists(QDir::rootPath() + QStringLiteral("tmp/autoexec.cfg")));
    QVERIFY(!QFileInfo::exists(QDir::current().filePath(QStringLiteral("tmp/autoexec.cfg"))));
}

void TestUpdateCommand::unknownGameWritesNothing()
{
    // 7 is no game the program knows; the message still names the number.
    m_context.state.game = gameFromStoredNumber(7);
    fillList();
    addFolders({QStringLiteral("baseq2"), path(QStringLiteral("elsewhere/mod"))});
    // Ok answers the error box; no question is asked before it.
    m_interaction.answer(MessageAnswer::Ok);
    CommandRunner::run(*m_window, "cmdUpdate");
    QCOMPARE(m_interaction.messages().size(), 1);
    QCOMPARE(m_interaction.messages()[0].text,
             QStringLiteral("This setup is for game number 7, which this version of Kelvantrix does not know: it "
                            "writes no game files for it."));
    QCOMPARE(m_interaction.messages()[0].icon, MessageIcon::Error);
    // Not even the full-path entry, which needs no game folder, is written.
    QVERIFY(!QFileInfo::exists(autoexec(QStringLiteral("elsewhere/mod"))));
    QVERIFY(!QFileInfo::exists(autoexec(QStringLiteral("games/quake2/baseq2"))));
}

void TestUpdateCommand::linksAndFoldersOutside_data()
{
    QTest::addColumn<bool>("writeAnyway");
    QTest::newRow("Write anyway") << true;
    QTest::newRow("Cancel") << false;
}

void TestUpdateCommand::linksAndFoldersOutside()
{
#ifdef Q_OS_WIN
    QSKIP("Links are made with the Unix link call here; Windows needs rights for them.");
#else
    QFETCH(bool, writeAnyway);
    // top is the temporary folder itself; the links are made with paths below it.
    const QDir top(m_dir->path());
    // A mod folder that is a link to a folder elsewhere, an entry that climbs out with "..", and an
    // autoexec.cfg that is a link to a file of the player's.
    QVERIFY(top.mkpath(QStringLiteral("elsewhere/linked")));
    // games/quake2/linked is a link to elsewhere/linked, so the entry "linked" resolves outside
    // the game folder.
    QVERIFY(QFile::link(top.filePath(QStringLiteral("elsewhere/linked")), top.filePath(QStringLiteral("games/quake2/linked"))));
    const QByteArray mine = "// mine, not a game file\r\n";
    writeBytes(path(QStringLiteral("elsewhere/mine.txt")), mine);
    // baseq2's autoexec.cfg is a link to a file outside any game folder, which the update must not
    // write through.
    QVERIFY(QFile::link(top.filePath(QStringLiteral("elsewhere/mine.txt")), autoexec(QStringLiteral("games/quake2/baseq2"))));
    fillList();
    // From games/quake2, "../../elsewhere/mod" climbs to the temporary folder and down into
    // elsewhere/mod.
    addFolders({QStringLiteral("linked"), QStringLiteral("../../elsewhere/mod"), QStringLiteral("baseq2"),
                QStringLiteral("ctf")});
    m_interaction.answer(MessageAnswer::Yes);
    m_interaction.answerFindings(writeAnyway);
    // The summary naming baseq2 appears, and needs its Ok, only after Write anyway; Cancel ends
    // the update at the check's window.
    if (writeAnyway)
        m_interaction.answer(MessageAnswer::Ok);
    CommandRunner::run(*m_window, "cmdUpdate");

    const QString linked = resolvedAutoexec("elsewhere/linked");
    const QString climbed = resolvedAutoexec("elsewhere/mod");
    // The question lists the resolved targets of "linked" and of the climbing entry, then ctf;
    // baseq2 is left out because its file is a link.
    QCOMPARE(m_interaction.messages()[0].text,
             QStringLiteral("Are you sure you wish to update the configuration file(s)?\r\n\r\nKelvantrix writes:\r\n") +
                 linked + QStringLiteral("\r\n") + climbed + QStringLiteral("\r\n") +
                 resolvedAutoexec("games/quake2/ctf"));
    const QString gameFolder = path(QStringLiteral("games/quake2"));
    // The link finding names both ends as given, not resolved: the link's own path and the file it
    // points to.
    const QString link = QStringLiteral("%1 is a link to %2: Kelvantrix leaves it as it is and writes nothing "
                                        "into that folder.")
                             .arg(autoexec(QStringLiteral("games/quake2/baseq2")), path(QStringLiteral("elsewhere/mine.txt")));
    QCOMPARE(m_interaction.shownFindings().size(), 1);
    QStringList effects;
    const QList<CheckFinding> shown = m_interaction.shownFindings().constFirst();
    for (const CheckFinding &finding : shown)
        effects << finding.effect;
    // Three findings, in folder list order: the two outside folders, then the link.
    QCOMPARE(effects, (QStringList{linked + QStringLiteral(" lies outside the game folder ") + gameFolder + u'.',
                                   climbed + QStringLiteral(" lies outside the game folder ") + gameFolder + u'.',
                                   link}));

    // The file the link points to is never written.
    QCOMPARE(readBytes(path(QStringLiteral("elsewhere/mine.txt"))), mine);
    QVERIFY(QFileInfo(autoexec(QStringLiteral("games/quake2/baseq2"))).isSymLink());
    // The three other folders are written only after Write anyway; after Cancel none of them is.
    QCOMPARE(isWritten(readBytes(linked), listLines()), writeAnyway);
    QCOMPARE(isWritten(readBytes(climbed), listLines()), writeAnyway);
    QCOMPARE(isWritten(readBytes(autoexec(QStringLiteral("games/quake2/ctf"))), listLines()), writeAnyway);
    // The summary names baseq2 by its entry and gives the link finding's text as the reason.
    if (writeAnyway) {
        QCOMPARE(m_interaction.messages().last().text,
                 QStringLiteral("Not every configuration folder was updated:\r\n\r\nbaseq2: ") + link);
    }
#endif
}
