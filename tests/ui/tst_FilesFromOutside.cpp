#include "app/AppContext.h"
#include "app/RecentSetups.h"
#include "app/SettingsStore.h"
#include "support/TestContext.h"
#include "support/ui/CommandRunner.h"
#include "support/ui/ModalDriver.h"
#include "ui/ApplicationStartup.h"
#include "ui/ConfigListWidget.h"
#include "ui/FileDropHandler.h"
#include "ui/ItemSelectionDialog.h"
#include "ui/MainWindow.h"
#include "ui/RecentSetupsHint.h"
#include "ui/SplashWindow.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QUrl>

Q_DECLARE_METATYPE(ConfigItem)

namespace {

QString fixture(const char *name)
{
    return QStringLiteral(KELVANTRIX_TEST_DATA "/") + QLatin1String(name);
}

QList<QUrl> localUrls(const QStringList &paths)
{
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    return urls;
}

} // namespace

// Setups and configs that come from outside the program's own dialogs: dropped on the main window, named
// on the command line (as a double click in the file manager does), or offered again as recent setups.
class TestFilesFromOutside : public QObject
{
    Q_OBJECT

private:
    IsolatedSettings *m_settings = nullptr;
    QTemporaryDir m_dir;
    ScriptedUserInteraction m_interaction;
    AppContext m_context;
    std::unique_ptr<MainWindow> m_window;

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QList<ConfigItem> rows() const { return allRows(*m_window->itemList()); }

    // A setup file of two items with one configuration folder.
    QString writeSetup(const QString &name, const char *firstKey = "MOUSE1")
    {
        const QString file = path(name);
        writeBytes(file, QByteArray("//Kelvantrix;2;/q1;/q2;/q3;1;baseq3;\r\nbind ") + firstKey +
                             " \"+attack\"\r\nset sensitivity \"4\"\r\n");
        return file;
    }
    // The next selection dialog: Select all, then OK.
    void answerSelectAll(QStringList *titles = nullptr)
    {
        m_interaction.answerModal([titles](QDialog *dialog) {
            return ModalDriver::run(dialog, [titles](QDialog *up) {
                if (titles)
                    titles->append(up->windowTitle());
                ModalDriver::click(up, "cmdSelectAll");
                ModalDriver::click(up, "cmdOK");
            });
        });
    }
    // Drags the files over the window and lets them go, as a file manager does; whether the window took
    // them.
    bool drop(const QList<QUrl> &urls)
    {
        QMimeData data;
        data.setUrls(urls);
        const QPoint where = m_window->itemList()->geometry().center();
        QDragEnterEvent enter(where, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(where), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &dropped);
        if (!dropped.isAccepted())
            return false;
        // The commands run once the drop is over.
        QCoreApplication::processEvents();
        return true;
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
        m_settings->wipe();
        m_interaction.reset();
        m_context.buffer.clear();
        m_context.state = ProgramState();
        m_context.state.setupPath = QDir::toNativeSeparators(m_dir.path()) + QDir::separator();
        m_window = std::make_unique<MainWindow>(m_context);
        m_window->show();
    }
    void cleanup()
    {
        QCOMPARE(m_interaction.unexpected(), 0);
        QCOMPARE(m_interaction.pendingAnswers(), 0);
        QVERIFY(m_context.buffer.isClear());
        m_window.reset();
    }

    void whatTheWindowTakes_data();
    void whatTheWindowTakes();
    void droppedSetupOpens();
    void droppedConfigsImportOneAfterAnother();
    void droppedSetupAndConfigs();
    void givenSetupOpensWithTheMainWindow();
    void givenConfigStartsImport();
    void givenMissingFileIsOneMessage_data();
    void givenMissingFileIsOneMessage();
    void recentSetupsAcrossARestart();
    void missingRecentSetupDropsOut();
    void exportSaysExport();
    void versionAndHelpWithoutADisplay_data();
    void versionAndHelpWithoutADisplay();
};

