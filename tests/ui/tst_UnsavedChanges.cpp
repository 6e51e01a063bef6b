/*
 * Checks that MainWindow asks "Save changes to ...?" before anything would drop unsaved rows, and
 * that each answer has its effect on the window, the list and the file. ScriptedUserInteraction is
 * hooked into the shared AppContext. It hands out queued answers in order and records every box
 * and file dialog it is asked for, so each test queues answers, runs a command and then inspects
 * the record. init builds a fresh, shown window per test function, and saveThenChange brings it to
 * the state most tests start from: saved.kx on disk with one row, and the list holding two.
 * cleanup fails any test that left a queued answer unused or met a prompt it had not scripted.
 */
#include "app/AppContext.h"
#include "support/TestContext.h"
#include "support/ui/CommandRunner.h"
#include "support/ui/ModalDriver.h"
#include "ui/ConfigListWidget.h"
#include "ui/FolderListWidget.h"
#include "ui/MainWindow.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Registering MessageAnswer with the meta-type system lets the _data functions put it in a column
// and QFETCH read it back.
Q_DECLARE_METATYPE(MessageAnswer)

// Unsaved changes are never dropped without a question: the title's mark, and "Save changes to ...?"
// before closing, New setup and Open, with each answer.
class TestUnsavedChanges : public QObject
{
    Q_OBJECT

private:
    IsolatedSettings *m_settings = nullptr;
    // Created once with the test object, so saved.kx stays in the same folder across test
    // functions and each saveThenChange writes over it.
    QTemporaryDir m_dir;
    ScriptedUserInteraction m_interaction;
    AppContext m_context;
    std::unique_ptr<MainWindow> m_window;

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QList<ConfigItem> rows() const { return allRows(*m_window->itemList()); }
    static QByteArray read(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A setup saved as saved.kx, then changed by one more row.
    void saveThenChange()
    {
        m_window->itemList()->insertAtTop({makeItem("Key binding", "MOUSE1", "+attack")});
        m_interaction.answerFile(path(QStringLiteral("saved.kx")));
        QVERIFY(CommandRunner::run(*m_window, "cmdSaveAsSetup"));
        QVERIFY(!m_window->hasUnsavedChanges());
        // Rows are numbered from 1 and this one goes to the top, so removeRow(1) later takes
        // exactly this row away again.
        m_window->itemList()->insertAtTop({makeItem("Comment", "", "tuned since")});
        QVERIFY(m_window->hasUnsavedChanges());
        // Clears what the save recorded, so checkQuestion and the message counts see only prompts
        // from the step under test.
        m_interaction.reset();
    }
    void checkQuestion()
    {
        QCOMPARE(m_interaction.messages().size(), 1);
        const ScriptedUserInteraction::Asked asked = m_interaction.messages().front();
        QCOMPARE(asked.text, QStringLiteral("Save changes to saved.kx?"));
        QCOMPARE(asked.buttons, MessageButtons::SaveDiscardCancel);
        QCOMPARE(asked.icon, MessageIcon::Question);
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
        m_context.buffer.clear();
        m_context.state = ProgramState();
        m_context.state.setupPath = m_dir.path() + u'/';
        m_window = std::make_unique<MainWindow>(m_context);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        // Any prompt the test did not script counts as unexpected; the next line fails if a queued
        // answer was never used.
        QCOMPARE(m_interaction.unexpected(), 0);
        QCOMPARE(m_interaction.pendingAnswers(), 0);
        m_window.reset();
    }

    void titleNamesTheFileAndMarksChanges();
    void unchangedSetupAsksNothing();
    void closing_data();
    void closing();
    void newSetup_data();
    void newSetup();
    void open_data();
    void open();
    void openingAChosenFileAsksToo();
    void failedSaveIsNoSave_data();
    void failedSaveIsNoSave();
};

void TestUnsavedChanges::titleNamesTheFileAndMarksChanges()
{
    // "[*]" is the placeholder Qt turns into the modified mark; before any save the title names
    // the game instead of a file.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Quake 1[*] - Kelvantrix - Every bind in its place"));
    QVERIFY(!m_window->isWindowModified());
    saveThenChange();
    QCOMPARE(m_window->windowTitle(), QStringLiteral("saved.kx[*] (Quake 1) - Kelvantrix - Every bind in its place"));
    QCOMPARE(m_window->windowFilePath(), path(QStringLiteral("saved.kx")));
    // The timer brings the mark in step with the lists.
    QTRY_VERIFY(m_window->isWindowModified());
    // Removing the row added after the save gives back the saved contents, and the mark clears:
    // the mark follows the contents, not whether an edit was made.
    m_window->itemList()->removeRow(1);
    QTRY_VERIFY(!m_window->isWindowModified());
}

void TestUnsavedChanges::unchangedSetupAsksNothing()
{
    m_window->itemList()->insertAtTop({makeItem("Key binding", "MOUSE1", "+attack")});
    m_interaction.answerFile(path(QStringLiteral("saved.kx")));
    QVERIFY(CommandRunner::run(*m_window, "cmdSaveAsSetup"));
    m_interaction.reset();
    // nullopt cancels the Open dialog, so the step only shows that no question about changes comes
    // first.
    m_interaction.answerFile(std::nullopt);
    QVERIFY(CommandRunner::run(*m_window, "cmdOpenSetup"));
    QVERIFY(m_window->close());
    QCOMPARE(m_interaction.messages().size(), 0);
}

void TestUnsavedChanges::closing_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Save") << MessageAnswer::Save << true << true;
    QTest::newRow("Discard") << MessageAnswer::Discard << true << false;
    QTest::newRow("Cancel") << MessageAnswer::Cancel << false << false;
}

