/*
 * Drives the Import settings command end to end on a real main window whose prompts are answered
 * by a scripted interaction object. Each test first queues answers: a file name for the open
 * dialog, a callback that clicks buttons in the next selection dialog, and answers for message
 * boxes. It then runs the command and compares the list's rows, the rows the dialog showed and
 * what was asked. init builds a fresh window on the shared context before every test, and cleanup
 * fails a test that left an answer unused, met a prompt it had no answer for, or left data in the
 * context buffer.
 */
#include "app/AppContext.h"
#include "support/TestContext.h"
#include "support/ui/CommandRunner.h"
#include "support/ui/ModalDriver.h"
#include "ui/ConfigListWidget.h"
#include "ui/ItemSelectionDialog.h"
#include "ui/MainWindow.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>

namespace {

// The filter the file dialog is expected to get: pairs of a description and a pattern separated by
// bars, .cfg files first, then all files.
const QString Filter = QStringLiteral("Quake configuration files (*.cfg)|*.cfg|All files (*.*)|*.*");

// Full path of a file in the test data folder whose location the build passes in as
// KELVANTRIX_TEST_DATA.
QString fixture(const char *name)
{
    return QStringLiteral(KELVANTRIX_TEST_DATA "/") + QLatin1String(name);
}

// A comment row has an empty name; its text goes in the value.
ConfigItem comment(const char *text)
{
    return makeItem("Comment", "", text);
}

// Each helper fixes the type string; the name and value go to makeItem in that order.
ConfigItem setting(const char *name, const char *value)
{
    return makeItem("Quake setting", name, value);
}

ConfigItem binding(const char *key, const char *command)
{
    return makeItem("Key binding", key, command);
}

ConfigItem alias(const char *name, const char *commands)
{
    return makeItem("Command alias", name, commands);
}

} // namespace

// Lets QList<ConfigItem> serve as a QTest data column and be read back with QFETCH in the
// data-driven tests.
Q_DECLARE_METATYPE(ConfigItem)