void TestFilesFromOutside::whatTheWindowTakes_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("configs");

    const QString kx = QDir::toNativeSeparators(QStringLiteral("/tmp/a.kx"));
    const QString cfg = QDir::toNativeSeparators(QStringLiteral("/tmp/b.cfg"));
    const QString cfg2 = QDir::toNativeSeparators(QStringLiteral("/tmp/c.CFG"));
    QTest::newRow("a setup") << localUrls({kx}) << true << kx << QStringList{};
    QTest::newRow("configs in their order")
        << localUrls({cfg2, cfg}) << true << QString() << QStringList{cfg2, cfg};
    QTest::newRow("a setup among configs") << localUrls({cfg, kx}) << true << kx << QStringList{cfg};
    QTest::newRow("the first of two setups")
        << localUrls({kx, QStringLiteral("/tmp/z.kx")}) << true << kx << QStringList{};
    QTest::newRow("other files pass")
        << localUrls({QStringLiteral("/tmp/readme.txt"), cfg}) << true << QString() << QStringList{cfg};
    QTest::newRow("no file of ours") << localUrls({QStringLiteral("/tmp/readme.txt")}) << false << QString()
                                     << QStringList{};
    QTest::newRow("a web address") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/a.cfg"))} << false
                                   << QString() << QStringList{};
}

void TestFilesFromOutside::whatTheWindowTakes()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, taken);
    QFETCH(QString, setup);
    QFETCH(QStringList, configs);

    QMimeData data;
    data.setUrls(urls);
    const FileDropHandler::Files files = FileDropHandler::filesOf(&data);
    QCOMPARE(files.setup, setup);
    QCOMPARE(files.configs, configs);

    // The window says so while the files are dragged over it, and runs nothing for what it does not take.
    QMimeData dragged;
    dragged.setUrls(urls);
    QDragEnterEvent enter(QPoint(300, 400), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &enter);
    QCOMPARE(enter.isAccepted(), taken);
}

void TestFilesFromOutside::droppedSetupOpens()
{
    m_window->itemList()->insertAtTop({makeItem("Comment", "", "before")});
    const QString setup = writeSetup(QStringLiteral("dropped.kx"));
    // The unsaved row is asked about first, as Open does.
    m_interaction.answer(MessageAnswer::Discard);
    QVERIFY(drop(localUrls({setup})));
    QCOMPARE(rows(), (QList<ConfigItem>{makeItem("Key binding", "MOUSE1", "+attack"),
                                        makeItem("Quake setting", "sensitivity", "4")}));
    QCOMPARE(m_context.state.setupPath, QDir::toNativeSeparators(setup));
    QCOMPARE(m_context.state.game, Game::Quake3);
    QCOMPARE(m_context.configFolders->count(), 1);
    QCOMPARE(m_interaction.asked().size(), 1);
    QCOMPARE(m_interaction.asked().front().buttons, MessageButtons::SaveDiscardCancel);
    QCOMPARE(RecentSetups::list(), QStringList{QDir::toNativeSeparators(setup)});
}

void TestFilesFromOutside::droppedConfigsImportOneAfterAnother()
{
    m_window->itemList()->insertAtTop({makeItem("Comment", "", "mine")});
    const QString first = path(QStringLiteral("first.cfg"));
    const QString second = path(QStringLiteral("second.cfg"));
    writeBytes(first, "bind a \"+left\"\r\n");
    writeBytes(second, "set fov \"110\"\r\nbind b \"+right\"\r\n");
    QStringList titles;
    answerSelectAll(&titles);
    answerSelectAll(&titles);
    QVERIFY(drop(localUrls({first, second})));
    // Each through its own selection dialog, each at the top: the second file's items end up first.
    QCOMPARE(titles,
             (QStringList{QStringLiteral("Import settings..."), QStringLiteral("Import settings...")}));
    QCOMPARE(rows(), (QList<ConfigItem>{
                         makeItem("Quake setting", "fov", "110"), makeItem("Key binding", "b", "+right"),
                         makeItem("Key binding", "a", "+left"), makeItem("Comment", "", "mine")}));
    // No file dialog was asked for.
    QCOMPARE(m_interaction.asked().size(), 2);
    // Each file is a step of its own: undone one at a time, back to the one row there was.
    QUndoStack *history = m_window->history()->stack();
    QCOMPARE(history->count(), 2);
    QCOMPARE(history->undoText(), QStringLiteral("Import settings"));
    history->undo();
    QCOMPARE(rows(),
             (QList<ConfigItem>{makeItem("Key binding", "a", "+left"), makeItem("Comment", "", "mine")}));
    history->undo();
    QCOMPARE(rows(), QList<ConfigItem>{makeItem("Comment", "", "mine")});
    history->redo();
    history->redo();
    QCOMPARE(rows().size(), 4);
    // The setup did not change: a later Save still asks where.
    QVERIFY(m_context.state.setupPath.endsWith(QDir::separator()));
}

