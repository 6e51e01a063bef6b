/*
 * Runs the setup file commands (open, save, save as, new) through CommandRunner on a real
 * MainWindow. Files live in a temporary folder, settings are isolated, and a
 * ScriptedUserInteraction answers file dialogs and message boxes from answers queued before each
 * command. init rebuilds the state and the window for every test; cleanup requires that every
 * queued answer was used, that no question came without one, and that the buffer is clear. Results
 * are checked by reading the files back byte for byte and by reading the window's lists and the
 * program state.
 */
#include "app/AppContext.h"
#include "app/SettingsStore.h"
#include "commands/SetupFile.h"
#include "games/GameProfile.h"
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
// The exact filter string the file dialogs must receive; it is compared whole as part of the
// recorded dialog settings.
const QString Filter = QStringLiteral("Kelvantrix files (*.kx)|*.kx|All files (*.*)|*.*");
} // namespace

// The setup file commands end to end: the main window's real lists, real files, scripted dialogs.
class TestSetupFile : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase and wiped in init, so values a test writes through
    // SettingsStore do not reach the next test.
    IsolatedSettings *m_settings = nullptr;
    // Every file the tests write is here. programFolder is a subfolder of it, used as the setup
    // path of a setup that has never been saved.
    QTemporaryDir m_dir;
    ScriptedUserInteraction m_interaction;
    AppContext m_context;
    // Rebuilt in init only after the state has been reset, so each window starts from a fresh
    // ProgramState.
    std::unique_ptr<MainWindow> m_window;

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString programFolder() const { return m_dir.path() + QStringLiteral("/program/"); }
    ConfigListWidget *itemList() const { return m_window->itemList(); }
    FolderListWidget *folderList() const { return m_window->folderList(); }

    QList<ConfigItem> rows() const { return allRows(*itemList()); }
    QStringList folders() const
    {
        QStringList result;
        for (int j = 0; j < folderList()->count(); ++j)
            result.append(folderList()->entry(j));
        return result;
    }

    // The example setup: version 1, the classic game folders, baseq2 and ctf, a binding and a comment.
    void makeExample()
    {
        // Quake2 is written as 1 in the header, the second field of exampleBytes.
        m_context.state.game = Game::Quake2;
        m_context.state.gameFolders[Game::Quake1] = QStringLiteral("C:\\Games\\Quake");
        m_context.state.gameFolders[Game::Quake2] = QStringLiteral("C:\\Games\\Quake2");
        m_context.state.gameFolders[Game::Quake3] = QStringLiteral("C:\\Games\\Quake3");
        folderList()->append(QStringLiteral("baseq2"));
        folderList()->append(QStringLiteral("ctf"));
        itemList()->insertAtTop(
            {makeItem("Key binding", "ESCAPE", "say HI"), makeItem("Comment", "", "my binds")});
    }

    // What saving makeExample's setup produces. The header holds the stored game, the three game
    // folders, the folder count 2 and each folder followed by a semicolon. Then comes one
    // CRLF-ended line per item in list order, with the comment written as "// my binds".
    static QByteArray exampleBytes()
    {
        return "//Kelvantrix;1;C:\\Games\\Quake;C:\\Games\\Quake2;C:\\Games\\Quake3;2;baseq2;ctf;\r\n"
               "bind ESCAPE \"say HI\"\r\n"
               "// my binds\r\n";
    }

    void checkBufferEmpty() { QVERIFY(m_context.buffer.isClear()); }
    // Open, on a setup whose state counts as saved, so that no question about changes comes first.
    bool openOverSavedSetup()
    {
        // Without this, the first queued answer would be consumed by the save-changes question
        // instead of the open dialog.
        m_window->markSaved();
        return CommandRunner::run(*m_window, "cmdOpenSetup");
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_settings = new IsolatedSettings;
        m_context.interaction = &m_interaction;
        QDir().mkpath(programFolder());
    }
    void cleanupTestCase() { delete m_settings; }
    void init()
    {
        m_settings->wipe();
        m_interaction.reset();
        m_context.buffer.clear();
        // The state is reset before the window is built; a setup path that is a folder ending in a
        // slash is how a never-saved setup looks throughout these tests.
        m_context.state = ProgramState();
        m_context.state.setupPath = programFolder();
        m_window = std::make_unique<MainWindow>(m_context);
    }
    void cleanup()
    {
        // Fails a test that queued an answer for a question never asked, or that got a question it
        // did not answer.
        QCOMPARE(m_interaction.unexpected(), 0);
        QCOMPARE(m_interaction.pendingAnswers(), 0);
        checkBufferEmpty();
        m_window.reset();
    }

    void saveAsWritesExample();
    void openRestoresExample();
    void noFoldersAndEmptyGameFolder();
    void saveOnUnsavedSetupAsksWhere();
    void saveAfterFileDeletedAsksWithOldName();
    void saveReplacesWithoutAsking();
    void sortedListSavesInSortedOrder();
    void openQuakeConfigResets();
    void abortedOpenResets_data();
    void abortedOpenResets();
    void readCutShortCountsAsUnsaved_data();
    void readCutShortCountsAsUnsaved();
    void cancelChangesNothing();
    void failedWriteReports();
    void openSetupWithoutItems();
    void unknownGameKeptAndSaid();
    void tooManyItemsIsReported();
    void saveAsAddsTheExtension();
    void saveAfterNewSetupAsksForAName();
};