void TestUnsavedChanges::closing()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    saveThenChange();
    const QByteArray before = read(path(QStringLiteral("saved.kx")));
    m_interaction.answer(answer);
    QCOMPARE(m_window->close(), closed);
    checkQuestion();
    QCOMPARE(m_window->isVisible(), !closed);
    // Only Save rewrites saved.kx, so only then do its bytes differ from the read taken before
    // closing.
    QCOMPARE(read(path(QStringLiteral("saved.kx"))) != before, saved);
    // None of the answers empties the list; closing leaves the rows as they were.
    QCOMPARE(rows().size(), 2);
}

void TestUnsavedChanges::newSetup_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("started");
    QTest::newRow("Save") << MessageAnswer::Save << true;
    QTest::newRow("Discard") << MessageAnswer::Discard << true;
    QTest::newRow("Cancel") << MessageAnswer::Cancel << false;
}

void TestUnsavedChanges::newSetup()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, started);
    saveThenChange();
    const QList<ConfigItem> changed = rows();
    m_interaction.answer(answer);
    // The new setup's dialog appears only after Save or Discard; Cancel stops cmdNew before it, so
    // scripting it then would leave an answer unused and fail cleanup.
    if (started)
        m_interaction.answerModal(
            ModalDriver::answer([](QDialog *dialog) { ModalDriver::click(dialog, "cmdOK"); }));
    QVERIFY(CommandRunner::run(*m_window, "cmdNew"));
    checkQuestion();
    if (started) {
        // The new setup's placeholder item, which asks nothing until it is changed.
        QCOMPARE(rows().size(), 1);
        QVERIFY(!m_window->hasUnsavedChanges());
    } else {
        QCOMPARE(rows(), changed);
        QVERIFY(m_window->hasUnsavedChanges());
    }
    // The new setup's dialog is answered through answerModal, so it does not add to the count of
    // message boxes.
    QCOMPARE(m_interaction.messages().size(), 1);
}

void TestUnsavedChanges::open_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("asksForFile");
    QTest::newRow("Save") << MessageAnswer::Save << true;
    QTest::newRow("Discard") << MessageAnswer::Discard << true;
    QTest::newRow("Cancel") << MessageAnswer::Cancel << false;
}

