/*
 * Tests the "At start-up" dialog that the cmdStartupState command opens for a folder in the main
 * window's folder list. initTestCase writes a temporary Quake2 tree once. Its baseq2 folder holds
 * a pack with default.cfg, plus config.cfg and autoexec.cfg; its ctf folder holds autoexec.cfg and
 * a damaged pak. init builds a fresh shown MainWindow pointed at that tree for each test. Each
 * test appends folders to the folder list and queues a ModalDriver callback on the scripted
 * interaction. It then opens the command with the G key, CommandRunner or the context menu, and
 * the callback inspects the modal dialog and closes it. cleanup fails the test if a queued answer
 * was never used.
 */
#include "app/AppContext.h"
#include "app/Translations.h"
#include "support/PackFixture.h"
#include "support/TestContext.h"
#include "support/ui/CommandRunner.h"
#include "support/ui/ModalDriver.h"
#include "ui/ConfigListWidget.h"
#include "ui/FolderListWidget.h"
#include "ui/MainWindow.h"
#include "ui/StartupStateDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QScopeGuard>

// "At start-up": what the game starts with for a configuration folder, from the main window's key and
// from the folder list's right-click menu, searched, filtered and sorted as a player does.
class TestStartupStateDialog : public QObject
{
    Q_OBJECT

private:
    IsolatedSettings *m_settings = nullptr;
    // The tree written in initTestCase lives for the whole run and is shared by every test, so no
    // test may change it.
    QTemporaryDir m_dir;
    ScriptedUserInteraction m_interaction;
    AppContext m_context;
    std::unique_ptr<MainWindow> m_window;

    // Reads one column in the list's current display order, so results reflect sorting. By default
    // it skips hidden rows, so assertions see only what the search and filter leave visible.
    static QStringList column(const QTreeWidget *list, int column, bool shownOnly = true)
    {
        QStringList result;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (!shownOnly || !list->topLevelItem(i)->isHidden())
                result.append(list->topLevelItem(i)->text(column));
        }
        return result;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_settings = new IsolatedSettings;
        m_context.interaction = &m_interaction;
        const QString game = m_dir.filePath(QStringLiteral("Quake2"));
        // The pack's default.cfg lines are unbindall (1), ctrl (2), mouse1 (3), w (4) and fov (5);
        // the line numbers asserted later come from this layout.
        QVERIFY(PackFixture::write(game + "/baseq2/pak0.pak",
                                   PackFixture::pack({{"default.cfg", "unbindall\nbind ctrl +attack\nbind mouse1 "
                                                                      "+attack\nbind w +forward\nset fov 90\n"}})));
        QVERIFY(QDir().mkpath(game + "/ctf"));
        writeBytes(game + "/baseq2/config.cfg", "bind ctrl +jump\nset sensitivity 3\nset fov 90\n");
        // CRLF line ends; the alias is later expected as exactly "fov 30", and sensitivity 4 here
        // overrides config.cfg's 3.
        writeBytes(game + "/baseq2/autoexec.cfg", "set sensitivity 4\r\nalias +zoom \"fov 30\"\r\n");
        writeBytes(game + "/ctf/autoexec.cfg", "bind x \"say ctf\"\n");
        // A pak whose contents are not a valid pack, so that damagedPackNamed can check the dialog
        // names it.
        QVERIFY(PackFixture::write(game + "/ctf/pak0.pak", "PACK broken"));
    }
    void cleanupTestCase() { delete m_settings; }
    void init()
    {
        // Clears answers and asked dialogs left by the previous test.
        m_interaction.reset();
        m_context.state.gameFolders[Game::Quake2] = m_dir.filePath(QStringLiteral("Quake2"));
        m_context.state.game = Game::Quake2;
        m_window = std::make_unique<MainWindow>(m_context);
        m_window->show();
        // Waiting for exposure makes the item rectangles valid for the mouse clicks that follow.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        m_window.reset();
        // Every queued modal answer must have been used; a dialog that never opened fails here.
        QCOMPARE(m_interaction.pendingAnswers(), 0);
    }

    void unavailableWithoutFolders();
    void keyShowsTheSelectedFolder_data();
    void keyShowsTheSelectedFolder();
    void searchFilterAndSort();
    void damagedPackNamed();
    void rightClickOnAFolder();
    void germanTexts();
    void takeIntoSetupIsOneStep();
};

