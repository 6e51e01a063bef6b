#include "app/Module.h"
#include "app/SettingsStore.h"
#include "formats/SetupFile.h"
#include "support/TestModule.h"
#include "ui/ConfigListWidget.h"
#include "ui/FolderListWidget.h"
#include "ui/frmMain.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
const QString Filter = QStringLiteral("Kelvantrix files (*.kx)|*.kx|All files (*.*)|*.*");
} // namespace

// The setup file commands end to end: the main window's real lists, real files, scripted dialogs.
class TestSetupFile : public QObject
{
    Q_OBJECT

private:
    IsolatedSettings *m_settings = nullptr;
    QTemporaryDir m_dir;
    ScriptedUserInteraction m_interaction;
    Module m_module;
    std::unique_ptr<frmMain> m_window;

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString programFolder() const { return m_dir.path() + QStringLiteral("/program/"); }
    ConfigListWidget *lstConfig() const { return m_window->lstConfig(); }
    FolderListWidget *lstSetup() const { return m_window->lstSetup(); }

    QList<ConfigItem> rows() const
    {
        QList<ConfigItem> result;
        for (int r = 1; r <= lstConfig()->rowCount(); ++r)
            result.append(lstConfig()->row(r));
        return result;
    }
    QStringList folders() const
    {
        QStringList result;
        for (int j = 0; j < lstSetup()->count(); ++j)
            result.append(lstSetup()->entry(j));
        return result;
    }

    // The example setup: version 1, the classic game folders, baseq2 and ctf, a binding and a comment.
    void makeExample()
    {
        m_module.state.QuakeVersion = 1;
        m_module.state.Quake1 = QStringLiteral("C:\\Games\\Quake");
        m_module.state.Quake2 = QStringLiteral("C:\\Games\\Quake2");
        m_module.state.Quake3 = QStringLiteral("C:\\Games\\Quake3");
        lstSetup()->append(QStringLiteral("baseq2"));
        lstSetup()->append(QStringLiteral("ctf"));
        lstConfig()->insertAtTop(
            {makeItem("Key binding", "ESCAPE", "say HI"), makeItem("Comment", "", "my binds")});
    }

    static QByteArray exampleBytes()
    {
        return "//Kelvantrix;1;C:\\Games\\Quake;C:\\Games\\Quake2;C:\\Games\\Quake3;2;baseq2;ctf;\r\n"
               "bind ESCAPE \"say HI\"\r\n"
               "// my binds\r\n";
    }

