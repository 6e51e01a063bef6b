/*
 * Qt Test suite for MainWindow. It checks the window's fixed shape and layout, its picture-area
 * buttons and their tooltips, key shortcuts that fire only on release, the timer-driven
 * availability of commands, sorting in the item list, double-click editing, and closing. Qt Test
 * calls initTestCase once, then init and cleanup around every test function, so each test gets a
 * new MainWindow built on one AppContext shared by the whole run. Commands are observed through a
 * QSignalSpy on commandStarted, turned into a list of command names by CommandRunner::started. The
 * _data functions feed rows to the test function of the same name.
 */
#include "app/AppContext.h"
#include "support/TestContext.h"
#include "support/ui/CommandRunner.h"
#include "ui/ConfigListWidget.h"
#include "ui/FolderListWidget.h"
#include "ui/MainWindow.h"
#include "ui/PictureArea.h"
#include "ui/skin/MainWindowGeometry.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// Fixture state. The settings, the scripted interaction and the context live for the whole run,
// while the window is rebuilt for every test function.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase before any window exists and deleted in cleanupTestCase, so it
    // covers every test function.
    IsolatedSettings *m_settings = nullptr;
    // Shared by every window through m_context.interaction. Tests script modal answers on it and
    // read the questions it recorded, and init clears both.
    ScriptedUserInteraction m_interaction;
    // Not rebuilt between tests, so any field a test changes carries into later tests unless init
    // or the test puts it back. init resets setupPath but not game, which is why windowLayout
    // restores game itself.
    AppContext m_context;
    // Replaced in init and destroyed in cleanup, so no window state leaks from one test to the
    // next.
    std::unique_ptr<MainWindow> m_window;

    // Every command available: a row, and a selected folder.
    void makeEverythingAvailable()
    {
        m_window->itemList()->insertAtTop({makeItem("Key binding", "x", "y")});
        m_window->folderList()->append(QStringLiteral("baseq2"));
        m_window->folderList()->setCurrentRow(0);
        // Refreshes availability at once, so the test need not wait for the availability timer's
        // 100 ms tick before the keys work.
        m_window->updateAvailability();
    }

    // Turns the commandStarted emissions recorded by the spy into the list of command names that
    // the tests compare against.
    static QStringList started(const QSignalSpy &spy) { return CommandRunner::started(spy); }

private Q_SLOTS:
    void initTestCase()
    {
        m_settings = new IsolatedSettings;
        // Set once here, because every MainWindow built in init reads the interaction through this
        // shared context.
        m_context.interaction = &m_interaction;
    }
    void cleanupTestCase() { delete m_settings; }
    void init()
    {
        // Clears the scripted answers and recorded questions left by the previous test, so
        // closingClosesEveryWindow counts only its own questions.
        m_interaction.reset();
        // Tests such as windowLayout change the path, so it is set back before the window reads it
        // in its constructor.
        m_context.state.setupPath = unsavedSetupPath();
        m_window = std::make_unique<MainWindow>(m_context);
        m_window->show();
        // Key, mouse and geometry checks need a window that is actually shown, not one only queued
        // for showing.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // Destroying the window after each test means the next init starts from an empty item list and
    // an empty folder list.
    void cleanup() { m_window.reset(); }

    void windowLayout();
    void pictureAreas_data();
    void pictureAreas();
    void shape_data();
    void shape();
    void shapeAfterRestore();
    void shortcuts_data();
    void shortcuts();
    void shortcutsReachTheWindowThroughItsControls();
    void keyRunsOnceOnRelease();
    void actionsShowTheirKeysButTakeNoneOnPress_data();
    void actionsShowTheirKeysButTakeNoneOnPress();
    void modifierReleasedFirst();
    void unavailableCommandsRefuse();
    void availabilityFollowsLists();
    void clickRunsCommand();
    void columnClickSortsAscending();
    void sortingStaysOnForNewRows();
    void doubleClickEditsSelectedRow();
    void closingClosesEveryWindow();

private:
    // A folder path ending in a slash, with no file name. For this path the expected title shows
    // only the game, "Quake 1[*]".
    static QString unsavedSetupPath() { return QStringLiteral("/opt/kelvantrix/"); }
};