void TestSetupFile::saveAsWritesExample()
{
    makeExample();
    const QString file = path(QStringLiteral("example.kx"));
    m_interaction.answerFile(file);
    QVERIFY(CommandRunner::run(*m_window, "cmdSaveAsSetup"));

    QCOMPARE(readBytes(file), exampleBytes());
    QCOMPARE(m_context.state.setupPath, file);
    QCOMPARE(m_interaction.asked().size(), 1);
    const auto asked = m_interaction.asked().front();
    QCOMPARE(asked.kind, ScriptedUserInteraction::Kind::SaveFile);
    // The setup was never saved, so the save dialog offers no file name and starts in the program
    // folder.
    QCOMPARE(asked.dialog, (FileDialogSettings{QString(), programFolder(), Filter, 1,
                                               QStringLiteral("Save Kelvantrix file...")}));
    // The list is untouched by saving.
    QCOMPARE(rows().size(), 2);
}

void TestSetupFile::openRestoresExample()
{
    const QString file = path(QStringLiteral("open.kx"));
    writeBytes(file, exampleBytes());
    m_context.state.setupPath = path(QStringLiteral("last.kx"));
    m_context.state.game = Game::Quake3;
    folderList()->append(QStringLiteral("old folder"));
    itemList()->insertAtTop({makeItem("Comment", "", "old row")});

    // The old setup's changes are dropped on the question before the open window.
    m_interaction.answer(MessageAnswer::Discard);
    m_interaction.answerFile(file);
    QVERIFY(CommandRunner::run(*m_window, "cmdOpenSetup"));

    // Two questions in order: the Save/Discard/Cancel box, then the open dialog.
    QCOMPARE(m_interaction.asked().size(), 2);
    QCOMPARE(m_interaction.asked().front().buttons, MessageButtons::SaveDiscardCancel);
    const auto asked = m_interaction.asked().back();
    QCOMPARE(asked.kind, ScriptedUserInteraction::Kind::OpenFile);
    // The open dialog offers "*.kx" as its name and starts in the folder of the previous setup
    // path, not in the program folder.
    QCOMPARE(asked.dialog, (FileDialogSettings{QStringLiteral("*.kx"), m_dir.path() + u'/', Filter, 1,
                                               QStringLiteral("Open Kelvantrix file...")}));
    // The header's stored 1 is read back as Quake2, replacing the Quake3 set above.
    QCOMPARE(m_context.state.game, Game::Quake2);
    QCOMPARE(m_context.state.gameFolders[Game::Quake1], QStringLiteral("C:\\Games\\Quake"));
    QCOMPARE(m_context.state.gameFolders[Game::Quake2], QStringLiteral("C:\\Games\\Quake2"));
    QCOMPARE(m_context.state.gameFolders[Game::Quake3], QStringLiteral("C:\\Games\\Quake3"));
    QCOMPARE(folders(), (QStringList{QStringLiteral("baseq2"), QStringLiteral("ctf")}));
    // The comment's text stands in its configuration column.
    QCOMPARE(rows(), (QList<ConfigItem>{makeItem("Key binding", "ESCAPE", "say HI"),
                                        makeItem("Comment", "", "my binds")}));
    // After an open, the first row is selected.
    QCOMPARE(itemList()->selectedRow(), 1);
    QCOMPARE(m_context.state.setupPath, file);
}