    void checkBufferEmpty() { QVERIFY(m_module.buffer.isClear()); }

private Q_SLOTS:
    void initTestCase()
    {
        m_settings = new IsolatedSettings;
        m_module.interaction = &m_interaction;
        QDir().mkpath(programFolder());
    }
    void cleanupTestCase() { delete m_settings; }
    void init()
    {
        m_settings->wipe();
        m_interaction.reset();
        m_module.buffer.clear();
        m_module.state = ProgramState();
        m_module.state.CurrentSetupPath = programFolder();
        m_window = std::make_unique<frmMain>(m_module);
    }
    void cleanup()
    {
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
    void cancelChangesNothing();
    void failedWriteReports();
    void openSetupWithoutItems();
    void tooManyItemsIsReported();
};

void TestSetupFile::saveAsWritesExample()
{
    makeExample();
    const QString file = path(QStringLiteral("example.kx"));
    m_interaction.answerFile(file);
    QVERIFY(m_window->runCommand(MainCommand::SaveAsSetup));

    QCOMPARE(readBytes(file), exampleBytes());
    QCOMPARE(m_module.state.CurrentSetupPath, file);
    QCOMPARE(m_interaction.asked().size(), 1);
    const auto asked = m_interaction.asked().front();
    QCOMPARE(asked.kind, ScriptedUserInteraction::Kind::SaveFile);
    QCOMPARE(asked.dialog, (FileDialogSettings{QString(), programFolder(), Filter, 1,
                                               QStringLiteral("Save Kelvantrix file...")}));
    // The list is untouched by saving.
    QCOMPARE(rows().size(), 2);
}

void TestSetupFile::openRestoresExample()
{
    const QString file = path(QStringLiteral("open.kx"));
    writeBytes(file, exampleBytes());
    m_module.state.CurrentSetupPath = path(QStringLiteral("last.kx"));
    m_module.state.QuakeVersion = 2;
    lstSetup()->append(QStringLiteral("old folder"));
    lstConfig()->insertAtTop({makeItem("Comment", "", "old row")});

    m_interaction.answerFile(file);
    QVERIFY(m_window->runCommand(MainCommand::OpenSetup));

    const auto asked = m_interaction.asked().front();
    QCOMPARE(asked.kind, ScriptedUserInteraction::Kind::OpenFile);
    QCOMPARE(asked.dialog, (FileDialogSettings{QStringLiteral("*.kx"), m_dir.path() + u'/', Filter, 1,
                                               QStringLiteral("Open Kelvantrix file...")}));
    QCOMPARE(int(m_module.state.QuakeVersion), 1);
    QCOMPARE(m_module.state.Quake1, QStringLiteral("C:\\Games\\Quake"));
    QCOMPARE(m_module.state.Quake2, QStringLiteral("C:\\Games\\Quake2"));
    QCOMPARE(m_module.state.Quake3, QStringLiteral("C:\\Games\\Quake3"));
    QCOMPARE(folders(), (QStringList{QStringLiteral("baseq2"), QStringLiteral("ctf")}));
    // The comment's text stands in its configuration column.
    QCOMPARE(rows(), (QList<ConfigItem>{makeItem("Key binding", "ESCAPE", "say HI"),
                                        makeItem("Comment", "", "my binds")}));
    QCOMPARE(lstConfig()->selectedRow(), 1);
    QCOMPARE(m_module.state.CurrentSetupPath, file);
}

void TestSetupFile::noFoldersAndEmptyGameFolder()
{
    m_module.state.QuakeVersion = 0;
    m_module.state.Quake1 = QStringLiteral("/games/quake");
    m_module.state.Quake2 = QString();
    m_module.state.Quake3 = QStringLiteral("/games/quake3");
    lstConfig()->insertAtTop({makeItem("Quake setting", "", "unbindall"), makeItem("Key binding", "F9", "")});
    const QString file = path(QStringLiteral("bare.kx"));
    m_interaction.answerFile(file);
    m_window->runCommand(MainCommand::SaveAsSetup);
    QCOMPARE(readBytes(file),
             QByteArray("//Kelvantrix;0;/games/quake;;/games/quake3;0;\r\nunbindall\r\nbind F9 \"\"\r\n"));

    m_module.state.Quake2 = QStringLiteral("something");
    lstSetup()->append(QStringLiteral("left over"));
    m_interaction.answerFile(file);
    m_window->runCommand(MainCommand::OpenSetup);
    QCOMPARE(m_module.state.Quake2, QString());
    QCOMPARE(folders(), QStringList());
    QCOMPARE(rows(), (QList<ConfigItem>{makeItem("Quake setting", "", "unbindall"),
                                        makeItem("Key binding", "F9", "")}));
}

void TestSetupFile::saveOnUnsavedSetupAsksWhere()
{
    makeExample();
    m_interaction.answerFile(std::nullopt);
    QVERIFY(m_window->runCommand(MainCommand::SaveSetup));
    QCOMPARE(m_interaction.asked().size(), 1);
    QCOMPARE(m_interaction.asked().front().kind, ScriptedUserInteraction::Kind::SaveFile);
    QCOMPARE(m_interaction.asked().front().dialog.fileName, QString());
    QCOMPARE(m_interaction.asked().front().dialog.initialFolder, programFolder());
    QCOMPARE(m_module.state.CurrentSetupPath, programFolder());
}

void TestSetupFile::saveAfterFileDeletedAsksWithOldName()
{
    makeExample();
    const QString file = path(QStringLiteral("gone.kx"));
    m_module.state.CurrentSetupPath = file;
    m_interaction.answerFile(file);
    m_window->runCommand(MainCommand::SaveSetup);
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
    m_module.state.CurrentSetupPath = file;
    m_window->runCommand(MainCommand::SaveSetup);
    QCOMPARE(m_interaction.asked().size(), 0);
    QCOMPARE(readBytes(file), exampleBytes());
    QCOMPARE(m_module.state.CurrentSetupPath, file);
}

void TestSetupFile::sortedListSavesInSortedOrder()
{
    lstConfig()->insertAtTop({makeItem("Key binding", "c", "3"), makeItem("Key binding", "a", "1"),
                              makeItem("Key binding", "b", "2")});
    lstConfig()->setSortColumn(2);
    const QString file = path(QStringLiteral("sorted.kx"));
    m_interaction.answerFile(file);
    m_window->runCommand(MainCommand::SaveAsSetup);
    QVERIFY(readBytes(file).endsWith("bind a \"1\"\r\nbind b \"2\"\r\nbind c \"3\"\r\n"));

    // Opening into a list that is still sorted keeps it sorted; the sorting is not touched.
    writeBytes(file, "//Kelvantrix;1;a;b;c;0;\r\nbind z \"9\"\r\nbind m \"5\"\r\n");
    m_interaction.answerFile(file);
    m_window->runCommand(MainCommand::OpenSetup);
    QVERIFY(lstConfig()->isSorted());
    QCOMPARE(lstConfig()->row(1).item, QStringLiteral("m"));
    QCOMPARE(lstConfig()->row(2).item, QStringLiteral("z"));
}

void TestSetupFile::openQuakeConfigResets()
{
    SettingsStore::write(QStringLiteral("Setup"), QStringLiteral("QuakeVersion"), QStringLiteral("2"));
    SettingsStore::write(QStringLiteral("Setup"), QStringLiteral("SettingType"), QStringLiteral("3"));
    SettingsStore::write(QStringLiteral("Setup"), QStringLiteral("Quake3"), QStringLiteral("/srv/q3"));
    makeExample();
    lstConfig()->setSortColumn(1);
    const QString last = path(QStringLiteral("last.kx"));
    m_module.state.CurrentSetupPath = last;

    const QString cfg = path(QStringLiteral("config.cfg"));
    writeBytes(cfg, "bind MOUSE1 +attack\nseta sensitivity 5\n");
    m_interaction.answerFile(cfg);
    m_interaction.answer(MessageAnswer::Ok);
    m_window->runCommand(MainCommand::OpenSetup);

    QCOMPARE(m_interaction.messages().size(), 1);
    QCOMPARE(m_interaction.messages().front().title, QStringLiteral("Not a Kelvantrix file!"));
    QCOMPARE(lstConfig()->rowCount(), 0);
    QVERIFY(!lstConfig()->isSorted());
    QCOMPARE(lstSetup()->count(), 0);
    QCOMPARE(int(m_module.state.QuakeVersion), 2);
    QCOMPARE(int(m_module.state.SettingType), 3);
    QCOMPARE(m_module.state.Quake3, QStringLiteral("/srv/q3"));
    QCOMPARE(m_module.state.Quake1, SettingsStore::defaultGameFolder(0));
    QCOMPARE(m_module.state.CurrentSetupPath, last);
}

void TestSetupFile::cancelChangesNothing()
{
    makeExample();
    const QString last = path(QStringLiteral("last.kx"));
    m_module.state.CurrentSetupPath = last;
    m_interaction.answerFile(std::nullopt);
    m_window->runCommand(MainCommand::OpenSetup);
    m_interaction.answerFile(std::nullopt);
    m_window->runCommand(MainCommand::SaveAsSetup);

    QCOMPARE(m_module.state.CurrentSetupPath, last);
    QCOMPARE(int(m_module.state.QuakeVersion), 1);
    QCOMPARE(folders(), (QStringList{QStringLiteral("baseq2"), QStringLiteral("ctf")}));
    QCOMPARE(rows().size(), 2);
    QVERIFY(!QFileInfo::exists(last));
}

void TestSetupFile::failedWriteReports()
{
    makeExample();
    const QString file = path(QStringLiteral("no such folder/setup.kx"));
    m_interaction.answerFile(file);
    m_interaction.answer(MessageAnswer::Abort);
    m_interaction.answer(MessageAnswer::Ok);
    m_window->runCommand(MainCommand::SaveAsSetup);

    const auto messages = m_interaction.messages();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[0].title, QStringLiteral("Error parsing data!"));
    QCOMPARE(messages[1].title, QStringLiteral("Error saving file"));
    QCOMPARE(messages[1].text, QStringLiteral("An error occured while saving the file!"));
    QCOMPARE(messages[1].icon, MessageIcon::Error);
    QCOMPARE(messages[1].buttons, MessageButtons::Ok);
    // The chosen path stands even though the write failed.
    QCOMPARE(m_module.state.CurrentSetupPath, file);
}