void TestMainWindow::windowLayout()
{
    // The game of the setup, then the program.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Quake 1[*] - Kelvantrix - Every bind in its place"));
    // A saved setup: its file name and its game.
    const QString unsaved = m_context.state.setupPath;
    m_context.state.setupPath = QStringLiteral("/home/p/defrag setup.kx");
    m_context.state.game = Game::Quake3;
    // The title is rebuilt here from the changed context. It takes the file name from the path,
    // spaces included, and puts the game in parentheses.
    m_window->markSaved();
    QCOMPARE(m_window->windowTitle(),
             QStringLiteral("defrag setup.kx[*] (Quake 3) - Kelvantrix - Every bind in its place"));
    // Puts the shared context back, because m_context outlives this window and init does not reset
    // the game.
    m_context.state.setupPath = unsaved;
    m_context.state.game = Game::Quake1;
    QCOMPARE(m_window->size(), MainWindowGeometry::clientSize());
    // Equal minimum and maximum sizes fix the window at the client size, so it cannot be resized.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    // Only the close button is requested. A fixed, shaped window offers neither minimize nor
    // maximize here.
    QVERIFY(!(m_window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(m_window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(m_window->windowFlags() & Qt::WindowCloseButtonHint);

    ConfigListWidget *list = m_window->itemList();
    QCOMPARE(list->objectName(), QStringLiteral("lstConfig"));
    QCOMPARE(list->geometry(), QRect(188, 292, 373, 163));
    QCOMPARE(list->headerItem()->text(0), QStringLiteral("Type"));
    QCOMPARE(list->headerItem()->text(1), QStringLiteral("Item/ definition"));
    QCOMPARE(list->headerItem()->text(2), QStringLiteral("Configuration/ definition"));
    QCOMPARE(list->columnWidth(0), 118);
    QCOMPARE(list->columnWidth(1), 153);
    // The three columns add up to 694 pixels (118 + 153 + 423), which is more than the 373-pixel
    // width of the list.
    QCOMPARE(list->columnWidth(2), 423);
    QCOMPARE(list->palette().color(QPalette::Text), QColor(0, 192, 0));
    QCOMPARE(list->palette().color(QPalette::Base), QColor(Qt::black));
    // A new list is unsorted, so rows keep the order in which they were inserted.
    QVERIFY(!list->isSorted());
    QCOMPARE(m_window->folderList()->geometry(), QRect(212, 164, 364, 69));
    QCOMPARE(m_window->folderList()->palette().color(QPalette::Text), QColor(0, 192, 0));
    QCOMPARE(m_window->availabilityTimer()->interval(), 100);
    // The timer runs from construction. Tests that use QTRY_VERIFY on availability depend on it
    // ticking every 100 ms.
    QVERIFY(m_window->availabilityTimer()->isActive());
    // The context holds pointers to the window's own list widgets, so code that goes through the
    // context works on the lists on screen.
    QCOMPARE(m_context.items, static_cast<ConfigItemList *>(list));
    QCOMPARE(m_context.configFolders, static_cast<FolderList *>(m_window->folderList()));
    // The names the old forms gave the window and its controls stay as their object names.
    QCOMPARE(m_window->objectName(), QStringLiteral("frmMain"));
    QCOMPARE(m_window->folderList()->objectName(), QStringLiteral("lstSetup"));
    QCOMPARE(m_window->availabilityTimer()->objectName(), QStringLiteral("timTimer"));
}

// Each row gives an object name, its fixed rectangle in window coordinates, and the expected
// tooltip.
void TestMainWindow::pictureAreas_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("tooltip");

    QTest::newRow("cmdNew") << "cmdNew" << QRect(371, 12, 133, 41) << "Create a new setup...";
    QTest::newRow("cmdOpenSetup") << "cmdOpenSetup" << QRect(232, 22, 132, 41) << "Open an existing setup...";
    QTest::newRow("cmdSaveSetup") << "cmdSaveSetup" << QRect(166, 69, 132, 41)
                                  << "Save the current setup or save as if not saved before...";
    QTest::newRow("cmdSaveAsSetup") << "cmdSaveAsSetup" << QRect(105, 116, 132, 41)
                                    << "Save the current setup as...";
    QTest::newRow("cmdAddFolder") << "cmdAddFolder" << QRect(283, 116, 67, 41)
                                  << "Add a configuration folder...";
    QTest::newRow("cmdRemoveFolder") << "cmdRemoveFolder" << QRect(352, 116, 95, 41)
                                     << "Remove selected configuration folder...";
    QTest::newRow("cmdUpdate") << "cmdUpdate" << QRect(452, 116, 133, 41)
                               << "Update autoexec.cfg in setup folders...";
    QTest::newRow("cmdPrint") << "cmdPrint" << QRect(67, 164, 132, 41) << "Print the current setup...";
    QTest::newRow("cmdAddItem") << "cmdAddItem" << QRect(131, 247, 67, 41) << "Add configuration item... (Keypad + or Insert)";
    QTest::newRow("cmdRemoveItem") << "cmdRemoveItem" << QRect(200, 247, 95, 41)
                                   << "Remove configuration item! (Keypad − or Delete)";
    QTest::newRow("cmdEditItem") << "cmdEditItem" << QRect(297, 247, 67, 41)
                                 << "Edit the currently selected configuration item...";
    QTest::newRow("cmdExport") << "cmdExport" << QRect(366, 247, 95, 41)
                               << "Export items to a Quake .cfg file...";
    QTest::newRow("cmdImportSettings")
        << "cmdImportSettings" << QRect(464, 247, 95, 41) << "Import settings from a Quake .cfg file...";
    QTest::newRow("cmdHelp") << "cmdHelp" << QRect(47, 341, 67, 41) << "Show online help...";
    // The about button is expected to carry no tooltip at all.
    QTest::newRow("cmdAbout") << "cmdAbout" << QRect(112, 341, 67, 41) << "";
    QTest::newRow("cmdOptions") << "cmdOptions" << QRect(47, 388, 133, 41) << "Program and setup options...";
}

void TestMainWindow::pictureAreas()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, tooltip);

    // The lookup is by object name, so every PictureArea must carry its command name as its object
    // name.
    auto *area = m_window->findChild<PictureArea *>(name);
    QVERIFY(area);
    QCOMPARE(area->geometry(), rect);
    QCOMPARE(area->toolTip(), tooltip);
    // The centre of every button lies inside the window's shape, so it can be clicked.
    QVERIFY(MainWindowGeometry::clientRegion().contains(rect.center()));
}