void TestStartupStateDialog::unavailableWithoutFolders()
{
    m_window->updateAvailability();
    // The folder list is empty, so the command is unavailable and pressing G opens nothing.
    QVERIFY(!CommandRunner::isAvailable(*m_window, "cmdStartupState"));
    QTest::keyPress(m_window.get(), Qt::Key_G);
    QTest::keyRelease(m_window.get(), Qt::Key_G);
    QCOMPARE(m_interaction.asked().size(), 0);
}

void TestStartupStateDialog::keyShowsTheSelectedFolder_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("files");

    // CTRL comes from config.cfg, which rebinds it over the pack's default.cfg; MOUSE1 and w come
    // from the pack.
    QTest::newRow("base folder") << 0 << QStringList{"CTRL", "MOUSE1", "w"}
                                 << QStringList{"baseq2/config.cfg", "baseq2/pak0.pak: default.cfg",
                                                "baseq2/pak0.pak: default.cfg"};
    // ctf also shows baseq2's keys plus x from its own autoexec.cfg, even though ctf's pak is
    // damaged.
    QTest::newRow("mod folder") << 1 << QStringList{"CTRL", "MOUSE1", "w", "x"}
                                << QStringList{"baseq2/config.cfg", "baseq2/pak0.pak: default.cfg",
                                               "baseq2/pak0.pak: default.cfg", "ctf/autoexec.cfg"};
}

void TestStartupStateDialog::keyShowsTheSelectedFolder()
{
    QFETCH(int, selected);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, files);
    FolderListWidget *folders = m_window->folderList();
    folders->append(QStringLiteral("baseq2"));
    folders->append(QStringLiteral("ctf"));
    // Clicking the row's centre selects it, and that selection decides which folder the dialog
    // shows.
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, Qt::NoModifier,
                      folders->visualItemRect(folders->item(selected)).center());
    m_window->updateAvailability();
    QVERIFY(CommandRunner::isAvailable(*m_window, "cmdStartupState"));
    QStringList shownKeys, shownFiles;
    QString title;
    // The callback runs while the dialog is modal and writes into these locals, which are checked
    // after the key release returns.
    m_interaction.answerModal(ModalDriver::answer([&](QDialog *dialog) {
        title = dialog->windowTitle();
        auto *window = qobject_cast<StartupStateDialog *>(dialog);
        QVERIFY(window);
        shownKeys = column(window->keyList(), 0);
        shownFiles = column(window->keyList(), 2);
        ModalDriver::click(dialog, "cmdClose");
    }));
    QTest::keyPress(folders, Qt::Key_G);
    QTest::keyRelease(folders, Qt::Key_G);
    QCOMPARE(m_interaction.asked().size(), 1);
    QCOMPARE(title, QString("At start-up"));
    QCOMPARE(shownKeys, keys);
    QCOMPARE(shownFiles, files);
}

