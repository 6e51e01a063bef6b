/*
 * Tests the options dialog that the main window opens for the "cmdOptions" command or a released
 * F5, with every user step scripted ahead on a ScriptedUserInteraction that the window reaches
 * through m_context. Each test queues a callback with answerModal, which acts on the dialog while
 * it is shown, and then opens the dialog. Afterwards it checks m_context.state and the keys
 * written to the isolated settings store. init wipes the store, resets the script, reads the
 * options into the state as start-up does and shows a new window, so every test starts from a
 * first run. cleanup destroys the window and fails if any queued answer was never used.
 */
#include "app/AppContext.h"
#include "app/SettingsStore.h"
#include "games/GameProfile.h"
#include "games/OptionsStore.h"
#include "support/TestContext.h"
#include "support/ui/CommandRunner.h"
#include "support/ui/ModalDriver.h"
#include "ui/MainWindow.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

#include <memory>

// The options dialog opened from the main window, with the settings store in a test folder.

namespace {

// A folder as the folder browser answers it (Qt's browser writes "/" on every platform), and as the
// folder's field shows it then: the platform's separators and one at the end.
QString browsedFolder()
{
#ifdef Q_OS_WIN
    return QStringLiteral("D:/games/quake2");
#else
    return QStringLiteral("/d/games/quake2");
#endif
}

// The folder from browsedFolder as the field shows it: separators turned into the platform's and
// one appended, so "D:/games/quake2" shows as "D:\games\quake2\" on Windows and "/d/games/quake2"
// as "/d/games/quake2/" elsewhere.
QString browsedFolderShown()
{
#ifdef Q_OS_WIN
    return QStringLiteral("D:\\games\\quake2\\");
#else
    return QStringLiteral("/d/games/quake2/");
#endif
}

} // namespace

class TestOptionsDialog : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase and deleted in cleanupTestCase; init wipes it before each test
    // so no test sees another's writes.
    IsolatedSettings *m_settings = nullptr;
    // Holds the scripted answers for modal dialogs and folder browsers; tests queue answers on it
    // and the window consumes them through m_context.interaction.
    ScriptedUserInteraction m_interaction;
    // Shared by the window and the checks: after the dialog closes, tests read m_context.state to
    // see what it changed.
    AppContext m_context;
    // Rebuilt in init and destroyed in cleanup, so each test gets a window built from the state as
    // init left it.
    std::unique_ptr<MainWindow> m_window;

    static QComboBox *versions(QDialog *dialog)
    {
        return dialog->findChild<QComboBox *>(QStringLiteral("cmbVersion"));
    }
    static QLineEdit *folder(QDialog *dialog, int i)
    {
        // The index is appended to "Text1", so folder(dialog, 0) looks up "Text10" and
        // folder(dialog, 1) "Text11"; findChild gives null for a name it does not find.
        return dialog->findChild<QLineEdit *>(QStringLiteral("Text1") + QString::number(i));
    }
    static QRadioButton *type(QDialog *dialog, int i)
    {
        // Looks up "optType0" to "optType3"; index 0 is the first type, 3 the last.
        return dialog->findChild<QRadioButton *>(QStringLiteral("optType") + QString::number(i));
    }
    static QString stored(const char *name)
    {
        // Each call opens its own settings object and deletes it on return. A key never written
        // reads back as an empty QString, so foldersAsTyped also checks storedKeys to tell an
        // empty value from a missing key.
        const std::unique_ptr<QSettings> settings(newUserSettings());
        return settings->value(QStringLiteral("Setup/") + QLatin1String(name)).toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_settings = new IsolatedSettings;
        // Set once; every window built in init reads the interaction from this context.
        m_context.interaction = &m_interaction;
    }
    void cleanupTestCase() { delete m_settings; }
    void init()
    {
        // Wiped before the read below, so the state gets the first-run defaults rather than values
        // left by an earlier test.
        m_settings->wipe();
        m_interaction.reset();
        // What start-up puts into the state on a first run.
        OptionsStore::read(m_context.state);
        // Built after the read, so the dialog opens from the state that start-up would have.
        m_window = std::make_unique<MainWindow>(m_context);
        m_window->show();
        // Key and mouse events sent before the window is exposed could be lost.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        // Done before the check below because a failing QCOMPARE returns at once, and the window
        // must still be destroyed.
        m_window.reset();
        // A test that queues an answer its run never uses fails here.
        QCOMPARE(m_interaction.pendingAnswers(), 0);
    }

    void layout();
    void escapeWritesNothing();
    void enterOnFirstRunWritesDefaults();
    void choicesShowAgain();
    void foldersAsTyped();
    void browseReplacesOneFolder();
};