// Points are in window coordinates. For example, (374, 373) lies inside the item list's rectangle
// (x 188 to 560, y 292 to 454), and (189, 293) is one pixel in from its top-left corner.
void TestMainWindow::shape_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("inside");
    QTest::newRow("item list") << QPoint(374, 373) << true;
    QTest::newRow("folder list") << QPoint(394, 198) << true;
    QTest::newRow("list corner") << QPoint(189, 293) << true;
    QTest::newRow("top left corner") << QPoint(0, 0) << false;
    QTest::newRow("bottom right corner") << QPoint(590, 450) << false;
    QTest::newRow("bottom left corner") << QPoint(5, 440) << false;
    QTest::newRow("above the folder bar") << QPoint(450, 100) << false;
    QTest::newRow("beyond the right edge") << QPoint(597, 170) << false;
}

void TestMainWindow::shape()
{
    QFETCH(QPoint, point);
    QFETCH(bool, inside);
    QCOMPARE(MainWindowGeometry::clientRegion().contains(point), inside);
    // The offscreen platform cannot cut windows, but the window holds the shape it was given.
    QCOMPARE(m_window->mask().contains(point), inside);

    // The polygon has 254 points. It opens with (0, 0) and (0, 22) and closes with (602, 22) and
    // (602, 0), so its first two and last two points run along the top edge.
    const QPolygon polygon = MainWindowGeometry::windowPolygon(22, 3);
    QCOMPARE(polygon.size(), 254);
    QCOMPARE(polygon.at(0), QPoint(0, 0));
    QCOMPARE(polygon.at(1), QPoint(0, 22));
    QCOMPARE(polygon.at(2), QPoint(3 + 22, 22 + 0));
    QCOMPARE(polygon.at(251), QPoint(3 + 40, 22 + 0));
    QCOMPARE(polygon.at(252), QPoint(6 + 596, 22));
    QCOMPARE(polygon.at(253), QPoint(6 + 596, 0));
}

void TestMainWindow::shapeAfterRestore()
{
    // Clearing the mask and then minimizing and restoring checks that the window puts its client
    // region back as the mask when it is shown normally again.
    m_window->clearMask();
    m_window->showMinimized();
    m_window->showNormal();
    QCOMPARE(m_window->mask(), MainWindowGeometry::clientRegion());
}

