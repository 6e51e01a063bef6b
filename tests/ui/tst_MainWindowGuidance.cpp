/*
 * Drives a shown MainWindow through Qt's accessibility interfaces and its widgets to check what a
 * screen reader and a new player meet. It covers each picture button's role, name, description,
 * disabled state and press action, how availability follows the item and folder lists, the names
 * of the two lists, and the grey hint painted in an empty list. Each test gets a fresh window from
 * init, built on one AppContext whose interaction is the scripted one, so dialogs and file choices
 * are answered from the test. updateAvailability must run after a list change before button states
 * are read.
 */
#include "app/AppContext.h"
#include "commands/SetupFile.h"
#include "support/TestContext.h"
#include "support/ui/CommandRunner.h"
#include "ui/ConfigListWidget.h"
#include "ui/FolderListWidget.h"
#include "ui/MainWindow.h"
#include "ui/PictureArea.h"

#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// How a first-time player and a screen reader find their way in the main window: button captions
// that tell the commands apart, accessible names and states, and the hints of the empty lists.
class TestMainWindowGuidance : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase and deleted in cleanupTestCase, so it spans every test rather than
    // one window.
    IsolatedSettings *m_settings = nullptr;
    // Cleared in init; the context points at it from initTestCase on, and each test queues its
    // answers here.
    ScriptedUserInteraction m_interaction;
    // Shared by every window this class creates; init resets only the setup path, so other state
    // written by one test stays for the next.
    AppContext m_context;
    // Replaced in init and released in cleanup, so each test starts from a new main window.
    std::unique_ptr<MainWindow> m_window;

    // Whether the list's viewport shows any pixel in the hint's grey.
    static bool showsHint(QAbstractItemView *view)
    {
        // The viewport is grabbed as rendered, so the test sees what is painted, hint included,
        // rather than what the model holds.
        const QImage image = view->viewport()->grab().toImage();
        // Scans every pixel and stops at the first grey one; a viewport with no grey returns false
        // only after the whole image has been read.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Worked example: (128,128,128) passes, since green exceeds 70 and both
                // differences are 0; (90,60,60) fails on green; (100,100,140) fails because blue
                // differs by 40.
                const QColor c = image.pixelColor(x, y);
                // Grey: about as much red as green, and clearly lighter than the black background.
                if (c.green() > 70 && std::abs(c.red() - c.green()) < 24 &&
                    std::abs(c.blue() - c.green()) < 24)
                    return true;
            }
        }
        return false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Made before any window and kept on the heap, so its lifetime covers the whole run.
        m_settings = new IsolatedSettings;
        // Every dialog, message and file choice the window asks for goes to the scripted
        // interaction from here on.
        m_context.interaction = &m_interaction;
    }
    void cleanupTestCase() { delete m_settings; }
    void init()
    {
        // Drops answers and records left over from the previous test.
        m_interaction.reset();
        m_context.state.setupPath = QStringLiteral("/opt/kelvantrix/");
        m_window = std::make_unique<MainWindow>(m_context);
        m_window->show();
        // showsHint grabs the viewport and the scroll-bar test reads visibility, both of which
        // need the window exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Button states are read straight after init, so they must already follow the lists as the
        // new window has them.
        m_window->updateAvailability();
    }
    void cleanup() { m_window.reset(); }

    void pictureButtonsForScreenReaders_data();
    void pictureButtonsForScreenReaders();
    void pressActionRunsTheCommand();
    void unavailabilityFollowsTheLists();
    void listsHaveNames();
    void itemListHint();
    void folderListHint();
    void hintNeverReachesAFile();
    void horizontalScrollBarOnlyWhenNeeded();
};

