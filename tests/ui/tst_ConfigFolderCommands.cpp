/*
 * Drives the main window's add-folder and remove-folder commands through the real add-folder
 * dialog. A scripted interaction object answers each modal dialog with a callback that inspects
 * the dialog and then closes it. initTestCase builds one temporary games tree for all tests. init
 * points the program state's game folders at that tree and builds a fresh, shown window for each
 * test function, so appended folders never carry over from one test to the next. Each test queues
 * its dialog answer, runs the command by name through CommandRunner and reads the folder list back
 * through entries().
 */
#include "app/AppContext.h"
#include "support/TestContext.h"
#include "support/ui/CommandRunner.h"
#include "support/ui/ModalDriver.h"
#include "ui/FolderListWidget.h"
#include "ui/MainWindow.h"
#include "ui/PictureArea.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Add folder and Remove folder of the main window, with the real add-folder dialog.
class TestConfigFolderCommands : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase and deleted in cleanupTestCase, so it spans every test function.
    IsolatedSettings *m_settings = nullptr;
    // Root of the games tree; it lives as long as the test object, so every test sees the same
    // folders.
    QTemporaryDir m_dir;
    // Shared by all tests: m_context points at it from initTestCase on, and init resets it before
    // each test.
    ScriptedUserInteraction m_interaction;
    AppContext m_context;
    // Rebuilt in init and reset in cleanup before the check for unused answers.
    std::unique_ptr<MainWindow> m_window;

    // Finds the dialog's folder box by object name; the tests depend on the dialog keeping that
    // name.
    static QComboBox *combo(QDialog *dialog)
    {
        return dialog->findChild<QComboBox *>(QStringLiteral("cmbFolder"));
    }
    // Copies the entries in row order, so comparisons catch order and duplicates as well as
    // content.
    QStringList entries() const
    {
        QStringList result;
        for (int j = 0; j < m_window->folderList()->count(); ++j)
            result.append(m_window->folderList()->entry(j));
        return result;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_settings = new IsolatedSettings;
        m_context.interaction = &m_interaction;
        const QDir games(m_dir.path());
        // The Game::Quake2 folder gets two visible sub-folders, a dot-named one and, below, a
        // file, so offersSubFolders can show that only visible folders are offered. "Empty" has no
        // sub-folders.
        for (const char *folder : {"Quake2/baseq2", "Quake2/ctf", "Quake2/.git", "Quake3/baseq3", "Empty"})
            QVERIFY(games.mkpath(QString::fromLatin1(folder)));
        // A plain file beside the folders; it must not appear among the offered entries.
        writeBytes(games.filePath(QStringLiteral("Quake2/quake2.exe")), "MZ");
    }
    void cleanupTestCase() { delete m_settings; }
    void init()
    {
        m_interaction.reset();
        // Points Game::Quake1 at a folder that is never created, for the row with nothing to
        // offer.
        m_context.state.gameFolders[Game::Quake1] = m_dir.filePath(QStringLiteral("Missing"));
        m_context.state.gameFolders[Game::Quake2] = m_dir.filePath(QStringLiteral("Quake2"));
        // The Game::Quake3 folder ends in a separator; the dialog must still list its sub-folders.
        m_context.state.gameFolders[Game::Quake3] =
            m_dir.filePath(QStringLiteral("Quake3")) + QDir::separator();
        // offersSubFolders changes the game after the window is built, so the command must read
        // the game when it runs, not when the window is made.
        m_context.state.game = Game::Quake2;
        m_window = std::make_unique<MainWindow>(m_context);
        m_window->show();
        // Waits for exposure so that key and mouse events reach the window's widgets.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        // Destroys the window first, then checks that no queued answer was left unused.
        m_window.reset();
        // A nonzero count means a test queued an answer for a dialog that never opened.
        QCOMPARE(m_interaction.pendingAnswers(), 0);
    }

    void dialogLayout();
    void offersSubFolders_data();
    void offersSubFolders();
    void appendsTextAsTyped_data();
    void appendsTextAsTyped();
    void cancelAddsNothing();
    void removeKeepsTheOrder();
    void keyActsOnTheClickedFolder();
};

