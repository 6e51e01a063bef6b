/*
 * Runs the main window's New setup command against its real NewSetupDialog, with each modal
 * answered by a ModalDriver callback that clicks and types in the dialog before closing it. Every
 * test starts from a window whose state names a setup file, three game folders and the second
 * version as chosen, so the dialog has known values to show. The tests check the dialog's look,
 * the folder kept per version while the player switches, browsing, what OK and Cancel leave in the
 * state and lists, the first item a new setup gets, and that OK keeps the hidden dialog for the
 * next New while Cancel drops it.
 */
#include "app/AppContext.h"
#include "support/TestContext.h"
#include "support/ui/CommandRunner.h"
#include "support/ui/ModalDriver.h"
#include "ui/ConfigListWidget.h"
#include "ui/FolderListWidget.h"
#include "ui/ItemEditor.h"
#include "ui/MainWindow.h"
#include "ui/NewSetupDialog.h"
#include "ui/PictureArea.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// The New setup command of the main window with its real dialog, answered by scripted drivers.

namespace {

// A folder as the folder browser answers it (Qt's browser writes "/" on every platform), and as the
// folder's field shows it then: the platform's separators and one at the end.
QString browsedFolder()
{
#ifdef Q_OS_WIN
    return QStringLiteral("D:/games/quake3");
#else
    return QStringLiteral("/d/games/quake3");
#endif
}

// The same folder after the dialog's conversion: on Windows each '/' becomes a backslash and one
// is added at the end, while elsewhere only the trailing '/' is added.
QString browsedFolderShown()
{
#ifdef Q_OS_WIN
    return QStringLiteral("D:\\games\\quake3\\");
#else
    return QStringLiteral("/d/games/quake3/");
#endif
}

} // namespace

// Holds one main window per test on a shared context; the static helpers find dialog widgets by
// object name, so a renamed widget makes them return null.
class TestNewSetupDialog : public QObject
{
    Q_OBJECT

private:
    // Lives from initTestCase to cleanupTestCase, across all tests.
    IsolatedSettings *m_settings = nullptr;
    // Reset in init; cleanup checks that every answer queued on it was used.
    ScriptedUserInteraction m_interaction;
    // Its state is replaced with a fresh ProgramState in init, so values a test writes into it do
    // not carry over.
    AppContext m_context;
    // Destroyed in cleanup before the pending answers are counted.
    std::unique_ptr<MainWindow> m_window;