void TestMainWindow::shortcuts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("command"); // empty: nothing

    const auto c = [](const char *name) { return QString::fromLatin1(name); };
    // Modifiers are stored as plain ints to fit the int data column, then cast back to
    // Qt::KeyboardModifiers in shortcuts.
    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    const int alt = Qt::AltModifier;
    const int keypad = Qt::KeypadModifier;

    // Ctrl+N starts a command and plain N does not, while Ctrl+Alt+O and Ctrl+Shift+P start
    // nothing. Exact modifier sets decide whether a key runs a command.
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << ctrl << c("cmdNew");
    QTest::newRow("N") << int(Qt::Key_N) << 0 << QString();
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << ctrl << c("cmdOpenSetup");
    QTest::newRow("Ctrl+Alt+O") << int(Qt::Key_O) << (ctrl | alt) << QString();
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << ctrl << c("cmdSaveSetup");
    QTest::newRow("Ctrl+Shift+S") << int(Qt::Key_S) << (ctrl | shift) << c("cmdSaveAsSetup");
    QTest::newRow("S") << int(Qt::Key_S) << 0 << QString();
    QTest::newRow("Shift+S") << int(Qt::Key_S) << shift << QString();
    QTest::newRow("Alt+S") << int(Qt::Key_S) << alt << QString();
    QTest::newRow("Ctrl+P") << int(Qt::Key_P) << ctrl << c("cmdPrint");
    QTest::newRow("Ctrl+Shift+P") << int(Qt::Key_P) << (ctrl | shift) << QString();
    // A starts the command whether no modifier, Ctrl or Shift is held.
    QTest::newRow("A") << int(Qt::Key_A) << 0 << c("cmdAddFolder");
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << c("cmdAddFolder");
    QTest::newRow("Shift+A") << int(Qt::Key_A) << shift << c("cmdAddFolder");
    QTest::newRow("R") << int(Qt::Key_R) << 0 << c("cmdRemoveFolder");
    QTest::newRow("Alt+U") << int(Qt::Key_U) << alt << c("cmdUpdate");
    // Plus and minus only count with the keypad modifier, so the main-keyboard rows below expect
    // nothing.
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << keypad << c("cmdAddItem");
    QTest::newRow("Ctrl+keypad plus") << int(Qt::Key_Plus) << (keypad | ctrl) << c("cmdAddItem");
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << keypad << c("cmdRemoveItem");
    QTest::newRow("plus") << int(Qt::Key_Plus) << 0 << QString();
    QTest::newRow("Shift+plus") << int(Qt::Key_Plus) << shift << QString();
    QTest::newRow("minus") << int(Qt::Key_Minus) << 0 << QString();
    QTest::newRow("E") << int(Qt::Key_E) << 0 << c("cmdEditItem");
    QTest::newRow("X") << int(Qt::Key_X) << 0 << c("cmdExport");
    QTest::newRow("Ctrl+I") << int(Qt::Key_I) << ctrl << c("cmdImportSettings");
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << c("cmdHelp");
    // F1 alone and Shift+F1 run different commands, while Ctrl+F1 and Alt+F1 run none.
    QTest::newRow("Shift+F1") << int(Qt::Key_F1) << shift << c("cmdAbout");
    QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << ctrl << QString();
    QTest::newRow("Alt+F1") << int(Qt::Key_F1) << alt << QString();
    QTest::newRow("F5") << int(Qt::Key_F5) << 0 << c("cmdOptions");
    QTest::newRow("Ctrl+Shift+F5") << int(Qt::Key_F5) << (ctrl | shift) << c("cmdOptions");
    QTest::newRow("F2") << int(Qt::Key_F2) << 0 << QString();
    QTest::newRow("Q") << int(Qt::Key_Q) << 0 << QString();
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << QString();
}