void TestConfigFolderCommands::dialogLayout()
{
    m_interaction.answerModal(ModalDriver::answer([](QDialog *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("frmAddFolder"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Add configuration folder..."));
        // No close button in the title bar, so the dialog can only be left through OK, Cancel or
        // their keys.
        QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
        // Equal minimum and maximum sizes make the dialog fixed in size.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        auto *caption = dialog->findChild<QLabel *>(QStringLiteral("lblCap0"));
        QCOMPARE(caption->text(), QStringLiteral("&Folder to add:"));
        // The caption's ampersand shortcut moves the focus to the folder box.
        QCOMPARE(caption->buddy(), combo(dialog));
        QVERIFY(combo(dialog)->isEditable());
        auto *explanation = dialog->findChild<QLabel *>(QStringLiteral("lblCap1"));
        QCOMPARE(explanation->text(),
                 QStringLiteral(
                     "If you want to add a folder below the default directory, simply write the name of "
                     "the folder (or choose one from the list). Example: you want to add "
                     "c:\\games\\quake2\\baseq2 and your default folder is c:\\games\\quake2. Simply "
                     "write baseq2. (if you wish to change the default folder, open the Options "
                     "dialog...)"));
        QVERIFY(explanation->wordWrap());
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"));
        auto *cancel = dialog->findChild<QPushButton *>(QStringLiteral("cmdCancel"));
        QCOMPARE(ok->text(), QStringLiteral("&OK"));
        QVERIFY(ok->isDefault());
        QCOMPARE(cancel->text(), QStringLiteral("&Cancel"));
        // OK stands to the left of Cancel.
        QVERIFY(ok->x() < cancel->x());
        // Escape is the cancel button's key.
        QTest::keyClick(combo(dialog)->lineEdit(), Qt::Key_Escape);
    }));
    // run returns false when the command is unavailable, as removeKeepsTheOrder shows. The empty
    // list afterwards shows that Escape added nothing.
    QVERIFY(CommandRunner::run(*m_window, "cmdAddFolder"));
    QCOMPARE(m_window->folderList()->count(), 0);
}

void TestConfigFolderCommands::offersSubFolders_data()
{
    // The stored game number becomes a Game. Going by the row names, 0, 1 and 2 select the folders
    // that init sets for Game::Quake1, Quake2 and Quake3.
    QTest::addColumn<int>("versionNumber");
    QTest::addColumn<QStringList>("offered");
    // Only baseq2 and ctf: the dot-named folder and quake2.exe are left out.
    QTest::newRow("Quake 2: folders, no file, no hidden folder") << 1 << QStringList{"baseq2", "ctf"};
    QTest::newRow("Quake 3: trailing separator") << 2 << QStringList{"baseq3"};
    // The never-created "Missing" folder yields an empty list rather than an error.
    QTest::newRow("Quake 1: folder missing") << 0 << QStringList();
}

void TestConfigFolderCommands::offersSubFolders()
{
    QFETCH(int, versionNumber);
    const Game game = gameFromStoredNumber(versionNumber);
    QFETCH(QStringList, offered);
    m_context.state.game = game;
    m_interaction.answerModal(ModalDriver::answer([offered](QDialog *dialog) {
        QComboBox *folders = combo(dialog);
        QStringList listed;
        for (int i = 0; i < folders->count(); ++i)
            listed.append(folders->itemText(i));
        // In the file system's order, which the dialog keeps; the first of them is preselected.
        QStringList sorted = listed;
        // The copy is sorted only for the comparison; the test does not fix the order the file
        // system returns.
        sorted.sort();
        QCOMPARE(sorted, offered);
        // With nothing offered, no item is current (index -1) and the text is empty.
        QCOMPARE(folders->currentIndex(), offered.isEmpty() ? -1 : 0);
        QCOMPARE(folders->currentText(), offered.isEmpty() ? QString() : listed.first());
        // Return presses the default OK button, which accepts whatever text the box holds.
        QTest::keyClick(folders->lineEdit(), Qt::Key_Return);
    }));
    QVERIFY(CommandRunner::run(*m_window, "cmdAddFolder"));
    // Accepting always appends exactly one entry; in the row with nothing offered, that entry is
    // empty.
    QCOMPARE(m_window->folderList()->count(), 1);
    if (offered.isEmpty())
        QCOMPARE(m_window->folderList()->entry(0), QString());
    else
        QVERIFY(offered.contains(m_window->folderList()->entry(0)));
}

void TestConfigFolderCommands::appendsTextAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    // The rows cover empty text, a duplicate of the existing entry, leading and trailing spaces,
    // and an absolute path.
    QTest::newRow("empty") << "";
    QTest::newRow("duplicate") << "ctf";
    QTest::newRow("spaces kept") << "  mods/rocket arena ";
    QTest::newRow("full path") << "/home/me/Games/Quake2/xatrix";
}