void TestSetupFile::noFoldersAndEmptyGameFolder()
{
    m_context.state.game = Game::Quake1;
    m_context.state.gameFolders[Game::Quake1] = QStringLiteral("/games/quake");
    m_context.state.gameFolders[Game::Quake2] = QString();
    m_context.state.gameFolders[Game::Quake3] = QStringLiteral("/games/quake3");
    // A setting with an empty name is written as its configuration alone ("unbindall"); a binding
    // with an empty command is written as bind F9 "".
    itemList()->insertAtTop({makeItem("Quake setting", "", "unbindall"), makeItem("Key binding", "F9", "")});
    const QString file = path(QStringLiteral("bare.kx"));
    m_interaction.answerFile(file);
    CommandRunner::run(*m_window, "cmdSaveAsSetup");
    // Quake1 is stored as 0, the empty Quake2 folder gives ";;", and a folder count of 0 has
    // nothing after it.
    QCOMPARE(readBytes(file),
             QByteArray("//Kelvantrix;0;/games/quake;;/games/quake3;0;\r\nunbindall\r\nbind F9 \"\"\r\n"));

    // Changed after the save to show that open overwrites them: the empty folder from the file
    // wins and the left-over folder is dropped.
    m_context.state.gameFolders[Game::Quake2] = QStringLiteral("something");
    folderList()->append(QStringLiteral("left over"));
    // The edit just above left changes unsaved, so open first asks about them; Discard answers
    // that question.
    m_interaction.answer(MessageAnswer::Discard);
    m_interaction.answerFile(file);
    CommandRunner::run(*m_window, "cmdOpenSetup");
    QCOMPARE(m_context.state.gameFolders[Game::Quake2], QString());
    QCOMPARE(folders(), QStringList());
    QCOMPARE(rows(), (QList<ConfigItem>{makeItem("Quake setting", "", "unbindall"),
                                        makeItem("Key binding", "F9", "")}));
}

void TestSetupFile::saveOnUnsavedSetupAsksWhere()
{
    makeExample();
    // An empty answer stands for a cancelled dialog.
    m_interaction.answerFile(std::nullopt);
    QVERIFY(CommandRunner::run(*m_window, "cmdSaveSetup"));
    QCOMPARE(m_interaction.asked().size(), 1);
    QCOMPARE(m_interaction.asked().front().kind, ScriptedUserInteraction::Kind::SaveFile);
    QCOMPARE(m_interaction.asked().front().dialog.fileName, QString());
    QCOMPARE(m_interaction.asked().front().dialog.initialFolder, programFolder());
    // Cancelling keeps the setup unsaved: the path is still the bare program folder.
    QCOMPARE(m_context.state.setupPath, programFolder());
}

// The setup path names a file that is not on disk. Save then asks, offering that name in that
// folder, and the chosen file is written.
void TestSetupFile::saveAfterFileDeletedAsksWithOldName()
{
    makeExample();
    const QString file = path(QStringLiteral("gone.kx"));
    m_context.state.setupPath = file;
    m_interaction.answerFile(file);
    CommandRunner::run(*m_window, "cmdSaveSetup");
    QCOMPARE(m_interaction.asked().size(), 1);
    QCOMPARE(m_interaction.asked().front().dialog.fileName, QStringLiteral("gone.kx"));
    QCOMPARE(m_interaction.asked().front().dialog.initialFolder, m_dir.path() + u'/');
    QCOMPARE(readBytes(file), exampleBytes());
}