void TestStartupStateDialog::searchFilterAndSort()
{
    m_window->folderList()->append(QStringLiteral("baseq2"));
    m_window->updateAvailability();
    m_interaction.answerModal(ModalDriver::answer([&](QDialog *dialog) {
        auto *window = qobject_cast<StartupStateDialog *>(dialog);
        QTreeWidget *settings = window->settingList();
        // sensitivity: the setup's 4 over the 3 the game wrote at quit, marked with the note.
        QCOMPARE(column(settings, 1), QStringList({"90", "4"}));
        QCOMPARE(column(settings, 4), QStringList({"90 (baseq2/pak0.pak: default.cfg, line 5)",
                                                   "3 (baseq2/config.cfg, line 2)"}));
        // The check uses endsWith rather than equality because the name cell carries the override
        // mark in front of the name.
        QVERIFY(column(settings, 0).at(1).endsWith("sensitivity"));
        QVERIFY(settings->topLevelItem(1)->toolTip(0).contains("lasts only until the next start"));
        QVERIFY(dialog->findChild<QLabel *>("lblOverrides"));
        // The alias body is exactly "fov 30", so the trailing CR of autoexec.cfg's CRLF ending is
        // not part of it.
        QCOMPARE(column(window->aliasList(), 1), QStringList{"fov 30"});
        // baseq2's pack reads fine, so there is no problems label.
        QVERIFY(!dialog->findChild<QLabel *>("lblProblems"));

        // The filter leaves what the game's own files set.
        auto *gameOnly = dialog->findChild<QCheckBox *>("chkGameOnly");
        // Clicking 4 pixels from the left edge hits the box rather than the label text.
        QTest::mouseClick(gameOnly, Qt::LeftButton, {}, QPoint(4, gameOnly->height() / 2));
        QVERIFY(gameOnly->isChecked());
        QCOMPARE(column(settings, 1), QStringList{"90"});
        QCOMPARE(StartupStateDialog::shownRows(window->aliasList()), 0);
        QCOMPARE(column(window->keyList(), 0), QStringList({"CTRL", "MOUSE1", "w"}));
        auto *tabs = dialog->findChild<QTabWidget *>("tabLists");
        // The tab text counts shown rows, so 0 after the filter; the ampersand is the tab's
        // mnemonic.
        QCOMPARE(tabs->tabText(2), QString("&Aliases (0)"));

        // Search by value, overridden value or file, typed.
        auto *search = dialog->findChild<QLineEdit *>("txtSearch");
        // Matching ignores case. CTRL matches through its overridden +attack from the pack, and
        // MOUSE1 matches through its own value.
        QTest::keyClicks(search, "ATTACK");
        QCOMPARE(column(window->keyList(), 0), QStringList({"CTRL", "MOUSE1"}));
        search->clear();
        QTest::keyClicks(search, "forw");
        QCOMPARE(column(window->keyList(), 0), QStringList({"w"}));
        search->clear();
        // Only CTRL's file, baseq2/config.cfg, contains this text; default.cfg does not.
        QTest::keyClicks(search, "config.cfg");
        QCOMPARE(column(window->keyList(), 0), QStringList({"CTRL"}));
        search->clear();

        // Sorting by line goes by number, by file by name.
        window->keyList()->sortByColumn(3, Qt::DescendingOrder);
        // Line values are CTRL 1, MOUSE1 3 and w 4.
        QCOMPARE(column(window->keyList(), 3), QStringList({"4", "3", "1"}));
        window->keyList()->sortByColumn(2, Qt::AscendingOrder);
        // "baseq2/config.cfg" sorts before "baseq2/pak0.pak: default.cfg", so CTRL comes first.
        QCOMPARE(column(window->keyList(), 0).first(), QString("CTRL"));
        ModalDriver::click(dialog, "cmdClose");
    }));
    QVERIFY(CommandRunner::run(*m_window, "cmdStartupState"));
}

void TestStartupStateDialog::damagedPackNamed()
{
    // Only ctf is listed, yet the keys still include baseq2's.
    m_window->folderList()->append(QStringLiteral("ctf"));
    m_window->updateAvailability();
    QString problems;
    int keys = 0;
    m_interaction.answerModal(ModalDriver::answer([&](QDialog *dialog) {
        auto *label = dialog->findChild<QLabel *>("lblProblems");
        problems = label ? label->text() : QString();
        keys = StartupStateDialog::shownRows(qobject_cast<StartupStateDialog *>(dialog)->keyList());
        ModalDriver::click(dialog, "cmdClose");
    }));
    QVERIFY(CommandRunner::run(*m_window, "cmdStartupState"));
    // The label shows the path with the platform's separators, so the expected text is converted
    // the same way.
    QVERIFY2(problems.contains(QDir::toNativeSeparators("ctf/pak0.pak")), qPrintable(problems));
    QVERIFY(problems.contains("is not a pack file"));
    // The damaged pack does not stop the rest: CTRL, MOUSE1, w and x are still shown.
    QCOMPARE(keys, 4);
}