// One row per picture button: the command name it is found by, its accessible name and
// description, and whether it is enabled in the window as init leaves it.
void TestMainWindowGuidance::pictureButtonsForScreenReaders_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("availableWhenEmpty");

    QTest::newRow("new") << QStringLiteral("cmdNew") << "New setup"
                         << "Create a new setup..." << true;
    QTest::newRow("open") << QStringLiteral("cmdOpenSetup") << "Open setup"
                          << "Open an existing setup..." << true;
    QTest::newRow("save") << QStringLiteral("cmdSaveSetup") << "Save setup"
                          << "Save the current setup or save as if not saved before..." << true;
    QTest::newRow("save as") << QStringLiteral("cmdSaveAsSetup") << "Save as..."
                             << "Save the current setup as..." << true;
    QTest::newRow("add folder") << QStringLiteral("cmdAddFolder") << "Add folder"
                                << "Add a configuration folder..." << true;
    QTest::newRow("remove folder") << QStringLiteral("cmdRemoveFolder") << "Remove folder"
                                   << "Remove selected configuration folder..." << false;
    QTest::newRow("update") << QStringLiteral("cmdUpdate") << "Update"
                            << "Update autoexec.cfg in setup folders..." << false;
    QTest::newRow("print") << QStringLiteral("cmdPrint") << "Print"
                           << "Print the current setup..." << true;
    QTest::newRow("add item") << QStringLiteral("cmdAddItem") << "Add item"
                              << "Add configuration item... (Keypad + or Insert)" << true;
    QTest::newRow("remove item") << QStringLiteral("cmdRemoveItem") << "Remove item"
                                 << "Remove configuration item! (Keypad − or Delete)" << false;
    QTest::newRow("edit item") << QStringLiteral("cmdEditItem") << "Edit item"
                               << "Edit the currently selected configuration item..." << false;
    QTest::newRow("export") << QStringLiteral("cmdExport") << "Export"
                            << "Export items to a Quake .cfg file..." << false;
    QTest::newRow("import") << QStringLiteral("cmdImportSettings") << "Import"
                            << "Import settings from a Quake .cfg file..." << true;
    QTest::newRow("help") << QStringLiteral("cmdHelp") << "Help"
                          << "Show online help..." << true;
    // The About button is the one row expecting an empty description.
    QTest::newRow("about") << QStringLiteral("cmdAbout") << "About"
                           << "" << true;
    QTest::newRow("options") << QStringLiteral("cmdOptions") << "Options"
                             << "Program and setup options..." << true;
}

void TestMainWindowGuidance::pictureButtonsForScreenReaders()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(bool, availableWhenEmpty);

    // The interface is asked for the button's widget, as assistive tools do, rather than read from
    // the widget's own getters.
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(m_window->pictureArea(command));
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), name);
    QCOMPARE(button->text(QAccessible::Description), description);
    // disabled must be the opposite of availableWhenEmpty: Remove item has false in the table, so
    // disabled is expected true.
    QCOMPARE(button->state().disabled, !availableWhenEmpty);
    QVERIFY(button->actionInterface());
    // Exactly one action is offered, press; a second name in the list would fail the comparison.
    QCOMPARE(button->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    // The button is found from the window, as a screen reader walks the tree.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window.get());
    // indexOfChild gives -1 for an interface that is not a direct child, so this fails if the
    // button hangs under some other parent.
    QVERIFY(window->indexOfChild(button) >= 0);
}

void TestMainWindowGuidance::pressActionRunsTheCommand()
{
    // The spy counts commandStarted across both presses below, so the second comparison proves the
    // refused press added nothing.
    QSignalSpy started(m_window.get(), &MainWindow::commandStarted);
    QAccessibleInterface *print = QAccessible::queryAccessibleInterface(m_window->pictureArea(u"cmdPrint"));
    // Any modal the command opens is answered with result 0, so the press does not wait on a user.
    m_interaction.answerModal([](QDialog *) { return 0; });
    print->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(started.size(), 1);
    // The started command is checked by name as well as by count.
    QCOMPARE(CommandRunner::started(started), QStringList{QStringLiteral("cmdPrint")});

    // An unavailable command stays refused, whichever way it is pressed.
    QAccessibleInterface *remove =
        QAccessible::queryAccessibleInterface(m_window->pictureArea(u"cmdRemoveItem"));
    // Remove item is disabled while the item list is empty, as the data table says; pressing it
    // through accessibility must not reach the command.
    remove->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(started.size(), 1);
}

void TestMainWindowGuidance::unavailabilityFollowsTheLists()
{
    // Reads the disabled flag through accessibility, the same state a screen reader announces.
    const auto disabled = [this](QAnyStringView command) {
        return QAccessible::queryAccessibleInterface(m_window->pictureArea(command))->state().disabled;
    };
    // One item and one folder, but no current folder row yet.
    m_window->itemList()->insertAtTop({makeItem("Key binding", "x", "+attack")});
    m_window->folderList()->append(QStringLiteral("baseq2"));
    // Availability is recomputed here; each list change below is followed by this call before
    // states are read.
    m_window->updateAvailability();
    QVERIFY(!disabled(u"cmdEditItem"));
    QVERIFY(!disabled(u"cmdRemoveItem"));
    QVERIFY(!disabled(u"cmdExport"));
    QVERIFY(!disabled(u"cmdUpdate"));
    // Remove folder needs a current folder row, not just a folder in the list: it stays disabled
    // until setCurrentRow below.
    QVERIFY(disabled(u"cmdRemoveFolder"));

    m_window->folderList()->setCurrentRow(0);
    m_window->updateAvailability();
    QVERIFY(!disabled(u"cmdRemoveFolder"));

    // Emptying the items turns Edit item and Export off again while the folder stays.
    m_window->itemList()->removeAll();
    m_window->updateAvailability();
    QVERIFY(disabled(u"cmdEditItem"));
    QVERIFY(disabled(u"cmdExport"));
}