void TestFilesFromOutside::droppedSetupAndConfigs()
{
    const QString setup = writeSetup(QStringLiteral("base.kx"));
    const QString config = path(QStringLiteral("extra.cfg"));
    writeBytes(config, "bind x \"kill\"\r\n");
    answerSelectAll();
    // Whatever order they come in, the setup opens first and the config goes into it.
    QVERIFY(drop(localUrls({config, setup})));
    QCOMPARE(rows(), (QList<ConfigItem>{makeItem("Key binding", "x", "kill"),
                                        makeItem("Key binding", "MOUSE1", "+attack"),
                                        makeItem("Quake setting", "sensitivity", "4")}));
}

void TestFilesFromOutside::givenSetupOpensWithTheMainWindow()
{
    m_window.reset();
    writeBytes(path(QStringLiteral("sets")), "fov\r\n");
    const QString setup = writeSetup(QStringLiteral("given.kx"));
    // A relative path, as typed in a terminal, is taken from the current folder.
    const QString current = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
    ApplicationStartup::Windows windows = ApplicationStartup::showWindows(m_context, m_dir.path());
    CommandLine::Result commandLine;
    commandLine.file = QStringLiteral("given.kx");
    commandLine.fileKind = CommandLine::FileKind::Setup;
    ApplicationStartup::openGivenFile(*windows.mainWindow, windows.splash, commandLine);
    QDir::setCurrent(current);

    // The setup is open while the splash still stands in front of the main window: the window is
    // usable as soon as it shows.
    QVERIFY(windows.mainWindow->isVisible());
    QCoreApplication::processEvents();
    QVERIFY(windows.splash);
    QCOMPARE(windows.mainWindow->itemList()->rowCount(), 2);
    QCOMPARE(m_context.state.setupPath, QDir::toNativeSeparators(setup));
    QCOMPARE(m_interaction.asked().size(), 0);
    // The splash goes as it does when its time is up.
    windows.splash->close();
    QTRY_VERIFY(windows.splash.isNull());
}

void TestFilesFromOutside::givenConfigStartsImport()
{
    m_window.reset();
    writeBytes(path(QStringLiteral("sets")), "fov\r\n");
    ApplicationStartup::Windows windows = ApplicationStartup::showWindows(m_context, m_dir.path());
    QVERIFY(windows.splash);
    windows.splash->close();
    QTRY_VERIFY(windows.splash.isNull());
    answerSelectAll();
    CommandLine::Result commandLine;
    commandLine.file = fixture("values.cfg");
    commandLine.fileKind = CommandLine::FileKind::QuakeConfig;
    ApplicationStartup::openGivenFile(*windows.mainWindow, nullptr, commandLine);
    QTRY_VERIFY(windows.mainWindow->itemList()->rowCount() > 0);
    QCOMPARE(m_interaction.asked().size(), 1);
    QCOMPARE(m_interaction.asked().front().kind, ScriptedUserInteraction::Kind::Modal);
}