// Import settings end to end: the main window's real list, the real selection dialog driven as a user
// would, real files (among them the shapes that configs written by the games and by players have).
class TestImportCommand : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase and deleted in cleanupTestCase, so it lasts for the whole run
    // rather than for each test.
    IsolatedSettings *m_settings = nullptr;
    // One temporary folder for the whole run: files a test writes stay for the tests after it, so
    // each test uses its own file names.
    QTemporaryDir m_dir;
    ScriptedUserInteraction m_interaction;
    // Shared by every test and reset in init; the window is built on it, so a test can change its
    // state before running a command, as fileDialogSettings does with the setup path.
    AppContext m_context;
    // Rebuilt in init and destroyed in cleanup, so no rows, sort column or selection carry over to
    // the next test.
    std::unique_ptr<MainWindow> m_window;

    QString path(const QString &name) const { return m_dir.filePath(name); }
    ConfigListWidget *itemList() const { return m_window->itemList(); }
    QList<ConfigItem> rows() const { return allRows(*itemList()); }

    // The next selection dialog: clicks these buttons, then OK; records the rows it showed.
    void answerDialog(const QStringList &clicks, QList<ConfigItem> *shown = nullptr,
                      const QString &close = QStringLiteral("cmdOK"))
    {
        // clicks, shown and close are copied into the outer callback because it runs later, when
        // the command opens its dialog; the inner callback reaches those copies by reference.
        m_interaction.answerModal([clicks, shown, close](QDialog *dialog) {
            return ModalDriver::run(dialog, [&](QDialog *up) {
                if (shown) {
                    // When rows are to be recorded, the next modal must be an ItemSelectionDialog,
                    // since the cast does not check. The rows are read before any click, so shown
                    // holds what the dialog offered.
                    const auto *selection = static_cast<ItemSelectionDialog *>(up);
                    for (int r = 0; r < selection->itemList()->topLevelItemCount(); ++r)
                        shown->append(selection->item(r));
                }
                for (const QString &button : clicks)
                    ModalDriver::click(up, qPrintable(button));
                // close is clicked last, so cmdCancel can follow clicks that would otherwise have
                // chosen rows.
                ModalDriver::click(up, qPrintable(close));
            });
        });
    }
    // Queues the file name, then the dialog answer, then runs the command. With the default,
    // Select all is clicked before OK; an empty list only presses OK.
    void import(const QString &file, const QStringList &clicks = {QStringLiteral("cmdSelectAll")})
    {
        m_interaction.answerFile(file);
        answerDialog(clicks);
        QVERIFY(CommandRunner::run(*m_window, "cmdImportSettings"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_settings = new IsolatedSettings;
        // Set once: every window built later reaches the scripted prompts through this context.
        m_context.interaction = &m_interaction;
    }
    void cleanupTestCase() { delete m_settings; }
    void init()
    {
        // Answers and records from earlier tests are dropped, so counts such as asked().size()
        // cover only this test.
        m_interaction.reset();
        m_context.buffer.clear();
        m_context.state = ProgramState();
        // A setup path inside the temporary folder; its setups folder is never created by these
        // tests.
        m_context.state.setupPath = path(QStringLiteral("setups/my.kx"));
        // The window is not shown here. Only firstImportedRowIsSelected shows it, because it needs
        // item geometry and key presses.
        m_window = std::make_unique<MainWindow>(m_context);
    }
    void cleanup()
    {
        // Every prompt must have had a queued answer and every queued answer must have been used,
        // so a test queues exactly what the command will ask.
        QCOMPARE(m_interaction.unexpected(), 0);
        QCOMPARE(m_interaction.pendingAnswers(), 0);
        // Whichever way the command ended, the buffer is left empty.
        QVERIFY(m_context.buffer.isClear());
        m_window.reset();
    }

    void fileDialogSettings_data();
    void fileDialogSettings();
    void realWorldFiles_data();
    void realWorldFiles();
    void nothingToChooseShowsNoDialog_data();
    void nothingToChooseShowsNoDialog();
    void okAtOnceImportsFirstItem();
    void invertImportsAllButFirst();
    void importingTwiceDoubles();
    void nextImportShowsOnlyItsOwnItems();
    void cancelOrNothingChosenChangesNothing_data();
    void cancelOrNothingChosenChangesNothing();
    void readerAbortChangesNothing();
    void readerIgnoreGoesOn();
    void sortedListTakesRowsInPlace();
    void cancelledFileDialogEndsQuietly();
    void firstImportedRowIsSelected_data();
    void firstImportedRowIsSelected();
};

void TestImportCommand::fileDialogSettings_data()
{
    QTest::addColumn<QString>("setupPath");
    QTest::addColumn<QString>("folder");
    // A setup in a folder gives that folder, with a separator at the end.
    QTest::newRow("saved setup") << QDir::tempPath() + QStringLiteral("/duel.kx") << QDir::tempPath() + u'/';
    // An installed program's folder, which the player cannot write: the documents folder instead.
    QTest::newRow("program folder") << "/opt/kelvantrix/"
                                    << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                                           u'/';
    // A setup name with no folder gives an empty folder.
    QTest::newRow("no folder") << "duel.kx"
                               << "";
}

void TestImportCommand::fileDialogSettings()
{
    QFETCH(QString, setupPath);
    QFETCH(QString, folder);
    m_context.state.setupPath = QDir::toNativeSeparators(setupPath);
    // No file is chosen, so the command ends after the dialog and only the dialog's settings are
    // checked.
    m_interaction.answerFile(std::nullopt);
    CommandRunner::run(*m_window, "cmdImportSettings");
    QCOMPARE(m_interaction.asked().size(), 1);
    QCOMPARE(m_interaction.asked().front().kind, ScriptedUserInteraction::Kind::OpenFile);
    // Expected in order: the pattern *.cfg, the folder, the filter above, the number 1 and the
    // dialog title.
    QCOMPARE(m_interaction.asked().front().dialog,
             (FileDialogSettings{QStringLiteral("*.cfg"), QDir::toNativeSeparators(folder), Filter, 1,
                                 QStringLiteral("Import configuration file...")}));
}

void TestImportCommand::realWorldFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<ConfigItem>>("items");

    // Each row pairs a fixture with every item the selection dialog should list for it, in file
    // order.
    QTest::newRow("Quake II config.cfg, LF")
        << fixture("quake2-config.cfg")
        << QList<ConfigItem>{comment("generated by quake, do not modify"),
                             binding("TAB", "inven"),
                             binding("ENTER", "invuse"),
                             binding("ESCAPE", "togglemenu"),
                             binding("'", "inven"),
                             binding(",", "+moveleft"),
                             binding("MOUSE1", "+attack"),
                             binding("MWHEELUP", "weapnext"),
                             setting("vid_ref", "gl"),
                             setting("name", "Grunt"),
                             setting("skin", "male/grunt"),
                             setting("hand", "2"),
                             setting("sensitivity", "6")};
    // A line holding a bare command with no name comes out as a setting whose name is empty and
    // whose value is the command.
    QTest::newRow("Quake III q3config.cfg, CR LF")
        << fixture("quake3-q3config.cfg")
        << QList<ConfigItem>{comment("generated by quake, do not modify"),
                             setting("", "unbindall"),
                             binding("TAB", "+scores"),
                             binding("ENTER", "+button2"),
                             binding("SPACE", "+moveup"),
                             binding("1", "weapon 1"),
                             binding("MOUSE1", "+attack"),
                             setting("com_hunkMegs", "56"),
                             setting("name", "^1Ranger"),
                             setting("cg_fov", "110"),
                             setting("sensitivity", "5")};
    QTest::newRow("Quake config.cfg, no final line end")
        << fixture("quake1-config.cfg")
        << QList<ConfigItem>{binding("TAB", "+showscores"), binding("ENTER", "+jump"),
                             binding("+", "sizeup"),        binding("MOUSE1", "+attack"),
                             setting("_cl_name", "player"), setting("_cl_color", "4"),
                             setting("sensitivity", "3"),   setting("viewsize", "100")};
    QTest::newRow("lone CR") << fixture("lone-cr.cfg")
                             << QList<ConfigItem>{comment("my binds"), binding("F1", "say gg"),
                                                  binding("F2", "say_team incoming!"),
                                                  setting("name", "Lefty")};
    QTest::newRow("aligned with tabs")
        << fixture("tab-aligned.cfg")
        << QList<ConfigItem>{binding("END", "centerview"), binding("PGDN", "lookdown"),
                             setting("cg_fov", "110"), setting("cg_drawFPS", "1")};
    // Alias bodies and set values keep their semicolon-separated commands together as one value.
    QTest::newRow("aliases and vstr toggles")
        << fixture("scripts.cfg")
        << QList<ConfigItem>{comment("rocket jump"),
                             alias("+rj", "+jump; +attack"),
                             alias("-rj", "-jump; -attack"),
                             binding("MOUSE2", "+rj"),
                             comment("zoom toggle"),
                             setting("zoomin", "fov 30; sensitivity 2; set zoom vstr zoomout"),
                             setting("zoomout", "fov 110; sensitivity 5; set zoom vstr zoomin"),
                             setting("zoom", "vstr zoomin"),
                             binding("z", "vstr zoom")};
    QTest::newRow("comments only") << fixture("comments-only.cfg")
                                   << QList<ConfigItem>{comment("Nothing to run here:"),
                                                        comment("the settings moved to autoexec.cfg"),
                                                        comment("/ one slash only")};
    // A NUL ends the text of its line for the game: the NUL bytes after the last line end make no item.
    QTest::newRow("padded with spaces and NUL bytes")
        << fixture("padded.cfg") << QList<ConfigItem>{binding("F3", "screenshot"), setting("cl_run", "1")};
}