void TestMainWindowGuidance::listsHaveNames()
{
    QCOMPARE(QAccessible::queryAccessibleInterface(m_window->itemList())->text(QAccessible::Name),
             QStringLiteral("Items"));
    QCOMPARE(QAccessible::queryAccessibleInterface(m_window->folderList())->text(QAccessible::Name),
             QStringLiteral("Configuration folders"));
}

void TestMainWindowGuidance::itemListHint()
{
    ConfigListWidget *items = m_window->itemList();
    // A new window's item list shows the hint, and the same text is its accessible description for
    // screen readers.
    QVERIFY(showsHint(items));
    QCOMPARE(items->accessibleDescription(), ConfigListWidget::emptyHint());

    // Item rows count from 1: the one inserted item is row 1, which removeRow(1) below takes out
    // again.
    items->insertAtTop({makeItem("Key binding", "MOUSE1", "+attack")});
    QVERIFY(!showsHint(items));
    QVERIFY(items->accessibleDescription().isEmpty());
    QCOMPARE(items->rowCount(), 1);

    items->removeRow(1);
    QVERIFY(showsHint(items));
    // The hint is no row: nothing to count and nothing to select.
    QCOMPARE(items->rowCount(), 0);
    QCOMPARE(items->topLevelItemCount(), 0);
    // Selecting row 1 of an empty list selects nothing: selectedRow reports 0.
    items->selectRow(1);
    QCOMPARE(items->selectedRow(), 0);
}

void TestMainWindowGuidance::folderListHint()
{
    FolderListWidget *folders = m_window->folderList();
    QVERIFY(showsHint(folders));
    folders->append(QStringLiteral("baseq2"));
    QVERIFY(!showsHint(folders));
    QCOMPARE(folders->accessibleDescription(), QString());
    // Folders are removed by 0-based index, unlike the item list's 1-based rows.
    folders->remove(0);
    QVERIFY(showsHint(folders));
    QCOMPARE(folders->count(), 0);
    // Once the last folder is gone the hint returns both painted and as the description.
    QCOMPARE(folders->accessibleDescription(), FolderListWidget::emptyHint());
}

void TestMainWindowGuidance::hintNeverReachesAFile()
{
    // The directory and the file in it are removed when dir goes out of scope at the end of the
    // test.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.kx"));
    // The save dialog is answered with this path, so saveAs writes there without a user.
    m_interaction.answerFile(path);
    // Called on the context rather than through the window, so the save works from the state the
    // empty window left.
    SetupFile::saveAs(m_context);
    QCOMPARE(m_interaction.unexpected(), 0);
    const QByteArray written = readBytes(path);
    // The header line alone: no hint text, no row.
    QCOMPARE(written.count("\r\n"), 1);
    QVERIFY(written.startsWith("//Kelvantrix;"));
    QVERIFY(!written.contains("No items yet"));
    QVERIFY(!written.contains("autoexec.cfg into every folder"));
}

void TestMainWindowGuidance::horizontalScrollBarOnlyWhenNeeded()
{
    ConfigListWidget *items = m_window->itemList();
    // QTRY_VERIFY polls, since scroll-bar visibility is settled only after the event loop has run
    // the layout.
    QTRY_VERIFY(!items->horizontalScrollBar()->isVisible());
    items->insertAtTop({makeItem("Quake setting", "name", "Fragger")});
    // A fixed wait lets a pending relayout happen first; a QTRY here would pass at once on a
    // still-true condition and prove nothing.
    QTest::qWait(20);
    QVERIFY(!items->horizontalScrollBar()->isVisible());

    // The value is "wait;" followed by 200 'w' characters, 205 in all, far wider than the
    // viewport.
    items->insertAtTop({makeItem("Command alias", "+rj", QByteArray(200, 'w').prepend("wait;").constData())});
    QTRY_VERIFY(items->horizontalScrollBar()->isVisible());
    // Column 2's width is pinned to an exact value, so a change in how it is sized shows up here.
    QCOMPARE(items->columnWidth(2), 423);

    // insertAtTop put the long alias above the short setting, so row 1 is the alias; removing it
    // must hide the bar again.
    items->removeRow(1);
    QTRY_VERIFY(!items->horizontalScrollBar()->isVisible());
}

QTEST_MAIN(TestMainWindowGuidance)
#include "tst_MainWindowGuidance.moc"