void TestSetupFile::tooManyItemsIsReported()
{
    // One item more than a setup file can hold: the save is refused and says so, nothing is lost on disk.
    QList<ConfigItem> items(32768, makeItem("Key binding", "k", "+attack"));
    lstConfig()->insertAtTop(items);
    const QString file = path(QStringLiteral("huge.kx"));
    writeBytes(file, "//Kelvantrix;1;a;b;c;0;\r\n");
    m_module.state.CurrentSetupPath = file;
    m_interaction.answer(MessageAnswer::Ok);
    m_window->runCommand(MainCommand::SaveSetup);

    QCOMPARE(m_interaction.messages().size(), 1);
    QCOMPARE(m_interaction.messages()[0].title, QStringLiteral("Error saving file"));
    QCOMPARE(m_interaction.messages()[0].text,
             QStringLiteral("The following error occured while saving the file ") + file +
                 QStringLiteral(":\r\nError 1003: The setup holds more than 32767 items"));
    QCOMPARE(readBytes(file), QByteArray("//Kelvantrix;1;a;b;c;0;\r\n"));

    // The most a setup file can hold is saved and opened again whole.
    lstConfig()->removeRow(1);
    m_window->runCommand(MainCommand::SaveSetup);
    lstConfig()->removeAll();
    m_interaction.answerFile(file);
    m_window->runCommand(MainCommand::OpenSetup);
    QCOMPARE(lstConfig()->rowCount(), 32767);
    QCOMPARE(m_interaction.messages().size(), 1);
}

void TestSetupFile::openSetupWithoutItems()
{
    const QString file = path(QStringLiteral("empty.kx"));
    writeBytes(file, "//Kelvantrix;2;a;b;c;1;baseq3;\r\n");
    lstConfig()->insertAtTop({makeItem("Comment", "", "old")});
    m_interaction.answerFile(file);
    m_window->runCommand(MainCommand::OpenSetup);
    QCOMPARE(lstConfig()->rowCount(), 0);
    QCOMPARE(folders(), QStringList{QStringLiteral("baseq3")});
    QCOMPARE(m_module.state.CurrentSetupPath, file);
}

QTEST_MAIN(TestSetupFile)
#include "tst_SetupFile.moc"