void TestUnsavedChanges::open()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, asksForFile);
    saveThenChange();
    const QByteArray before = read(path(QStringLiteral("saved.kx")));
    m_interaction.answer(answer);
    // After Cancel no file dialog opens, so queuing its answer then would leave it unused and fail
    // cleanup.
    if (asksForFile)
        m_interaction.answerFile(path(QStringLiteral("saved.kx")));
    QVERIFY(CommandRunner::run(*m_window, "cmdOpenSetup"));
    checkQuestion();
    // asked() records the file dialog as well as message boxes, unlike messages(): 2 when the Open
    // dialog followed the question, 1 after Cancel.
    QCOMPARE(m_interaction.asked().size(), asksForFile ? 2 : 1);
    // Saved, the file holds both rows; discarded, it holds the one saved before.
    const int expectedRows = answer == MessageAnswer::Discard ? 1 : 2;
    QCOMPARE(rows().size(), expectedRows);
    // Save writes both rows into saved.kx before it is reopened, so only Save changes its bytes.
    QCOMPARE(read(path(QStringLiteral("saved.kx"))) == before, answer != MessageAnswer::Save);
    QCOMPARE(m_window->hasUnsavedChanges(), answer == MessageAnswer::Cancel);
}

void TestUnsavedChanges::openingAChosenFileAsksToo()
{
    saveThenChange();
    m_interaction.answer(MessageAnswer::Cancel);
    // openSetup with a path skips the file dialog but still asks, and returns false when Cancel
    // keeps the changed setup.
    QVERIFY(!m_window->openSetup(path(QStringLiteral("saved.kx"))));
    QCOMPARE(rows().size(), 2);
    m_interaction.answer(MessageAnswer::Discard);
    QVERIFY(m_window->openSetup(path(QStringLiteral("saved.kx"))));
    QCOMPARE(rows().size(), 1);
    QCOMPARE(m_interaction.messages().size(), 2);
}

QTEST_MAIN(TestUnsavedChanges)
#include "tst_UnsavedChanges.moc"

void TestUnsavedChanges::failedSaveIsNoSave_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("Ignore") << MessageAnswer::Ignore;
    QTest::newRow("Abort") << MessageAnswer::Abort;
}

void TestUnsavedChanges::failedSaveIsNoSave()
{
    QFETCH(MessageAnswer, answer);
    saveThenChange();
    const QByteArray before = read(path(QStringLiteral("saved.kx")));
    // A folder that is not there: the new file cannot be made, whatever the answer to the writer's box.
    const QString target = path(QStringLiteral("gone/other.kx"));
    // Three answers, in the order they are needed: the Save As path, the writer's
    // Abort/Retry/Ignore box, and Ok for the error box that follows it.
    const auto failedSave = [&] {
        m_interaction.answerFile(target);
        m_interaction.answer(answer);
        m_interaction.answer(MessageAnswer::Ok);
    };
    failedSave();
    QVERIFY(CommandRunner::run(*m_window, "cmdSaveAsSetup"));
    // messages() leaves out the file dialog, so the two boxes here are the writer's box and the
    // error.
    const auto boxes = m_interaction.messages();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0].buttons, MessageButtons::AbortRetryIgnore);
    QCOMPARE(boxes[1].title, QStringLiteral("Error saving file"));
    QCOMPARE(boxes[1].text, QStringLiteral("An error occured while saving the file!\r\n\r\n%1 was not written "
                                           "(error 76: Path not found); the file there is as it was. The setup "
                                           "is not saved.")
                                .arg(QDir::toNativeSeparators(target)));
    QVERIFY(!QFile::exists(target));
    // The failed save leaves the setup marked as changed; QTRY gives the timer time to catch up.
    QTRY_VERIFY(m_window->isWindowModified());
    QVERIFY(m_window->hasUnsavedChanges());

    // Closing asks again; Save fails again and the window stays, with the setup in it.
    m_interaction.reset();
    // Save answers the close question; failedSave then scripts the same failing Save As behind it.
    m_interaction.answer(MessageAnswer::Save);
    failedSave();
    QVERIFY(!m_window->close());
    // The close question, the writer's box and the error box.
    QCOMPARE(m_interaction.messages().size(), 3);
    QVERIFY(m_window->isVisible());
    QCOMPARE(rows().size(), 2);
    QCOMPARE(read(path(QStringLiteral("saved.kx"))), before);
}