void TestSetupFile::saveReplacesWithoutAsking()
{
    makeExample();
    const QString file = path(QStringLiteral("existing.kx"));
    writeBytes(file, "older contents\r\n");
    m_context.state.setupPath = file;
    // The file exists at the setup path, so Save replaces its contents with no dialog and no box.
    CommandRunner::run(*m_window, "cmdSaveSetup");
    QCOMPARE(m_interaction.asked().size(), 0);
    QCOMPARE(readBytes(file), exampleBytes());
    QCOMPARE(m_context.state.setupPath, file);
}

void TestSetupFile::sortedListSavesInSortedOrder()
{
    itemList()->insertAtTop({makeItem("Key binding", "c", "3"), makeItem("Key binding", "a", "1"),
                             makeItem("Key binding", "b", "2")});
    // On column 2 both the names and the commands order as a, b, c. The file therefore holds the
    // sorted order, not the insertion order c, a, b.
    itemList()->setSortColumn(2);
    const QString file = path(QStringLiteral("sorted.kx"));
    m_interaction.answerFile(file);
    CommandRunner::run(*m_window, "cmdSaveAsSetup");
    QVERIFY(readBytes(file).endsWith("bind a \"1\"\r\nbind b \"2\"\r\nbind c \"3\"\r\n"));

    // Opening into a list that is still sorted keeps it sorted; the sorting is not touched.
    writeBytes(file, "//Kelvantrix;1;a;b;c;0;\r\nbind z \"9\"\r\nbind m \"5\"\r\n");
    m_interaction.answerFile(file);
    CommandRunner::run(*m_window, "cmdOpenSetup");
    QVERIFY(itemList()->isSorted());
    QCOMPARE(itemList()->row(1).name, QStringLiteral("m"));
    QCOMPARE(itemList()->row(2).name, QStringLiteral("z"));
}

void TestSetupFile::openQuakeConfigResets()
{
    // Stored options that the reset after a failed open must take up; the checks below compare
    // against these values.
    SettingsStore::write(QStringLiteral("Setup"), QStringLiteral("QuakeVersion"), QStringLiteral("2"));
    SettingsStore::write(QStringLiteral("Setup"), QStringLiteral("SettingType"), QStringLiteral("3"));
    SettingsStore::write(QStringLiteral("Setup"), QStringLiteral("Quake3"), QStringLiteral("/srv/q3"));
    makeExample();
    itemList()->setSortColumn(1);
    const QString last = path(QStringLiteral("last.kx"));
    m_context.state.setupPath = last;

    const QString cfg = path(QStringLiteral("config.cfg"));
    // A game config without the header line; the reader shows one "Not a Kelvantrix file!" box,
    // answered with Ok.
    writeBytes(cfg, "bind MOUSE1 +attack\nseta sensitivity 5\n");
    m_interaction.answerFile(cfg);
    m_interaction.answer(MessageAnswer::Ok);
    openOverSavedSetup();

    QCOMPARE(m_interaction.messages().size(), 1);
    QCOMPARE(m_interaction.messages().front().title, QStringLiteral("Not a Kelvantrix file!"));
    QCOMPARE(itemList()->rowCount(), 0);
    // The reset also drops the sort set above, unlike a normal open into a sorted list.
    QVERIFY(!itemList()->isSorted());
    QCOMPARE(folderList()->count(), 0);
    QCOMPARE(m_context.state.game, Game::Quake3);
    QCOMPARE(m_context.state.defaultItemType, ItemType::Comment);
    QCOMPARE(m_context.state.gameFolders[Game::Quake3], QStringLiteral("/srv/q3"));
    // The Quake1 folder was not stored, so it falls back to the profile's default folder.
    QCOMPARE(m_context.state.gameFolders[Game::Quake1], GameProfile::of(Game::Quake1).defaultGameFolder());
    // The empty setup counts as never saved, so no Save writes it over the setup open before.
    QCOMPARE(m_context.state.setupPath, m_dir.path() + u'/');
}