void TestOptionsDialog::layout()
{
    // The callback runs while the dialog is modal and closes it with Cancel, so the run call below
    // can return.
    m_interaction.answerModal(ModalDriver::answer([](QDialog *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("frmOptions"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Options"));
        // Neither a close button nor minimise and maximise buttons, and minimum equals maximum
        // size, so the dialog cannot be resized.
        QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QComboBox *list = versions(dialog);
        QVERIFY(!list->isEditable());
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->itemText(0), QStringLiteral("Quake 1"));
        QCOMPARE(list->itemText(1), QStringLiteral("Quake 2: Strogg invasion"));
        QCOMPARE(list->itemText(2), QStringLiteral("Quake 3: Arena"));

        // Rows top to bottom, each label leading to its control.
        const QList<std::pair<QString, QString>> rows = {{"lblCap4", "Quake &version:"},
                                                         {"lblCap0", "Quake&1 folder:"},
                                                         {"lblCap1", "Quake&2 folder:"},
                                                         {"lblCap2", "Quake&3 folder:"},
                                                         {"lblCap3", "Default type:"}};
        // Each label must lie strictly below the one before, which fixes the top-to-bottom order
        // given in rows.
        int previousY = -1;
        for (const auto &[name, text] : rows) {
            auto *label = dialog->findChild<QLabel *>(name);
            QVERIFY2(label, qPrintable(name));
            QCOMPARE(label->text(), text);
            QVERIFY(label->y() > previousY);
            previousY = label->y();
        }
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("lblCap4"))->buddy(), list);
        // lblCap0 to lblCap2 lead to the folder fields Text10 to Text12. Each browse button,
        // cmdBrowse10 to cmdBrowse12, sits to the right of its field with the same vertical
        // centre, using integer halves of the heights.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("lblCap") + QString::number(i))->buddy(),
                     folder(dialog, i));
            auto *browse =
                dialog->findChild<QPushButton *>(QStringLiteral("cmdBrowse1") + QString::number(i));
            QCOMPARE(browse->text(), QStringLiteral("..."));
            QVERIFY(browse->x() > folder(dialog, i)->x());
            QCOMPARE(browse->y() + browse->height() / 2,
                     folder(dialog, i)->y() + folder(dialog, i)->height() / 2);
        }
        const QStringList types = {"Key &binding", "Quake &setting", "Command &alias", "Commen&t"};
        // The four type buttons share one row, ordered left to right.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(type(dialog, i)->text(), types.at(i));
            if (i > 0)
                QVERIFY(type(dialog, i)->x() > type(dialog, i - 1)->x());
        }
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"));
        auto *cancel = dialog->findChild<QPushButton *>(QStringLiteral("cmdCancel"));
        QCOMPARE(ok->text(), QStringLiteral("&OK"));
        QCOMPARE(cancel->text(), QStringLiteral("&Cancel"));
        QVERIFY(ok->isDefault());
        QVERIFY(!cancel->isDefault());
        // Mapped into dialog coordinates because the buttons and the radio buttons can have
        // different parents, so their own y values cannot be compared directly.
        QVERIFY(ok->mapTo(dialog, QPoint()).y() > type(dialog, 0)->mapTo(dialog, QPoint()).y());
        QTest::mouseClick(cancel, Qt::LeftButton);
    }));
    QVERIFY(CommandRunner::run(*m_window, "cmdOptions"));
}

void TestOptionsDialog::escapeWritesNothing()
{
    // Copied before the dialog opens, so the checks below compare against the state as init left
    // it.
    const ProgramState before = m_context.state;
    m_interaction.answerModal(ModalDriver::answer([](QDialog *dialog) {
        versions(dialog)->setCurrentIndex(2);
        folder(dialog, 0)->setText(QStringLiteral("/changed"));
        QTest::mouseClick(type(dialog, 3), Qt::LeftButton);
        // Escape is pressed after a version, folder and type have been changed. None of those
        // changes may reach the state or the store.
        QTest::keyClick(folder(dialog, 0), Qt::Key_Escape);
    }));
    // Opens the dialog by the shortcut rather than the command; the check below requires exactly
    // one modal to have been shown.
    QTest::keyRelease(m_window.get(), Qt::Key_F5);
    QCOMPARE(m_interaction.asked().size(), 1);
    // Not one key may be written, not even the unchanged defaults.
    QCOMPARE(m_settings->storedKeys(), QStringList());
    QCOMPARE(m_context.state.game, before.game);
    QCOMPARE(m_context.state.gameFolders[Game::Quake1], before.gameFolders[Game::Quake1]);
    QCOMPARE(m_context.state.defaultItemType, before.defaultItemType);
}

void TestOptionsDialog::enterOnFirstRunWritesDefaults()
{
    m_interaction.answerModal(ModalDriver::answer([](QDialog *dialog) {
        // First-run defaults: index 1, the second entry ("Quake 2: Strogg invasion"), and type 0,
        // "Key &binding".
        QCOMPARE(versions(dialog)->currentIndex(), 1);
        QVERIFY(type(dialog, 0)->isChecked());
        // Return inside a line edit triggers the default button, OK, so the dialog is accepted
        // without any change.
        QTest::keyClick(folder(dialog, 1), Qt::Key_Return);
    }));
    QVERIFY(CommandRunner::run(*m_window, "cmdOptions"));
    QStringList keys = m_settings->storedKeys();
    // Sorted so the comparison does not depend on the order storedKeys returns.
    keys.sort();
    QCOMPARE(keys, QStringList({"Setup/Quake1", "Setup/Quake2", "Setup/Quake3", "Setup/QuakeVersion",
                                "Setup/SettingType"}));
    // The version is stored as its list index, so Quake 2 is written as "1", and the type as its
    // button index, "0".
    QCOMPARE(stored("QuakeVersion"), QStringLiteral("1"));
    QCOMPARE(stored("Quake1"), GameProfile::of(Game::Quake1).defaultGameFolder());
    QCOMPARE(stored("Quake2"), GameProfile::of(Game::Quake2).defaultGameFolder());
    QCOMPARE(stored("Quake3"), GameProfile::of(Game::Quake3).defaultGameFolder());
    QCOMPARE(stored("SettingType"), QStringLiteral("0"));
}