void TestMainWindow::shortcuts()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, command);

    // Without an item row and a selected folder, commands such as cmdRemoveFolder would refuse,
    // and the rows expecting them would fail.
    makeEverythingAvailable();
    QSignalSpy spy(m_window.get(), &MainWindow::commandStarted);
    // Nothing happens while the key is down.
    QTest::keyPress(m_window.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(spy.size(), 0);
    QTest::keyRelease(m_window.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // An empty command column means the release must start nothing at all.
    if (command.isEmpty()) {
        QCOMPARE(spy.size(), 0);
    } else {
        QCOMPARE(started(spy), QStringList{command});
    }
}

void TestMainWindow::shortcutsReachTheWindowThroughItsControls()
{
    makeEverythingAvailable();
    QSignalSpy spy(m_window.get(), &MainWindow::commandStarted);
    m_window->itemList()->setFocus();
    // The releases go to the child lists with no matching press. The window is still expected to
    // run cmdEditItem and then cmdExport, in that order.
    QTest::keyRelease(m_window->itemList(), Qt::Key_E);
    QTest::keyRelease(m_window->folderList(), Qt::Key_X);
    QCOMPARE(started(spy), (QStringList{QStringLiteral("cmdEditItem"), QStringLiteral("cmdExport")}));
}

void TestMainWindow::keyRunsOnceOnRelease()
{
    makeEverythingAvailable();
    QSignalSpy spy(m_window.get(), &MainWindow::commandStarted);
    // A held key sends repeated press and release pairs marked as repeats.
    for (int i = 0; i < 5; ++i) {
        // The last constructor argument marks the events as auto-repeat, as a held key produces
        // them.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_U, Qt::NoModifier, QString(), true);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_U, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(m_window.get(), &press);
        QApplication::sendEvent(m_window.get(), &release);
    }
    QCOMPARE(spy.size(), 0);
    // A plain release that is not a repeat runs the command exactly once.
    QTest::keyRelease(m_window.get(), Qt::Key_U);
    QCOMPARE(started(spy), QStringList{QStringLiteral("cmdUpdate")});
}

// Each row pairs a command with the shortcut its QAction is expected to show.
void TestMainWindow::actionsShowTheirKeysButTakeNoneOnPress_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QKeySequence>("shown");
    QTest::newRow("Ctrl+S") << "cmdSaveSetup" << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("Ctrl+Shift+S") << "cmdSaveAsSetup" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QTest::newRow("E") << "cmdEditItem" << QKeySequence(Qt::Key_E);
    QTest::newRow("keypad minus") << "cmdRemoveItem" << QKeySequence(Qt::KeypadModifier | Qt::Key_Minus);
    QTest::newRow("F5") << "cmdOptions" << QKeySequence(Qt::Key_F5);
}

void TestMainWindow::actionsShowTheirKeysButTakeNoneOnPress()
{
    QFETCH(QString, command);
    QFETCH(QKeySequence, shown);
    makeEverythingAvailable();
    QAction *action = m_window->command(command);
    QVERIFY(action);
    QCOMPARE(action->shortcut(), shown);

    // A live shortcut of the window, to show that key presses reach Qt's shortcuts in this test.
    QAction probe(QStringLiteral("probe"));
    // Ctrl+F12 is not used by any command. The probe only proves that Qt's shortcut dispatch works
    // here, so the later press that starts nothing is meaningful.
    probe.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F12));
    m_window->addAction(&probe);
    QSignalSpy probed(&probe, &QAction::triggered);
    m_window->activateWindow();
    // Qt matches window shortcuts only for the active window, so the test waits for activation
    // before sending keys.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_window->itemList()->setFocus();
    QTest::keyPress(m_window->itemList(), Qt::Key_F12, Qt::ControlModifier);
    QTest::keyRelease(m_window->itemList(), Qt::Key_F12, Qt::ControlModifier);
    QCOMPARE(probed.size(), 1);

    // The command's key is taken when it comes up, and only then: once.
    QSignalSpy spy(m_window.get(), &MainWindow::commandStarted);
    // Each sequence here holds a single combination, so its first element carries the key and
    // modifiers to send.
    const QKeyCombination key = shown[0];
    // The dialogs the commands open are cancelled at once.
    m_interaction.answerModal([](QDialog *) { return 0; });
    QTest::keyPress(m_window->itemList(), key.key(), key.keyboardModifiers());
    QCOMPARE(spy.size(), 0);
    QTest::keyRelease(m_window->itemList(), key.key(), key.keyboardModifiers());
    // The press alone started nothing. The release starts the command exactly once.
    QCOMPARE(started(spy), QStringList{command});
}