void TestStartupStateDialog::rightClickOnAFolder()
{
    FolderListWidget *folders = m_window->folderList();
    folders->append(QStringLiteral("baseq2"));
    folders->append(QStringLiteral("ctf"));
    m_window->updateAvailability();
    QStringList keys;
    m_interaction.answerModal(ModalDriver::answer([&](QDialog *dialog) {
        keys = column(qobject_cast<StartupStateDialog *>(dialog)->keyList(), 0);
        ModalDriver::click(dialog, "cmdClose");
    }));
    // The menu names the command; choosing it shows the folder clicked on.
    QTimer::singleShot(0, this, [this] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction *startup = menu->actions().value(0);
        QVERIFY(startup);
        QCOMPARE(startup->objectName(), QString("cmdStartupState"));
        // With no action highlighted, Down highlights the first action, which Return then
        // triggers.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    const QPoint where = folders->visualItemRect(folders->item(1)).center();
    // The position is in viewport coordinates, and the global point is derived from the same spot.
    QContextMenuEvent event(QContextMenuEvent::Mouse, where, folders->viewport()->mapToGlobal(where));
    QApplication::sendEvent(folders->viewport(), &event);
    // The right-click also selected row 1, so the dialog shows ctf's keys.
    QCOMPARE(folders->selectedIndex(), 1);
    QCOMPARE(keys, QStringList({"CTRL", "MOUSE1", "w", "x"}));
}

void TestStartupStateDialog::germanTexts()
{
    Translations::install(QLocale(QStringLiteral("de_DE")));
    // Restores the C locale on every exit from the test, including a failed check that returns
    // early.
    const auto english = qScopeGuard([] { Translations::install(QLocale::c()); });
    m_window->folderList()->append(QStringLiteral("baseq2"));
    m_window->updateAvailability();
    QString title, filter, tab;
    m_interaction.answerModal(ModalDriver::answer([&](QDialog *dialog) {
        title = dialog->windowTitle();
        filter = dialog->findChild<QCheckBox *>("chkGameOnly")->text();
        tab = dialog->findChild<QTabWidget *>("tabLists")->tabText(1);
        ModalDriver::click(dialog, "cmdClose");
    }));
    QVERIFY(CommandRunner::run(*m_window, "cmdStartupState"));
    QCOMPARE(title, QString("Beim Start"));
    QVERIFY(filter.contains("Spiel"));
    // Tab 1 counts the two settings, fov and sensitivity.
    QCOMPARE(tab, QString("&Einstellungen (2)"));
}

void TestStartupStateDialog::takeIntoSetupIsOneStep()
{
    m_window->folderList()->append(QStringLiteral("baseq2"));
    // An existing row, so the test can show where taken rows go: above it.
    m_window->itemList()->insertAtTop({{ItemType::Comment, QString(), "mine"}});
    m_window->updateAvailability();
    bool enabledBefore = true;
    m_interaction.answerModal(ModalDriver::answer([&](QDialog *dialog) {
        auto *window = qobject_cast<StartupStateDialog *>(dialog);
        auto *take = dialog->findChild<QPushButton *>("cmdTake");
        // Take starts disabled while nothing is chosen.
        enabledBefore = take->isEnabled();
        // A click on CTRL and a Ctrl+click on w in the keys, a click on the marked sensitivity in the
        // settings; a chosen row the search hides is not taken.
        QTreeWidget *keys = window->keyList();
        const auto click = [](QTreeWidget *list, int row, Qt::KeyboardModifiers modifiers = {}) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                              list->visualItemRect(list->topLevelItem(row)).center());
        };
        // A plain click selects CTRL; the Ctrl+clicks add MOUSE1 and w to the selection.
        click(keys, 0);
        click(keys, 1, Qt::ControlModifier);
        click(keys, 2, Qt::ControlModifier);
        // The settings tab is made current so its rows can be clicked.
        dialog->findChild<QTabWidget *>("tabLists")->setCurrentIndex(1);
        click(window->settingList(), 1);
        QVERIFY(take->isEnabled());
        // "attack" hides w and the sensitivity setting, while MOUSE1 and CTRL stay visible.
        QTest::keyClicks(dialog->findChild<QLineEdit *>("txtSearch"), "attack");
        QCOMPARE(column(keys, 0), QStringList({"CTRL", "MOUSE1"}));
        QVERIFY(take->isEnabled());
        QTest::mouseClick(take, Qt::LeftButton);
    }));
    QVERIFY(CommandRunner::run(*m_window, "cmdStartupState"));
    QVERIFY(!enabledBefore);
    ConfigListWidget *items = m_window->itemList();
    // Rows are numbered from 1: the two taken bindings come first, then "mine".
    QCOMPARE(items->rowCount(), 3);
    // The search hides w (+forward) and sensitivity, chosen but not shown: not taken.
    QCOMPARE(items->row(1), ConfigItem({ItemType::KeyBinding, "CTRL", "+jump"}));
    QCOMPARE(items->row(2), ConfigItem({ItemType::KeyBinding, "MOUSE1", "+attack"}));
    QCOMPARE(items->row(3), ConfigItem({ItemType::Comment, QString(), "mine"}));
    // One step: a single undo takes both rows back.
    QVERIFY(CommandRunner::run(*m_window, "cmdUndo"));
    QCOMPARE(items->rowCount(), 1);
    QCOMPARE(items->row(1), ConfigItem({ItemType::Comment, QString(), "mine"}));
}

QTEST_MAIN(TestStartupStateDialog)
#include "tst_StartupStateDialog.moc"