void TestImportCommand::realWorldFiles()
{
    QFETCH(QString, file);
    QFETCH(QList<ConfigItem>, items);
    // Two rows already in the list show that the import adds its rows above them and leaves them
    // unchanged.
    itemList()->insertAtTop({comment("already here"), binding("F12", "quit")});

    QList<ConfigItem> shown;
    m_interaction.answerFile(file);
    answerDialog({QStringLiteral("cmdSelectAll")}, &shown);
    CommandRunner::run(*m_window, "cmdImportSettings");

    // shown is the dialog's list before Select all is clicked, so this compares the reader's
    // output apart from the list.
    QCOMPARE(shown, items);
    // The file's items in file order at the top, the rows that were there below them, unchanged.
    QCOMPARE(rows(), (items + QList<ConfigItem>{comment("already here"), binding("F12", "quit")}));
    QVERIFY(m_interaction.messages().isEmpty());
}

void TestImportCommand::nothingToChooseShowsNoDialog_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("empty file") << fixture("empty.cfg");
    QTest::newRow("blank lines") << fixture("blank-lines.cfg");
}

void TestImportCommand::nothingToChooseShowsNoDialog()
{
    QFETCH(QString, file);
    itemList()->insertAtTop({comment("already here")});
    m_interaction.answerFile(file);
    // Only the file name is queued, so a selection dialog or a message would count as unexpected
    // in cleanup.
    CommandRunner::run(*m_window, "cmdImportSettings");
    // Only the file dialog was shown: no selection dialog, no message.
    QCOMPARE(m_interaction.asked().size(), 1);
    QCOMPARE(rows(), QList<ConfigItem>{comment("already here")});
}