void TestFilesFromOutside::givenMissingFileIsOneMessage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("import");
    QTest::addColumn<QString>("text");
    QTest::newRow("setup") << "gone.kx" << false << "There is no file %1: nothing was opened.";
    QTest::newRow("config") << "gone.cfg" << true << "There is no file %1: nothing was opened.";
    QTest::newRow("a folder") << "folder.kx" << false << "%1 is a folder, not a file: nothing was opened.";
}

void TestFilesFromOutside::givenMissingFileIsOneMessage()
{
    QFETCH(QString, name);
    QFETCH(bool, import);
    QFETCH(QString, text);
    QVERIFY(QDir().mkpath(path(QStringLiteral("folder.kx"))));
    m_window->itemList()->insertAtTop({makeItem("Comment", "", "before")});
    m_window->markSaved();
    const QString missing = QDir::toNativeSeparators(path(name));
    m_interaction.answer(MessageAnswer::Ok);
    CommandLine::Result commandLine;
    commandLine.file = missing;
    commandLine.fileKind = import ? CommandLine::FileKind::QuakeConfig : CommandLine::FileKind::Setup;
    ApplicationStartup::openGivenFile(*m_window, nullptr, commandLine);
    QTRY_COMPARE(m_interaction.asked().size(), 1);
    // One box that says so, not the reader's Abort, Retry and Ignore; the setup open stays as it was.
    QTest::qWait(50);
    QCOMPARE(m_interaction.asked().size(), 1);
    const ScriptedUserInteraction::Asked &box = m_interaction.asked().front();
    QCOMPARE(box.buttons, MessageButtons::Ok);
    QCOMPARE(box.icon, MessageIcon::Error);
    QCOMPARE(box.text, text.arg(missing));
    QCOMPARE(m_window->itemList()->rowCount(), 1);
    QVERIFY(!m_window->hasUnsavedChanges());
    QCOMPARE(RecentSetups::list(), QStringList());
}

void TestFilesFromOutside::recentSetupsAcrossARestart()
{
    const QString duel = writeSetup(QStringLiteral("duel.kx"), "MOUSE1");
    const QString ctf = writeSetup(QStringLiteral("ctf.kx"), "MOUSE2");
    m_window->openSetup(duel);
    m_window->openSetup(ctf);
    // Saved under a new name, it is the newest.
    const QString saved = path(QStringLiteral("saved.kx"));
    m_interaction.answerFile(saved);
    QVERIFY(CommandRunner::run(*m_window, "cmdSaveAsSetup"));

    // The next start: a new main window, an empty setup, the three offered newest first.
    m_window.reset();
    m_context.state.setupPath = QDir::toNativeSeparators(m_dir.path()) + QDir::separator();
    m_window = std::make_unique<MainWindow>(m_context);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->itemList()->removeAll();
    RecentSetupsHint *hint = m_window->itemList()->recentSetupsHint();
    QCOMPARE(hint->files(), (QStringList{QDir::toNativeSeparators(saved), QDir::toNativeSeparators(ctf),
                                         QDir::toNativeSeparators(duel)}));
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->links().size(), 3);
    QCOMPARE(hint->links().at(2)->text(), QStringLiteral("duel.kx"));
    // Each is named for a screen reader and reached by Tab.
    QCOMPARE(hint->links().at(2)->accessibleName(), QStringLiteral("Open duel.kx"));
    QVERIFY(hint->links().at(2)->focusPolicy() & Qt::TabFocus);

    // The Open dialog offers their folder.
    m_interaction.answerFile(std::nullopt);
    QVERIFY(CommandRunner::run(*m_window, "cmdOpenSetup"));
    QCOMPARE(m_interaction.asked().back().dialog.recentFolders,
             QStringList{QDir::toNativeSeparators(m_dir.path())});

    // Choosing one opens it; with rows the offer goes.
    hint->choose(2);
    QCOMPARE(rows().front(), makeItem("Key binding", "MOUSE1", "+attack"));
    QCOMPARE(m_context.state.setupPath, QDir::toNativeSeparators(duel));
    QVERIFY(!hint->isVisible());
    QCOMPARE(RecentSetups::list().front(), QDir::toNativeSeparators(duel));
}