void TestSetupFile::abortedOpenResets_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Every box but the last is answered Ignore and the last Abort, so boxes counts all error
    // boxes shown.
    QTest::addColumn<int>("boxes"); // Ignore for all but the last, which is Abort

    // The game field "x" is not a number, so the error comes from the header itself.
    QTest::newRow("in the header") << QByteArray("//Kelvantrix;x;/q1;/q2;/q3;1;baseq2;\r\nbind a b\r\n") << 1;
    // The second item, "bind x", lacks a command; the first item was already read when Abort
    // comes.
    QTest::newRow("at an item") << QByteArray(
                                       "//Kelvantrix;0;/q1;/q2;/q3;1;baseq2;\r\nbind a b\r\nbind x\r\n")
                                << 1;
    // The first bad item is ignored, and the bare "alias" then gives the second box, which aborts.
    QTest::newRow("after an ignored item")
        << QByteArray("//Kelvantrix;0;/q1;/q2;/q3;1;baseq2;\r\nbind x\r\nbind a b\r\nalias\r\n") << 2;
}

void TestSetupFile::abortedOpenResets()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, boxes);

    // What the header said before the Abort does not stay: the setup is empty, with the stored options.
    SettingsStore::write(QStringLiteral("Setup"), QStringLiteral("QuakeVersion"), QStringLiteral("2"));
    makeExample();
    const QString last = path(QStringLiteral("last.kx"));
    m_context.state.setupPath = last;
    const QString file = path(QStringLiteral("broken.kx"));
    writeBytes(file, bytes);
    m_interaction.answerFile(file);
    for (int box = 1; box < boxes; ++box)
        m_interaction.answer(MessageAnswer::Ignore);
    m_interaction.answer(MessageAnswer::Abort);
    openOverSavedSetup();

    QCOMPARE(m_interaction.messages().size(), boxes);
    QCOMPARE(m_interaction.messages().back().title, QStringLiteral("Error parsing data!"));
    QCOMPARE(itemList()->rowCount(), 0);
    QCOMPARE(folderList()->count(), 0);
    // QuakeVersion 2 from the settings gives Quake3, replacing both makeExample's Quake2 and the
    // header's 0.
    QCOMPARE(m_context.state.game, Game::Quake3);
    QCOMPARE(m_context.state.gameFolders[Game::Quake1], GameProfile::of(Game::Quake1).defaultGameFolder());
    QCOMPARE(m_context.state.setupPath, m_dir.path() + u'/');
}

void TestSetupFile::readCutShortCountsAsUnsaved_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("rows"); // what the list holds after Ignore

    const QByteArray header = "//Kelvantrix;1;/q1;/q2;/q3;0;\r\n";
    const QByteArray binding = "bind a \"+attack\"\r\n";
    // A 40000-character line is one the reader cannot keep; after Ignore, only the two bindings
    // around it are loaded.
    QTest::newRow("a line too long") << header + binding + "set x \"" + QByteArray(40000, 'y') + "\"\r\n" + binding
                                     << 2;
    QByteArray many = header;
    for (int i = 0; i < 32800; ++i)
        many += binding;
    // 32800 bindings, but the list stops at 32767, the same limit the save side reports in
    // tooManyItemsIsReported.
    QTest::newRow("more lines than the table holds") << many << 32767;
}

// Ignore on a line the reader cannot keep loads the rest, but Save does not write that over the file:
// it asks for a name, starting in the file's folder, and the file stays whole.
void TestSetupFile::readCutShortCountsAsUnsaved()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, rows);
    const QString file = path(QStringLiteral("long.kx"));
    writeBytes(file, bytes);
    m_interaction.answerFile(file);
    m_interaction.answer(MessageAnswer::Ignore);
    QVERIFY(CommandRunner::run(*m_window, "cmdOpenSetup"));
    QCOMPARE(m_interaction.messages().size(), 1);
    QCOMPARE(itemList()->rowCount(), rows);
    // A read cut short leaves the setup unsaved: the path is the file's folder with no name.
    QCOMPARE(m_context.state.setupPath, m_dir.path() + u'/');

    m_interaction.answerFile(std::nullopt);
    QVERIFY(CommandRunner::run(*m_window, "cmdSaveSetup"));
    QCOMPARE(m_interaction.asked().back().kind, ScriptedUserInteraction::Kind::SaveFile);
    QCOMPARE(m_interaction.asked().back().dialog.initialFolder, m_dir.path() + u'/');
    // Save asked for a name and was cancelled, so the file is still byte for byte what was opened.
    QCOMPARE(readBytes(file), bytes);
}