void TestImportCommand::okAtOnceImportsFirstItem()
{
    import(fixture("lone-cr.cfg"), {});
    // OK with no click imports just the first item, so the dialog opens with only that item
    // selected.
    QCOMPARE(rows(), QList<ConfigItem>{comment("my binds")});
}

void TestImportCommand::invertImportsAllButFirst()
{
    import(fixture("lone-cr.cfg"), {QStringLiteral("cmdInvertSelection")});
    // Invert applied to that starting choice leaves every item except the first.
    QCOMPARE(rows(), (QList<ConfigItem>{binding("F1", "say gg"), binding("F2", "say_team incoming!"),
                                        setting("name", "Lefty")}));
}

void TestImportCommand::importingTwiceDoubles()
{
    import(fixture("lone-cr.cfg"));
    import(fixture("lone-cr.cfg"));
    const QList<ConfigItem> once{comment("my binds"), binding("F1", "say gg"),
                                 binding("F2", "say_team incoming!"), setting("name", "Lefty")};
    // No merging takes place: the second import puts the same four rows on top of the first four.
    QCOMPARE(rows(), once + once);
}

void TestImportCommand::nextImportShowsOnlyItsOwnItems()
{
    // A long file cancelled, then a short one whose holes lie where the long one had items.
    const QString longFile = path(QStringLiteral("long.cfg"));
    // Five items, one on each of lines one to five.
    writeBytes(longFile, "bind a \"1\"\r\nbind b \"2\"\r\nbind c \"3\"\r\nbind d \"4\"\r\nbind e \"5\"\r\n");
    const QString shortFile = path(QStringLiteral("short.cfg"));
    // One item on line two, with blank lines where the long file had items. The dialog must list
    // only that item, not rows left over from the long file or from the export.
    writeBytes(shortFile, "\r\nbind x \"9\"\r\n\r\n");

    m_interaction.answerFile(longFile);
    // Cancel after Select all, so nothing is imported.
    answerDialog({QStringLiteral("cmdSelectAll")}, nullptr, QStringLiteral("cmdCancel"));
    CommandRunner::run(*m_window, "cmdImportSettings");
    QCOMPARE(rows(), QList<ConfigItem>());

    // And after an export, which fills the buffer with every row.
    itemList()->insertAtTop({comment("one"), comment("two"), comment("three"), comment("four")});
    answerDialog({QStringLiteral("cmdSelectAll")});
    // The export's file dialog is declined after its selection dialog has chosen all four rows.
    m_interaction.answerFile(std::nullopt);
    CommandRunner::run(*m_window, "cmdExport");

    QList<ConfigItem> shown;
    m_interaction.answerFile(shortFile);
    answerDialog({}, &shown);
    CommandRunner::run(*m_window, "cmdImportSettings");
    QCOMPARE(shown, QList<ConfigItem>{binding("x", "9")});
    QCOMPARE(rows().front(), binding("x", "9"));
    // Four comments plus the one imported binding.
    QCOMPARE(rows().size(), 5);
}