void TestOptionsDialog::choicesShowAgain()
{
    m_interaction.answerModal(ModalDriver::answer([](QDialog *dialog) {
        // Index 2 is "Quake 3: Arena" and type button 3 is "Commen&t"; they are stored as the
        // index strings "2" and "3".
        versions(dialog)->setCurrentIndex(2);
        QTest::mouseClick(type(dialog, 3), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    }));
    QVERIFY(CommandRunner::run(*m_window, "cmdOptions"));
    QCOMPARE(m_context.state.game, Game::Quake3);
    QCOMPARE(m_context.state.defaultItemType, ItemType::Comment);
    QCOMPARE(stored("QuakeVersion"), QStringLiteral("2"));
    QCOMPARE(stored("SettingType"), QStringLiteral("3"));

    // The second opening must show the choices made in the first one.
    m_interaction.answerModal(ModalDriver::answer([](QDialog *dialog) {
        QCOMPARE(versions(dialog)->currentIndex(), 2);
        QVERIFY(type(dialog, 3)->isChecked());
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    }));
    QVERIFY(CommandRunner::run(*m_window, "cmdOptions"));

    // And after a restart, which reads the store again.
    ProgramState restarted;
    // A fresh ProgramState read from the store stands for a restart: the choices must come from
    // the stored keys, not from the state in memory.
    OptionsStore::read(restarted);
    QCOMPARE(restarted.game, Game::Quake3);
    QCOMPARE(restarted.defaultItemType, ItemType::Comment);
}

void TestOptionsDialog::foldersAsTyped()
{
    m_interaction.answerModal(ModalDriver::answer([](QDialog *dialog) {
        // All three fields are cleared first. The text typed afterwards, with its spaces and a
        // folder that may not exist, must be kept exactly as typed.
        for (int i = 0; i < 3; ++i)
            folder(dialog, i)->clear();
        QTest::keyClicks(folder(dialog, 0), QStringLiteral("  /games/quake  "));
        QTest::keyClicks(folder(dialog, 2), QStringLiteral("/does/not/exist/"));
        // Key_Enter, from the keypad, also accepts the dialog, as Return does in
        // enterOnFirstRunWritesDefaults.
        QTest::keyClick(folder(dialog, 2), Qt::Key_Enter);
    }));
    QVERIFY(CommandRunner::run(*m_window, "cmdOptions"));
    QCOMPARE(m_context.state.gameFolders[Game::Quake1], QStringLiteral("  /games/quake  "));
    // The field left empty gives an empty folder, yet its key is still written, as the last check
    // shows.
    QCOMPARE(m_context.state.gameFolders[Game::Quake2], QString());
    QCOMPARE(m_context.state.gameFolders[Game::Quake3], QStringLiteral("/does/not/exist/"));
    QCOMPARE(stored("Quake1"), QStringLiteral("  /games/quake  "));
    QCOMPARE(stored("Quake2"), QString());
    QVERIFY(m_settings->storedKeys().contains(QStringLiteral("Setup/Quake2")));
}

void TestOptionsDialog::browseReplacesOneFolder()
{
    m_interaction.answerModal(ModalDriver::answer([](QDialog *dialog) {
        const QString first = folder(dialog, 0)->text();
        // The browse button for folder 1, Quake 2; only Text11 may change.
        auto *browse = dialog->findChild<QPushButton *>(QStringLiteral("cmdBrowse11"));
        QTest::mouseClick(browse, Qt::LeftButton);
        QCOMPARE(folder(dialog, 1)->text(), browsedFolderShown());
        QCOMPARE(folder(dialog, 0)->text(), first);
        // Cancelled: the text stays.
        QTest::mouseClick(browse, Qt::LeftButton);
        QCOMPARE(folder(dialog, 1)->text(), browsedFolderShown());
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    }));
    // Folder answers are consumed in the order they are queued: the first click gets
    // browsedFolder, the second the empty string.
    m_interaction.answerFolder(browsedFolder());
    m_interaction.answerFolder(QString());
    QVERIFY(CommandRunner::run(*m_window, "cmdOptions"));
    // The dialog ends with Cancel, so even the browsed folder must leave the store empty.
    QCOMPARE(m_settings->storedKeys(), QStringList());
}

QTEST_MAIN(TestOptionsDialog)
#include "tst_OptionsDialog.moc"