void TestFilesFromOutside::missingRecentSetupDropsOut()
{
    const QString kept = writeSetup(QStringLiteral("kept.kx"));
    const QString gone = writeSetup(QStringLiteral("gone.kx"));
    // Opened as a file dialog, a drop or the command line hands them over: as the platform writes paths.
    m_window->openSetup(QDir::toNativeSeparators(kept));
    m_window->openSetup(QDir::toNativeSeparators(gone));
    QVERIFY(QFile::remove(gone));
    m_window->itemList()->removeAll();

    // Emptying the list was a change: asked about first, as Open does.
    m_interaction.answer(MessageAnswer::Discard);
    m_interaction.answer(MessageAnswer::Ok);
    m_window->itemList()->recentSetupsHint()->choose(0);
    QCOMPARE(m_interaction.asked().size(), 2);
    const ScriptedUserInteraction::Asked &box = m_interaction.asked().back();
    QVERIFY2(box.text.contains(QDir::toNativeSeparators(gone)), qPrintable(box.text));
    QCOMPARE(box.buttons, MessageButtons::Ok);
    QCOMPARE(RecentSetups::list(), QStringList{QDir::toNativeSeparators(kept)});
    QCOMPARE(m_window->itemList()->recentSetupsHint()->files(), QStringList{QDir::toNativeSeparators(kept)});
    // Nothing was opened in its place: the setup of before stands.
    QCOMPARE(m_context.state.setupPath, QDir::toNativeSeparators(gone));
}

void TestFilesFromOutside::exportSaysExport()
{
    m_window->itemList()->insertAtTop({makeItem("Comment", "", "one")});
    QString title;
    QString caption;
    m_interaction.answerModal([&](QDialog *dialog) {
        return ModalDriver::run(dialog, [&](QDialog *up) {
            title = up->windowTitle();
            caption = up->findChild<QLabel *>(QStringLiteral("lblCap"))->text();
            ModalDriver::click(up, "cmdDeselectAll");
            ModalDriver::click(up, "cmdOK");
        });
    });
    m_interaction.answer(MessageAnswer::Ok);
    QVERIFY(CommandRunner::run(*m_window, "cmdExport"));
    QCOMPARE(title, QStringLiteral("Export settings..."));
    QCOMPARE(caption, QStringLiteral("Please select the i&tems to export:"));
    // Its "nothing chosen" box names Export too.
    QCOMPARE(m_interaction.messages().size(), 1);
    QCOMPARE(m_interaction.messages().front().title, QStringLiteral("Export settings..."));
    QCOMPARE(m_interaction.messages().front().text, QStringLiteral("No items were selected!"));
}

void TestFilesFromOutside::versionAndHelpWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("--version") << QStringList{"--version"} << 0 << QStringLiteral("Kelvantrix 1.")
                               << QString();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << QStringLiteral("--version") << QString();
    QTest::newRow("an unknown option")
        << QStringList{"--frobnicate"} << 1 << QString() << QStringLiteral("frobnicate");
#ifdef Q_OS_UNIX
    // Only a Unix desktop can be without a display: Windows always has one.
    QTest::newRow("a file, without a display")
        << QStringList{"setup.kx"} << 1 << QString() << QStringLiteral("no display");
#endif
}

void TestFilesFromOutside::versionAndHelpWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KELVANTRIX_EXECUTABLE), arguments);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    const QString said = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString complained = QString::fromLocal8Bit(program.readAllStandardError());
    if (out.isEmpty())
        QCOMPARE(said, QString());
    else
        QVERIFY2(said.contains(out), qPrintable(said));
    if (err.isEmpty())
        QCOMPARE(complained, QString());
    else
        QVERIFY2(complained.contains(err), qPrintable(complained));
}

QTEST_MAIN(TestFilesFromOutside)
#include "tst_FilesFromOutside.moc"