    // Buttons are named optVersion0 to optVersion2, so index 0 is the first version and 2 the
    // third.
    static QToolButton *version(QDialog *dialog, int i)
    {
        return dialog->findChild<QToolButton *>(QStringLiteral("optVersion") + QString::number(i));
    }
    static QLineEdit *folder(QDialog *dialog)
    {
        return dialog->findChild<QLineEdit *>(QStringLiteral("txtFolder"));
    }
    static QPushButton *button(QDialog *dialog, const char *name)
    {
        return dialog->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    // Selecting everything first makes the typed text replace the field's content rather than add
    // to it.
    static void typeInto(QLineEdit *edit, const QString &text)
    {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Shows the dialog the way the modal show does, lets check work on it, and returns its result
    // once it has been closed.
    NewSetupDialog *keptDialog() const
    {
        // Looks only at direct children named frmNew, so it finds the dialog the window keeps
        // after OK and returns null once a cancelled dialog has been deleted.
        return m_window->findChild<NewSetupDialog *>(QStringLiteral("frmNew"), Qt::FindDirectChildrenOnly);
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
        m_interaction.reset();
        m_context.state = ProgramState();
        // With '/setups/mine.kx' here, firstItemByType expects New to leave only the folder,
        // '/setups/'.
        m_context.state.setupPath = QStringLiteral("/setups/mine.kx");
        m_context.state.gameFolders[Game::Quake1] = QStringLiteral("/games/q1");
        m_context.state.gameFolders[Game::Quake2] = QStringLiteral("/games/q2");
        m_context.state.gameFolders[Game::Quake3] = QStringLiteral("/games/q3");
        // The second version is chosen, which is why its button is checked and its folder shown
        // when the dialog opens.
        m_context.state.game = Game::Quake2;
        m_window = std::make_unique<MainWindow>(m_context);
        // The window gets an editor so New can open it on the first item.
        m_window->setItemEditor(
            new ItemEditor(m_window->itemList(), m_interaction, m_context.state, m_window.get()));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        m_window.reset();
        // Checked after the window is gone: every answer a test queued must have been consumed by
        // the command.
        QCOMPARE(m_interaction.pendingAnswers(), 0);
    }

    void layout();
    void firstItemByType_data();
    void firstItemByType();
    void foldersPerVersion();
    void browseStoresIntoChosenVersion();
    void okHidesAndKeepsTheDialog();
    void cancelChangesNothing();
    void enterAndEscapeDoNothing();
};

void TestNewSetupDialog::layout()
{
    // The checks run while the dialog is up; the Cancel click at the end is what lets the command
    // return.
    m_interaction.answerModal(ModalDriver::answer([](QDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("New setup..."));
        // No close or min/max buttons in the title bar, and equal minimum and maximum sizes, so
        // the frame offers no way to close or resize the dialog.
        QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        // The '&' marks the mnemonic, so Alt with the digit picks the version.
        const QStringList captions = {"Quake&1", "Quake&2", "Quake&3"};
        for (int i = 0; i < 3; ++i) {
            QToolButton *button = version(dialog, i);
            QVERIFY(button);
            QCOMPARE(button->text(), captions.at(i));
            QVERIFY(!button->icon().isNull());
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            // Only index 1 is checked, from the state's chosen game.
            QCOMPARE(button->isChecked(), i == 1);
        }
        // Left to right, on one row above the folder.
        QVERIFY(version(dialog, 0)->x() < version(dialog, 1)->x());
        QVERIFY(version(dialog, 1)->x() < version(dialog, 2)->x());
        // The middle button's bottom edge must lie above the folder field's top, so the buttons
        // sit in a row over it.
        QVERIFY(version(dialog, 1)->geometry().bottom() < folder(dialog)->y());
        // The field opens with the chosen version's folder from the program state.
        QCOMPARE(folder(dialog)->text(), QStringLiteral("/games/q2"));
        QCOMPARE(button(dialog, "cmdBrowse1")->text(), QStringLiteral("..."));
        QCOMPARE(button(dialog, "cmdOK")->text(), QStringLiteral("&OK"));
        QCOMPARE(button(dialog, "cmdCancel")->text(), QStringLiteral("&Cancel"));
        QTest::mouseClick(button(dialog, "cmdCancel"), Qt::LeftButton);
    }));
    QVERIFY(CommandRunner::run(*m_window, "cmdNew"));
}

void TestNewSetupDialog::firstItemByType_data()
{
    // settingType is a number cast straight to ItemType; 4 lies outside the four types listed and
    // expects no row.
    QTest::addColumn<int>("settingType");
    QTest::addColumn<QStringList>("row");
    QTest::newRow("key binding") << 0 << QStringList{"Key binding", "ESCAPE", "say HI"};
    QTest::newRow("setting") << 1 << QStringList{"Quake setting", "setting", "value"};
    QTest::newRow("alias") << 2 << QStringList{"Command alias", "alias", "command"};
    QTest::newRow("comment") << 3 << QStringList{"Comment", "", "comment"};
    QTest::newRow("out of range") << 4 << QStringList();
}

void TestNewSetupDialog::firstItemByType()
{
    QFETCH(int, settingType);
    QFETCH(QStringList, row);
    m_context.state.defaultItemType = static_cast<ItemType>(settingType);
    ConfigListWidget *items = m_window->itemList();
    // Two unsaved rows, a sort column and a folder make a setup that New must clear.
    items->insertAtTop({makeItem("Comment", "b", ""), makeItem("Comment", "a", "")});
    items->setSortColumn(2);
    m_window->folderList()->append(QStringLiteral("baseq2"));
    m_window->updateAvailability();

    // The rows above were never saved: they are dropped on the question before the dialog.
    m_interaction.answer(MessageAnswer::Discard);
    m_interaction.answerModal(ModalDriver::answer(
        [](QDialog *dialog) { QTest::mouseClick(button(dialog, "cmdOK"), Qt::LeftButton); }));
    QVERIFY(CommandRunner::run(*m_window, "cmdNew"));

    QVERIFY(!items->isSorted());
    QCOMPARE(m_window->folderList()->count(), 0);
    // A new setup has no file yet: the next Save asks for a name, in the folder of the last one.
    QCOMPARE(m_context.state.setupPath, QStringLiteral("/setups/"));
    ItemEditor *editor = m_window->itemEditor();
    if (row.isEmpty()) {
        // A default type out of range gives no first item, and the editor has nothing to open.
        QCOMPARE(items->rowCount(), 0);
        QVERIFY(!editor->isVisible());
        return;
    }
    // The expected row is built from the table: the type name maps back to an ItemType, with None
    // if the name is unknown.
    const ConfigItem first{itemTypeFromName(row.at(0)).value_or(ItemType::None), row.at(1), row.at(2)};
    QCOMPARE(items->rowCount(), 1);
    QCOMPARE(items->row(1), first);
    // Row numbers are 1-based: the only row is row 1 and it is selected.
    QCOMPARE(items->selectedRow(), 1);
    // The editor is open on the new row, and Edit item is available at once.
    QVERIFY(editor->isVisible());
    // storedNumber turns the editor's type back into the table's number, so type 2 must come back
    // as 2.
    QCOMPARE(storedNumber(editor->itemType()), settingType);
    // No updateAvailability call comes in between, so New must bring availability up to date
    // itself.
    QVERIFY(m_window->pictureArea(u"cmdEditItem")->isAvailable());
    QCOMPARE(editor->currentItem().type, first.type);
    editor->hide();
}

void TestNewSetupDialog::foldersPerVersion()
{
    m_interaction.answerModal(ModalDriver::answer([](QDialog *dialog) {
        QLineEdit *text = folder(dialog);
        // Each click stores the field under the version being left and loads the one chosen:
        // '/mine/quake', typed while the first version is chosen, is kept for the first when the
        // third is clicked.
        QTest::mouseClick(version(dialog, 0), Qt::LeftButton);
        QCOMPARE(text->text(), QStringLiteral("/games/q1"));
        typeInto(text, QStringLiteral("/mine/quake"));
        QTest::mouseClick(version(dialog, 2), Qt::LeftButton);
        QCOMPARE(text->text(), QStringLiteral("/games/q3"));
        // Emptied: an empty folder is a folder too.
        text->clear();
        QTest::mouseClick(version(dialog, 1), Qt::LeftButton);
        QCOMPARE(text->text(), QStringLiteral("/games/q2"));
        QTest::mouseClick(version(dialog, 0), Qt::LeftButton);
        QCOMPARE(text->text(), QStringLiteral("/mine/quake"));
        QTest::mouseClick(version(dialog, 2), Qt::LeftButton);
        // The third folder, emptied earlier, comes back empty, not as the state's '/games/q3'.
        QCOMPARE(text->text(), QString());
        QTest::mouseClick(button(dialog, "cmdOK"), Qt::LeftButton);
    }));
    QVERIFY(CommandRunner::run(*m_window, "cmdNew"));
    // All three folders come from the dialog, whichever game was chosen.
    QCOMPARE(m_context.state.game, Game::Quake3);
    QCOMPARE(m_context.state.gameFolders[Game::Quake1], QStringLiteral("/mine/quake"));
    QCOMPARE(m_context.state.gameFolders[Game::Quake2], QStringLiteral("/games/q2"));
    QCOMPARE(m_context.state.gameFolders[Game::Quake3], QString());
}

void TestNewSetupDialog::browseStoresIntoChosenVersion()
{
    m_interaction.answerModal(ModalDriver::answer([](QDialog *dialog) {
        QTest::mouseClick(version(dialog, 2), Qt::LeftButton);
        QTest::mouseClick(button(dialog, "cmdBrowse1"), Qt::LeftButton);
        // The browser's '/' answer is shown converted, as browsedFolderShown gives it.
        QCOMPARE(folder(dialog)->text(), browsedFolderShown());
        // A cancelled browser leaves the text as it was.
        QTest::mouseClick(button(dialog, "cmdBrowse1"), Qt::LeftButton);
        QCOMPARE(folder(dialog)->text(), browsedFolderShown());
        QTest::mouseClick(button(dialog, "cmdOK"), Qt::LeftButton);
    }));
    // Two folder answers are queued in the order of the two Browse clicks; the second click gets
    // the empty one and the field keeps its text.
    m_interaction.answerFolder(browsedFolder());
    m_interaction.answerFolder(QString());
    QVERIFY(CommandRunner::run(*m_window, "cmdNew"));
    QCOMPARE(m_context.state.game, Game::Quake3);
    QCOMPARE(m_context.state.gameFolders[Game::Quake3], browsedFolderShown());
    QCOMPARE(m_context.state.gameFolders[Game::Quake1], QStringLiteral("/games/q1"));
    QCOMPARE(m_context.state.gameFolders[Game::Quake2], QStringLiteral("/games/q2"));
    // The second recorded question must be a folder browse with this title.
    QCOMPARE(m_interaction.asked().at(1).kind, ScriptedUserInteraction::Kind::BrowseFolder);
    QCOMPARE(m_interaction.asked().at(1).title, QStringLiteral("Choose a directory from the list"));
}

void TestNewSetupDialog::okHidesAndKeepsTheDialog()
{
    m_interaction.answerModal(ModalDriver::answer([](QDialog *dialog) {
        QTest::mouseClick(version(dialog, 0), Qt::LeftButton);
        typeInto(folder(dialog), QStringLiteral("/first/q1"));
        QTest::mouseClick(button(dialog, "cmdOK"), Qt::LeftButton);
    }));
    QVERIFY(CommandRunner::run(*m_window, "cmdNew"));
    // QPointer turns null if the dialog is deleted, so the checks below would catch a dialog
    // dropped by OK.
    QPointer<NewSetupDialog> first = keptDialog();
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    QCOMPARE(m_context.state.game, Game::Quake1);

    // The options change the folders in between; the kept dialog still holds what the first OK wrote.
    m_context.state.gameFolders[Game::Quake1] = QStringLiteral("/options/q1");
    m_context.state.gameFolders[Game::Quake2] = QStringLiteral("/options/q2");
    // Those new game folders are changes of the setup, dropped on the question before the dialog.
    m_interaction.answer(MessageAnswer::Discard);
    m_interaction.answerModal(ModalDriver::answer([first](QDialog *dialog) {
        // The same dialog object is shown again, not a new one.
        QCOMPARE(dialog, first.data());
        QVERIFY(version(dialog, 0)->isChecked());
        // It still shows the folder typed before, not the '/options/q1' now in the state.
        QCOMPARE(folder(dialog)->text(), QStringLiteral("/first/q1"));
        QTest::mouseClick(version(dialog, 1), Qt::LeftButton);
        // The second version shows the '/games/q2' the dialog kept from its first run, not the
        // state's '/options/q2'.
        QCOMPARE(folder(dialog)->text(), QStringLiteral("/games/q2"));
        QTest::mouseClick(button(dialog, "cmdOK"), Qt::LeftButton);
    }));
    QVERIFY(CommandRunner::run(*m_window, "cmdNew"));
    QCOMPARE(keptDialog(), first.data());
    // OK wrote the dialog's folders back, replacing both '/options' values in the state.
    QCOMPARE(m_context.state.gameFolders[Game::Quake1], QStringLiteral("/first/q1"));
    QCOMPARE(m_context.state.gameFolders[Game::Quake2], QStringLiteral("/games/q2"));
    QCOMPARE(m_context.state.game, Game::Quake2);

    // The hidden dialog does not keep the program alive: in the program's own event loop, closing the
    // main window ends it.
    QTimer::singleShot(0, m_window.get(), [this] { m_window->close(); });
    QTimer guard;
    guard.setSingleShot(true);
    // If the loop has not ended within 20 seconds, it is ended with code 2, so the comparison
    // fails instead of the test hanging.
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
    guard.start(20000);
    // Closing the last visible window quits the application, and the loop then returns 0.
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestNewSetupDialog::cancelChangesNothing()
{
    m_window->itemList()->insertAtTop({makeItem("Key binding", "x", "y")});
    m_window->folderList()->append(QStringLiteral("baseq2"));
    // A saved setup: New asks nothing before its dialog.
    m_window->markSaved();
    // A copy of the state to compare against after Cancel.
    const ProgramState before = m_context.state;

    m_interaction.answerModal(ModalDriver::answer([](QDialog *dialog) {
        QTest::mouseClick(version(dialog, 2), Qt::LeftButton);
        typeInto(folder(dialog), QStringLiteral("/elsewhere"));
        QTest::mouseClick(button(dialog, "cmdCancel"), Qt::LeftButton);
    }));
    QVERIFY(CommandRunner::run(*m_window, "cmdNew"));
    QCOMPARE(m_context.state.game, before.game);
    QCOMPARE(m_context.state.gameFolders[Game::Quake3], before.gameFolders[Game::Quake3]);
    QCOMPARE(m_window->itemList()->rowCount(), 1);
    QCOMPARE(m_window->folderList()->count(), 1);
    // Discarded: the next New setup starts from the program state again.
    QTRY_VERIFY(!keptDialog());
    m_interaction.answerModal(ModalDriver::answer([](QDialog *dialog) {
        // A new dialog reads the state again: the second version checked and its folder shown.
        QVERIFY(version(dialog, 1)->isChecked());
        QCOMPARE(folder(dialog)->text(), QStringLiteral("/games/q2"));
        QTest::mouseClick(version(dialog, 2), Qt::LeftButton);
        QCOMPARE(folder(dialog)->text(), QStringLiteral("/games/q3"));
        QTest::mouseClick(button(dialog, "cmdCancel"), Qt::LeftButton);
    }));
    QVERIFY(CommandRunner::run(*m_window, "cmdNew"));
}

void TestNewSetupDialog::enterAndEscapeDoNothing()
{
    m_interaction.answerModal(ModalDriver::answer([](QDialog *dialog) {
        // The keys are tried both in the text field and on a version button, since each widget
        // handles keys on its own.
        for (QWidget *focus :
             {static_cast<QWidget *>(folder(dialog)), static_cast<QWidget *>(version(dialog, 0))}) {
            focus->setFocus();
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                QTest::keyClick(focus, key);
                // The dialog must still be up after each key; only the buttons close it.
                QVERIFY(dialog->isVisible());
            }
        }
        QTest::mouseClick(button(dialog, "cmdCancel"), Qt::LeftButton);
    }));
    QVERIFY(CommandRunner::run(*m_window, "cmdNew"));
    // After the final Cancel the chosen game is still the one init set.
    QCOMPARE(m_context.state.game, Game::Quake2);
}

QTEST_MAIN(TestNewSetupDialog)
#include "tst_NewSetupDialog.moc"