void TestSetupFile::cancelChangesNothing()
{
    makeExample();
    const QString last = path(QStringLiteral("last.kx"));
    m_context.state.setupPath = last;
    // Both the open dialog and the save-as dialog are cancelled; state, lists and path must all
    // stay as they were.
    m_interaction.answerFile(std::nullopt);
    openOverSavedSetup();
    m_interaction.answerFile(std::nullopt);
    CommandRunner::run(*m_window, "cmdSaveAsSetup");

    QCOMPARE(m_context.state.setupPath, last);
    QCOMPARE(m_context.state.game, Game::Quake2);
    QCOMPARE(folders(), (QStringList{QStringLiteral("baseq2"), QStringLiteral("ctf")}));
    QCOMPARE(rows().size(), 2);
    QVERIFY(!QFileInfo::exists(last));
}

void TestSetupFile::failedWriteReports()
{
    makeExample();
    const QString file = path(QStringLiteral("no such folder/setup.kx"));
    m_interaction.answerFile(file);
    // Two boxes come, in order: the Abort goes to "Error parsing data!", the Ok to "Error saving
    // file".
    m_interaction.answer(MessageAnswer::Abort);
    m_interaction.answer(MessageAnswer::Ok);
    CommandRunner::run(*m_window, "cmdSaveAsSetup");

    const auto messages = m_interaction.messages();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[0].title, QStringLiteral("Error parsing data!"));
    QCOMPARE(messages[1].title, QStringLiteral("Error saving file"));
    // The program's own sentence, then what is on the disk and why.
    QCOMPARE(messages[1].text, QStringLiteral("An error occured while saving the file!\r\n\r\n%1 was not written "
                                              "(error 76: Path not found); the file there is as it was. The setup "
                                              "is not saved.")
                                   .arg(QDir::toNativeSeparators(file)));
    QCOMPARE(messages[1].icon, MessageIcon::Error);
    QCOMPARE(messages[1].buttons, MessageButtons::Ok);
    // The chosen path stands even though the write failed.
    QCOMPARE(m_context.state.setupPath, file);
}

void TestSetupFile::tooManyItemsIsReported()
{
    // One item more than a setup file can hold: the save is refused and says so, nothing is lost on disk.
    QList<ConfigItem> items(32768, makeItem("Key binding", "k", "+attack"));
    itemList()->insertAtTop(items);
    const QString file = path(QStringLiteral("huge.kx"));
    writeBytes(file, "//Kelvantrix;1;a;b;c;0;\r\n");
    m_context.state.setupPath = file;
    // Only the error box is answered; Save needs no dialog because the file exists at the setup
    // path.
    m_interaction.answer(MessageAnswer::Ok);
    CommandRunner::run(*m_window, "cmdSaveSetup");

    QCOMPARE(m_interaction.messages().size(), 1);
    QCOMPARE(m_interaction.messages()[0].title, QStringLiteral("Error saving file"));
    QCOMPARE(m_interaction.messages()[0].text,
             QStringLiteral("The following error occured while saving the file ") + file +
                 QStringLiteral(":\r\nError 1003: The setup holds more than 32767 items"));
    QCOMPARE(readBytes(file), QByteArray("//Kelvantrix;1;a;b;c;0;\r\n"));

    // The most a setup file can hold is saved and opened again whole.
    itemList()->removeRow(1);
    CommandRunner::run(*m_window, "cmdSaveSetup");
    itemList()->removeAll();
    m_interaction.answerFile(file);
    openOverSavedSetup();
    QCOMPARE(itemList()->rowCount(), 32767);
    QCOMPARE(m_interaction.messages().size(), 1);
}