void TestConfigFolderCommands::appendsTextAsTyped()
{
    QFETCH(QString, typed);
    // "ctf" is added first, so in the duplicate row the list ends up holding it twice.
    m_window->folderList()->append(QStringLiteral("ctf"));
    m_interaction.answerModal(ModalDriver::answer([typed](QDialog *dialog) {
        QLineEdit *edit = combo(dialog)->lineEdit();
        // Clears the preselected text, so only the typed text reaches the list.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    }));
    QVERIFY(CommandRunner::run(*m_window, "cmdAddFolder"));
    // The text is appended as typed. Nothing is trimmed, and duplicate, empty or absolute entries
    // are not rejected.
    QCOMPARE(entries(), QStringList({"ctf", typed}));
}

void TestConfigFolderCommands::cancelAddsNothing()
{
    m_interaction.answerModal(ModalDriver::answer([](QDialog *dialog) {
        // Types text first, to show that Cancel discards it.
        QTest::keyClicks(combo(dialog)->lineEdit(), QStringLiteral("x"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    }));
    QVERIFY(CommandRunner::run(*m_window, "cmdAddFolder"));
    QCOMPARE(m_window->folderList()->count(), 0);
}

void TestConfigFolderCommands::removeKeepsTheOrder()
{
    FolderListWidget *folders = m_window->folderList();
    // baseq2 stands at rows 0 and 2, so the result shows which of the two was removed.
    for (const char *entry : {"baseq2", "ctf", "baseq2", "rogue"})
        folders->append(QString::fromLatin1(entry));
    // Availability is recomputed by hand after each change to the list or the selection.
    m_window->updateAvailability();
    // Nothing selected: the command is unavailable and R does nothing.
    QVERIFY(!CommandRunner::run(*m_window, "cmdRemoveFolder"));
    QCOMPARE(folders->count(), 4);

    // Row 2 is the second baseq2; removing it must leave the first one in place.
    folders->setCurrentRow(2);
    m_window->updateAvailability();
    // A key release alone removes the current row.
    QTest::keyRelease(folders, Qt::Key_R);
    QCOMPARE(entries(), QStringList({"baseq2", "ctf", "rogue"}));
    // Removal asks nothing of the user.
    QCOMPARE(m_interaction.asked().size(), 0);

    folders->setCurrentRow(0);
    m_window->updateAvailability();
    // The same command, this time through its picture area clicked with the mouse.
    QTest::mouseClick(m_window->pictureArea(u"cmdRemoveFolder"), Qt::LeftButton);
    QCOMPARE(entries(), QStringList({"ctf", "rogue"}));
}

void TestConfigFolderCommands::keyActsOnTheClickedFolder()
{
    // Typing R must not move the selection to the next folder beginning with "r" before R removes one.
    FolderListWidget *folders = m_window->folderList();
    // "rogue" and "rally" begin with r, so the list's keyboard search could jump to one of them.
    for (const char *entry : {"baseq2", "rogue", "xatrix", "rally"})
        folders->append(QString::fromLatin1(entry));
    // A real click on row 0 selects it as a user would.
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, Qt::NoModifier,
                      folders->visualItemRect(folders->item(0)).center());
    m_window->updateAvailability();
    QTest::keyPress(folders, Qt::Key_R);
    QTest::keyRelease(folders, Qt::Key_R);
    // The full press and release removed baseq2, the clicked row, not a row that search might have
    // reached.
    QCOMPARE(entries(), QStringList({"rogue", "xatrix", "rally"}));
}

QTEST_MAIN(TestConfigFolderCommands)
#include "tst_ConfigFolderCommands.moc"