void TestMainWindow::modifierReleasedFirst()
{
    makeEverythingAvailable();
    QSignalSpy spy(m_window.get(), &MainWindow::commandStarted);
    // Ctrl, Shift and S go down; Ctrl comes up a moment before S.
    QTest::keyPress(m_window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // The Control key's own release arrives with only Shift still held, as it would when Ctrl is
    // let go first.
    QTest::keyRelease(m_window.get(), Qt::Key_Control, Qt::ShiftModifier);
    // The S release carries only Shift, which the data of shortcuts maps to nothing.
    // cmdSaveAsSetup is expected because the modifiers are taken from the press.
    QTest::keyRelease(m_window.get(), Qt::Key_S, Qt::ShiftModifier);
    // S alone stays nothing afterwards: the held modifiers were those of that one press.
    QTest::keyPress(m_window.get(), Qt::Key_S);
    // A plain S afterwards must start nothing, so the Ctrl+Shift held at the earlier press is not
    // carried over.
    QTest::keyRelease(m_window.get(), Qt::Key_S);
    QCOMPARE(started(spy), QStringList{QStringLiteral("cmdSaveAsSetup")});
}

void TestMainWindow::unavailableCommandsRefuse()
{
    // The lists are empty after init, but availability only updates on a timer tick, so
    // QTRY_VERIFY waits for it.
    QTRY_VERIFY(!m_window->pictureArea(u"cmdEditItem")->isAvailable());
    for (const char16_t *c :
         {u"cmdEditItem", u"cmdRemoveItem", u"cmdExport", u"cmdUpdate", u"cmdRemoveFolder"}) {
        QCOMPARE(m_window->pictureArea(c)->cursor().shape(), Qt::ForbiddenCursor);
    }
    // cmdAddItem does not depend on the lists, so it keeps the normal cursor while the other five
    // show the forbidden one.
    QCOMPARE(m_window->pictureArea(u"cmdAddItem")->cursor().shape(), Qt::ArrowCursor);

    QSignalSpy spy(m_window.get(), &MainWindow::commandStarted);
    // E, X, U and R, plus keypad minus below, are the keys of the five unavailable commands.
    // Neither these keys nor clicks may start them.
    for (Qt::Key key : {Qt::Key_E, Qt::Key_X, Qt::Key_U, Qt::Key_R})
        QTest::keyRelease(m_window.get(), key);
    QTest::keyRelease(m_window.get(), Qt::Key_Minus, Qt::KeypadModifier);
    for (const char16_t *c :
         {u"cmdEditItem", u"cmdRemoveItem", u"cmdExport", u"cmdUpdate", u"cmdRemoveFolder"}) {
        QTest::mouseClick(m_window->pictureArea(c), Qt::LeftButton);
    }
    QCOMPARE(spy.size(), 0);
    // The commands that are always there still run.
    QTest::keyRelease(m_window.get(), Qt::Key_A);
    QCOMPARE(started(spy), QStringList{QStringLiteral("cmdAddFolder")});
}

void TestMainWindow::availabilityFollowsLists()
{
    PictureArea *update = m_window->pictureArea(u"cmdUpdate");
    PictureArea *removeFolder = m_window->pictureArea(u"cmdRemoveFolder");
    PictureArea *edit = m_window->pictureArea(u"cmdEditItem");
    QTRY_VERIFY(!update->isAvailable());

    // The timer brings the pointers in step with the lists.
    m_window->folderList()->append(QStringLiteral("baseq2"));
    // One folder in the list is enough for cmdUpdate. Removing a folder also needs a current row.
    QTRY_VERIFY(update->isAvailable());
    QVERIFY(!removeFolder->isAvailable());
    m_window->folderList()->setCurrentRow(0);
    QTRY_VERIFY(removeFolder->isAvailable());

    QVERIFY(!edit->isAvailable());
    // A single item of any type enables edit, remove and export together.
    m_window->itemList()->insertAtTop({makeItem("Comment", "", "x")});
    QTRY_VERIFY(edit->isAvailable());
    QVERIFY(m_window->pictureArea(u"cmdRemoveItem")->isAvailable());
    QVERIFY(m_window->pictureArea(u"cmdExport")->isAvailable());

    m_window->itemList()->removeAll();
    m_window->folderList()->removeAll();
    // Emptying both lists disables the commands again on the next timer tick.
    QTRY_VERIFY(!edit->isAvailable());
    QTRY_VERIFY(!update->isAvailable());
    QVERIFY(!removeFolder->isAvailable());
}

void TestMainWindow::clickRunsCommand()
{
    QSignalSpy spy(m_window.get(), &MainWindow::commandStarted);
    QTest::mouseClick(m_window->pictureArea(u"cmdOptions"), Qt::LeftButton);
    // The right click is ignored. Only the left button runs a command.
    QTest::mouseClick(m_window->pictureArea(u"cmdHelp"), Qt::RightButton);
    QCOMPARE(started(spy), QStringList{QStringLiteral("cmdOptions")});
}

void TestMainWindow::columnClickSortsAscending()
{
    ConfigListWidget *list = m_window->itemList();
    list->insertAtTop({makeItem("Quake setting", "b", "2"), makeItem("Comment", "", "3"),
                       makeItem("Key binding", "a", "1")});
    QHeaderView *header = list->header();
    // The click point is 10 pixels into the Type section, at half the header's height.
    const QPoint typeHeader(header->sectionViewportPosition(0) + 10, header->height() / 2);

    // Two clicks in a row both leave the list ascending, so a second click does not reverse the
    // order.
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, typeHeader);
        QVERIFY(list->isSorted());
        // Rows are numbered from 1. Ascending by type text puts Comment, then Key binding, then
        // Quake setting.
        QCOMPARE(list->row(1).type, ItemType::Comment);
        QCOMPARE(list->row(2).type, ItemType::KeyBinding);
        QCOMPARE(list->row(3).type, ItemType::QuakeSetting);
    }

    const QPoint configurationHeader(header->sectionViewportPosition(2) + 10, header->height() / 2);
    // Sorting by the configuration column orders the values "1" to "3".
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, configurationHeader);
    QCOMPARE(list->row(1).value, QStringLiteral("1"));
    QCOMPARE(list->row(3).value, QStringLiteral("3"));
}