void TestImportCommand::cancelOrNothingChosenChangesNothing_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("close");
    // boxes is both the number of message boxes expected and the flag for queuing an Ok answer for
    // one.
    QTest::addColumn<int>("boxes");
    QTest::newRow("Cancel") << QStringList{"cmdSelectAll"} << "cmdCancel" << 0;
    // Deselect all followed by OK gives one message about nothing being chosen; Cancel gives none.
    QTest::newRow("OK, none selected") << QStringList{"cmdDeselectAll"} << "cmdOK" << 1;
}

void TestImportCommand::cancelOrNothingChosenChangesNothing()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, close);
    QFETCH(int, boxes);
    itemList()->insertAtTop({comment("already here")});
    m_interaction.answerFile(fixture("quake2-config.cfg"));
    answerDialog(clicks, nullptr, close);
    if (boxes)
        m_interaction.answer(MessageAnswer::Ok);
    CommandRunner::run(*m_window, "cmdImportSettings");
    QCOMPARE(rows(), QList<ConfigItem>{comment("already here")});
    QCOMPARE(m_interaction.messages().size(), boxes);
}

void TestImportCommand::readerAbortChangesNothing()
{
    itemList()->insertAtTop({comment("already here")});
    // A file that does not exist makes the reader report an error, and Abort is queued as the
    // answer to it.
    m_interaction.answerFile(path(QStringLiteral("no such file.cfg")));
    m_interaction.answer(MessageAnswer::Abort);
    CommandRunner::run(*m_window, "cmdImportSettings");
    QCOMPARE(m_interaction.messages().size(), 1);
    QCOMPARE(m_interaction.messages().front().title, QStringLiteral("Error parsing data!"));
    QCOMPARE(m_interaction.messages().front().buttons, MessageButtons::AbortRetryIgnore);
    // No selection dialog after the Abort.
    QCOMPARE(m_interaction.asked().size(), 2);
    QCOMPARE(rows(), QList<ConfigItem>{comment("already here")});
}

void TestImportCommand::readerIgnoreGoesOn()
{
    // "bind x" has no second word: Ignore keeps the line with what could be read, and the import
    // offers everything that was read.
    const QString file = path(QStringLiteral("broken.cfg"));
    // The first line lacks its command, which makes the reader ask; the second line is complete.
    writeBytes(file, "bind x\r\nbind y \"jump\"\r\n");
    m_interaction.answerFile(file);
    m_interaction.answer(MessageAnswer::Ignore);
    QList<ConfigItem> shown;
    answerDialog({QStringLiteral("cmdSelectAll")}, &shown);
    CommandRunner::run(*m_window, "cmdImportSettings");
    // Only the second item is checked, because the first holds whatever could be read of the
    // broken line.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(1), binding("y", "jump"));
    QCOMPARE(rows(), shown);
}