void TestSetupFile::openSetupWithoutItems()
{
    const QString file = path(QStringLiteral("empty.kx"));
    // The header declares one folder and no item lines follow; open still clears the old list.
    writeBytes(file, "//Kelvantrix;2;a;b;c;1;baseq3;\r\n");
    itemList()->insertAtTop({makeItem("Comment", "", "old")});
    m_interaction.answerFile(file);
    openOverSavedSetup();
    QCOMPARE(itemList()->rowCount(), 0);
    QCOMPARE(folders(), QStringList{QStringLiteral("baseq3")});
    QCOMPARE(m_context.state.setupPath, file);
}

void TestSetupFile::saveAsAddsTheExtension()
{
    makeExample();
    // Typed without its extension, the file is still one that Open's "*.kx" filter shows.
    m_interaction.answerFile(path(QStringLiteral("mysetup")));
    QVERIFY(CommandRunner::run(*m_window, "cmdSaveAsSetup"));
    QCOMPARE(readBytes(path(QStringLiteral("mysetup.kx"))), exampleBytes());
    QVERIFY(!QFile::exists(path(QStringLiteral("mysetup"))));
    QCOMPARE(m_context.state.setupPath, path(QStringLiteral("mysetup.kx")));
}

void TestSetupFile::saveAfterNewSetupAsksForAName()
{
    makeExample();
    const QString file = path(QStringLiteral("test1.kx"));
    m_interaction.answerFile(file);
    QVERIFY(CommandRunner::run(*m_window, "cmdSaveAsSetup"));
    const QByteArray saved = readBytes(file);

    // A new setup, then Save: the file that was open stays as it was saved.
    m_interaction.answerModal(
        ModalDriver::answer([](QDialog *dialog) { ModalDriver::click(dialog, "cmdOK"); }));
    QVERIFY(CommandRunner::run(*m_window, "cmdNew"));
    m_interaction.answerFile(std::nullopt);
    // After New, Save asks for a name again: it starts in the old file's folder with an empty
    // name. The cancel leaves test1.kx as it was saved.
    QVERIFY(CommandRunner::run(*m_window, "cmdSaveSetup"));
    QCOMPARE(readBytes(file), saved);
    const ScriptedUserInteraction::Asked asked = m_interaction.asked().back();
    QCOMPARE(asked.kind, ScriptedUserInteraction::Kind::SaveFile);
    QCOMPARE(asked.dialog.initialFolder, m_dir.path() + u'/');
    QCOMPARE(asked.dialog.fileName, QString());
}

void TestSetupFile::unknownGameKeptAndSaid()
{
    const QString file = path(QStringLiteral("future.kx"));
    // Game number 7 is outside the games this code names; the header and one binding are written
    // in the form a save produces.
    const QByteArray bytes = "//Kelvantrix;7;/q1;/q2;/q3;1;mod;\r\nbind MOUSE1 \"+attack\"\r\n";
    writeBytes(file, bytes);
    m_interaction.answerFile(file);
    m_interaction.answer(MessageAnswer::Ok);
    openOverSavedSetup();
    // One box that names the number; the setup keeps it, and a save writes it back.
    QCOMPARE(m_interaction.messages().size(), 1);
    QCOMPARE(m_interaction.messages()[0].text,
             QStringLiteral("This setup is for game number 7, which this version of Kelvantrix does not know. The "
                            "setup keeps it, but Update and Export write no game files for it."));
    // The unknown number is kept as it was read, and the save below writes the same bytes back.
    QCOMPARE(storedNumber(m_context.state.game), 7);
    QCOMPARE(itemList()->rowCount(), 1);
    QVERIFY(CommandRunner::run(*m_window, "cmdSaveSetup"));
    QCOMPARE(readBytes(file), bytes);
}

QTEST_MAIN(TestSetupFile)
#include "tst_SetupFile.moc"