void TestMainWindow::sortingStaysOnForNewRows()
{
    ConfigListWidget *list = m_window->itemList();
    list->insertAtTop({makeItem("Key binding", "m", "")});
    list->setSortColumn(2);
    // With sorting on, rows inserted at the top move into sorted place: z and a end up on either
    // side of m.
    list->insertAtTop({makeItem("Key binding", "z", ""), makeItem("Key binding", "a", "")});
    QCOMPARE(list->row(1).name, QStringLiteral("a"));
    QCOMPARE(list->row(2).name, QStringLiteral("m"));
    QCOMPARE(list->row(3).name, QStringLiteral("z"));

    // Switched off, the rows keep their order and new ones go to the top again.
    list->setSortingOff();
    list->insertAtTop({makeItem("Key binding", "q", "")});
    QCOMPARE(list->row(1).name, QStringLiteral("q"));
    QCOMPARE(list->row(2).name, QStringLiteral("a"));
    // After a is the earlier m in row 3, so every row keeps its place below the new q.
    QCOMPARE(list->row(4).name, QStringLiteral("z"));
}

void TestMainWindow::doubleClickEditsSelectedRow()
{
    ConfigListWidget *list = m_window->itemList();
    list->insertAtTop({makeItem("Key binding", "a", "1"), makeItem("Key binding", "b", "2")});
    m_window->updateAvailability();
    QSignalSpy spy(m_window.get(), &MainWindow::commandStarted);

    list->clearSelection();
    // With no row selected, a double-click starts nothing.
    Q_EMIT list->itemDoubleClicked(list->topLevelItem(0), 0);
    QCOMPARE(spy.size(), 0);

    // Row 2 is counted from 1, so it is the second top-level item whose rectangle is clicked
    // below.
    list->selectRow(2);
    QCOMPARE(list->selectedRow(), 2);
    const QRect rowRect = list->visualItemRect(list->topLevelItem(1));
    // A double click is a click followed by the double-click event.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rowRect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rowRect.center());
    QCOMPARE(started(spy), QStringList{QStringLiteral("cmdEditItem")});
}

void TestMainWindow::closingClosesEveryWindow()
{
    // This dialog is never shown, yet it is still expected to be closed and deleted when the main
    // window closes.
    QPointer<QDialog> hidden = new QDialog;
    hidden->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QDialog> shown = new QDialog;
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->show();

    QVERIFY(m_window->close());
    // QTRY_VERIFY is used because deletion on close can happen on a later pass of the event loop,
    // and the QPointer turns null only once the dialog is gone.
    QTRY_VERIFY(hidden.isNull());
    QTRY_VERIFY(shown.isNull());
    // Closing an unchanged setup must ask the user nothing.
    QCOMPARE(m_interaction.asked().size(), 0);
    // The availability timer stops on close, so it no longer touches the window's controls.
    QVERIFY(!m_window->availabilityTimer()->isActive());
}

// QTEST_MAIN creates the QApplication and runs every private slot as a test. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