void TestImportCommand::sortedListTakesRowsInPlace()
{
    itemList()->insertAtTop({binding("b", "2"), binding("d", "4")});
    // Column 2 sorts by item, so the imported rows are expected among the old ones in key order,
    // not on top.
    itemList()->setSortColumn(2);
    const QString file = path(QStringLiteral("sorted.cfg"));
    writeBytes(file, "bind c \"3\"\r\nbind a \"1\"\r\n");
    import(file);
    // c lands between b and d, and a lands above b.
    QCOMPARE(rows(),
             (QList<ConfigItem>{binding("a", "1"), binding("b", "2"), binding("c", "3"), binding("d", "4")}));
}

void TestImportCommand::cancelledFileDialogEndsQuietly()
{
    itemList()->insertAtTop({comment("already here")});
    m_interaction.answerFile(std::nullopt);
    CommandRunner::run(*m_window, "cmdImportSettings");
    // An empty file name ends the command as quietly as a cancelled dialog does.
    m_interaction.answerFile(QString());
    CommandRunner::run(*m_window, "cmdImportSettings");
    // Two file dialogs were asked and nothing else.
    QCOMPARE(m_interaction.asked().size(), 2);
    QCOMPARE(rows(), QList<ConfigItem>{comment("already here")});
}

void TestImportCommand::firstImportedRowIsSelected_data()
{
    QTest::addColumn<int>("sortColumn"); // 0: not sorted
    QTest::addColumn<int>("selected");   // the row of "bind m", the first line of the file

    // The file's first line lands on top of an unsorted list, at its sorted place in a sorted one: below
    // 30 rows from "a" to "l", above 30 from "n" to "z".
    QTest::newRow("unsorted") << 0 << 1;
    // Rows are counted from 1: the 30 keys starting a to l sort before m, so m is row 31 when
    // sorted and row 1 when unsorted.
    QTest::newRow("sorted by item") << 2 << 31;
}

void TestImportCommand::firstImportedRowIsSelected()
{
    QFETCH(int, sortColumn);
    QFETCH(int, selected);

    QList<ConfigItem> before;
    for (int i = 0; i < 60; ++i) {
        // Each key is a letter followed by the index; for example i=13 gives b13 and i=30 gives
        // t30. The first 30 keys start with a to l and the rest with a letter from n on, so m
        // sorts between the two groups.
        const QByteArray key = QByteArray(1, char(i < 30 ? 'a' + i % 12 : 'n' + i % 12)) + QByteArray::number(i);
        before.append(binding(key.constData(), "say hi"));
    }
    itemList()->insertAtTop(before);
    // A sortColumn of 0 leaves the list unsorted.
    if (sortColumn > 0)
        itemList()->setSortColumn(sortColumn);
    // Nothing selected before, as after a start or a drop.
    itemList()->clearSelection();
    itemList()->setCurrentItem(nullptr);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    const QString file = path(QStringLiteral("three.cfg"));
    writeBytes(file, "bind m \"+attack\"\r\nbind mm \"+jump\"\r\nbind mmm \"+back\"\r\n");
    import(file);
    // 60 old rows plus the 3 imported ones.
    QCOMPARE(itemList()->rowCount(), 63);
    QCOMPARE(itemList()->selectedRow(), selected);
    QCOMPARE(itemList()->row(selected), binding("m", "+attack"));
    // Scrolled to: the row is in sight.
    const QRect row = itemList()->visualItemRect(itemList()->topLevelItem(selected - 1));
    // topLevelItem takes a 0-based index, hence selected - 1; the row's rect must lie wholly
    // inside the viewport.
    QVERIFY(row.top() >= 0 && row.bottom() < itemList()->viewport()->height());

    // Delete, as a player presses it, removes that very row.
    QTest::keyPress(itemList(), Qt::Key_Delete);
    QTest::keyRelease(itemList(), Qt::Key_Delete);
    // One row fewer, and it is the m row: mm, which sorts right after it, is still there.
    QCOMPARE(itemList()->rowCount(), 62);
    QVERIFY(!rows().contains(binding("m", "+attack")));
    QVERIFY(rows().contains(binding("mm", "+jump")));
}

QTEST_MAIN(TestImportCommand)
#include "tst_ImportCommand.moc"
