#include "app/SettingsStore.h"
#include "games/GameProfile.h"
#include "support/TestContext.h"
#include "ui/ApplicationStartup.h"
#include "ui/ItemEditor.h"
#include "ui/MainWindow.h"
#include "ui/SplashWindow.h"
#include "ui/skin/ProgramFonts.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

// The start of the program, step by step, with the real windows.
class TestApplicationStartup : public QObject
{
    Q_OBJECT

private:
    // Notes what stood on the screen when the program asked its question.
    class WatchingInteraction : public ScriptedUserInteraction
    {
    public:
        MessageAnswer message(const QString &title, const QString &text, MessageIcon icon,
                              MessageButtons buttons) override
        {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->objectName() == QLatin1String("frmMain")) {
                    mainWindowMade = true;
                    mainWindowShown = window->isVisible();
                }
                if (window->objectName() == QLatin1String("frmSplash"))
                    splashShown = window->isVisible();
            }
            setupPathThen = state->setupPath;
            return ScriptedUserInteraction::message(title, text, icon, buttons);
        }

        const ProgramState *state = nullptr;
        bool mainWindowMade = false;
        bool mainWindowShown = false;
        bool splashShown = false;
        QString setupPathThen;
    };

    IsolatedSettings *m_settings = nullptr;
    QTemporaryDir m_folder;

private Q_SLOTS:
    void initTestCase() { m_settings = new IsolatedSettings; }
    void cleanupTestCase() { delete m_settings; }
    void missingSetsFileIsToldBeforeTheMainWindow();
    void stepsInOrder();
    void fontsBesideTheProgram();
};

void TestApplicationStartup::missingSetsFileIsToldBeforeTheMainWindow()
{
    AppContext context;
    WatchingInteraction interaction;
    interaction.state = &context.state;
    context.interaction = &interaction;

    ApplicationStartup::Windows windows = ApplicationStartup::showWindows(context, m_folder.path());
    QCOMPARE(interaction.messages().size(), 1);
    QCOMPARE(interaction.messages().front().title, QStringLiteral("SETS file not found!"));
    // Asked with the splash up and the main window made but not yet shown, before the setup path was set.
    QVERIFY(interaction.splashShown);
    QVERIFY(interaction.mainWindowMade);
    QVERIFY(!interaction.mainWindowShown);
    QCOMPARE(interaction.setupPathThen, QString());

    QVERIFY(windows.mainWindow->isVisible());
    QVERIFY(windows.splash);
    windows.splash->close();
}

void TestApplicationStartup::stepsInOrder()
{
    writeBytes(QDir(m_folder.path()).filePath(QStringLiteral("sets")), "fov\r\ncl_run 1\r\n");
    SettingsStore::write(QStringLiteral("Setup"), QStringLiteral("QuakeVersion"), QStringLiteral("2"));
    SettingsStore::write(QStringLiteral("Setup"), QStringLiteral("SettingType"), QStringLiteral("3"));
    TestContext test;
    // The program folder comes as the system gives it; the setup path adds one separator.
    ApplicationStartup::Windows windows = ApplicationStartup::showWindows(test.context, m_folder.path());
    QCOMPARE(test.interaction.asked().size(), 0);

    QVERIFY(windows.splash);
    QVERIFY(windows.splash->isVisible());
    // Armed last, after the main window showed.
    QVERIFY(windows.splash->closingTimer()->isActive());
    QVERIFY(windows.mainWindow->isVisible());
    ItemEditor *editor = windows.mainWindow->itemEditor();
    QVERIFY(editor);
    QVERIFY(!editor->isVisible());
    QCOMPARE(test.context.state.setupPath, m_folder.path() + QDir::separator());
    QCOMPARE(test.context.state.game, Game::Quake3);
    QCOMPARE(test.context.state.defaultItemType, ItemType::Comment);
    QCOMPARE(test.context.state.gameFolders[Game::Quake1], GameProfile::of(Game::Quake1).defaultGameFolder());
    // Reading the options stored nothing. (The windows keep their places in a section of their own.)
    QCOMPARE(m_settings->storedKeys().filter(QStringLiteral("Setup/")).size(), 2);

    // The splash goes by itself; the main window stays.
    QTRY_VERIFY_WITH_TIMEOUT(windows.splash.isNull(), 5000);
    QVERIFY(windows.mainWindow->isVisible());
}

void TestApplicationStartup::fontsBesideTheProgram()
{
    // The skin's font as this machine has it, to be carried beside the program as the Windows build does.
    QStringList places = QStandardPaths::standardLocations(QStandardPaths::FontsLocation);
    places << qEnvironmentVariable("QT_QPA_FONTDIR") << QStringLiteral("/usr/share/fonts");
    QString font;
    for (const QString &place : places) {
        if (place.isEmpty() || !font.isEmpty())
            continue;
        QDirIterator found(place, {QStringLiteral("DejaVuSans-Bold.ttf")}, QDir::Files,
                           QDirIterator::Subdirectories);
        if (found.hasNext())
            font = found.next();
    }
    if (font.isEmpty())
        QSKIP("this machine has no DejaVu Sans Bold to carry");

    QTemporaryDir program;
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("fonts")));
    QVERIFY(QFile::copy(font, program.filePath(QStringLiteral("fonts/DejaVuSans-Bold.ttf"))));
    // A file that only looks like a font is passed over.
    writeBytes(program.filePath(QStringLiteral("fonts/broken.ttf")), "not a font");
    QCOMPARE(ProgramFonts::load(QDir::toNativeSeparators(program.path())),
             QStringList{QStringLiteral("DejaVu Sans")});
    // A program without fonts beside it, as on Linux, adds none.
    QCOMPARE(ProgramFonts::load(m_folder.path()), QStringList());
}

QTEST_MAIN(TestApplicationStartup)
#include "tst_ApplicationStartup.moc"
