#include "app/AppContext.h"
#include "app/Game.h"
#include "app/Translations.h"
#include "support/TestContext.h"
#include "ui/ConfigListWidget.h"
#include "ui/FolderListWidget.h"
#include "ui/ItemEditor.h"
#include "ui/KeyChooser.h"
#include "ui/MainWindow.h"
#include "ui/QtUserInteraction.h"
#include "ui/skin/KeyCap.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include <vector>

namespace {

// Set in the copy of this test that runs inside its own X server.
constexpr const char *UnderXvfb = "KELVANTRIX_TEST_UNDER_XVFB";

#ifdef Q_OS_UNIX
bool haveTools()
{
    for (const char *tool : {"xvfb-run", "Xvfb", "xauth", "xdotool"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return false;
    }
    return true;
}
#endif

// Sends input through the X server, as a keyboard and a mouse would.
bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

} // namespace

// Real key presses on a real X keyboard (Xvfb's US layout) reach the key chooser as the physical keys
// they are: the X key codes, the keypad with Num Lock off and on, Shift held over a digit.
class TestRealKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void physicalKeys();
    void chooserFromTheEditor();
    void mainWindowKeysActOnTheSelectedEntry();
    void typedNamesInTheEditor_data();
    void typedNamesInTheEditor();
};

void TestRealKeys::initTestCase()
{
#ifndef Q_OS_UNIX
    QSKIP("sends real keys through an X server (Xvfb and xdotool), which only Linux has");
#endif
    if (!qEnvironmentVariableIsSet(UnderXvfb))
        QSKIP("needs Xvfb and xdotool (apt-get install xvfb xauth xdotool)");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void TestRealKeys::physicalKeys()
{
    QString chosen;
    KeyChooser chooser(chosen, QString(), Game::Quake3);
    chooser.show();
    chooser.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&chooser));

    const struct
    {
        const char *keys; // xdotool's words
        int highlighted;
        const char *chosen;
    } steps[] = {
        {"key a", 45, "a"},
        {"key F5", 5, "F5"},
        {"key KP_7", 89, "KP_HOME"}, // Num Lock is off: the key sends KP_Home
        {"key Return", 69, "ENTER"},
        {"key Escape", 0, "ESCAPE"},
        {"key KP_Enter", 99, "KP_ENTER"},
        {"key Home", 28, "HOME"},
        {"key bracketleft", 65, "["},
        {"key KP_Subtract", 88, "KP_MINUS"},
        {"keydown Shift_L key 1", 14, "1"}, // Shift held: "!" on the 1 key
        {"keyup Shift_L", 54, "SHIFT"},     // the key released last decides
        {"key Control_R", 73, "CTRL"},
        {"key Num_Lock", 85, "KP_NUMLOCK"},
        {"key KP_7", 89, "KP_HOME"}, // Num Lock on: the key sends KP_7
        {"key KP_0", 100, "KP_INS"},
        {"key Num_Lock", 85, "KP_NUMLOCK"},
        {"key minus", 85, "KP_NUMLOCK"}, // the main minus chooses nothing
        {"key semicolon", KeyTable::Semicolon, "SEMICOLON"},
        {"key apostrophe", KeyTable::Apostrophe, "'"},
    };
    for (const auto &step : steps) {
        QVERIFY2(xdotool(QString::fromLatin1(step.keys).split(u' ')), step.keys);
        QTRY_COMPARE_WITH_TIMEOUT(chooser.highlighted(), step.highlighted, 5000);
        QCOMPARE(chosen, QString::fromUtf8(step.chosen));
    }
    // Neither Enter nor Escape closed it.
    QVERIFY(chooser.isVisible());
}

void TestRealKeys::chooserFromTheEditor()
{
    // The editor's access key opens the chooser, modal as in the program; a key is pressed, OK clicked.
    QtUserInteraction interaction;
    ConfigListWidget list;
    list.insertAtTop({makeItem("Key binding", "ESCAPE", "say HI")});
    list.selectRow(1);
    ProgramState state;
    state.game = Game::Quake3;
    ItemEditor editor(&list, interaction, state);
    QVERIFY(editor.loadSelectedRow());
    editor.present();
    QVERIFY(QTest::qWaitForWindowActive(&editor));

    // Runs inside the chooser's own event loop once it is up.
    bool driven = false;
    QTimer driver;
    driver.setInterval(50);
    connect(&driver, &QTimer::timeout, this, [&] {
        auto *chooser = qobject_cast<KeyChooser *>(QApplication::activeModalWidget());
        if (!chooser || !chooser->isActiveWindow() || driven)
            return;
        driven = true;
        driver.stop();
        QCOMPARE(chooser->highlighted(), 0);
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("F7")}));
        QTRY_COMPARE_WITH_TIMEOUT(chooser->highlighted(), 7, 5000);
        const KeyCap *ok = chooser->findChild<KeyCap *>(QStringLiteral("cmdOK"));
        const QPoint centre = ok->mapToGlobal(ok->rect().center());
        QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(centre.x()),
                         QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("1")}));
        QTRY_VERIFY_WITH_TIMEOUT(!chooser->isVisible(), 5000);
    });
    driver.start();
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("alt+k")}));
    QTRY_VERIFY_WITH_TIMEOUT(driven, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(editor.keyName(), QStringLiteral("F7"), 5000);
    // There is no window manager here to give the editor back the focus.
    editor.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("alt+o")}));
    QTRY_VERIFY_WITH_TIMEOUT(!editor.isVisible(), 5000);
    QCOMPARE(list.row(1), makeItem("Key binding", "F7", "say HI"));
}

void TestRealKeys::mainWindowKeysActOnTheSelectedEntry()
{
    // Entries whose names begin with the keys' letters and marks: a key going down must not move the
    // selection before its command runs, when the key comes up, on the entry the player clicked.
    ScriptedUserInteraction interaction;
    AppContext context;
    context.interaction = &interaction;
    context.state.setupPath = QDir::tempPath() + u'/';
    MainWindow window(context);
    auto *editor = new ItemEditor(window.itemList(), interaction, context.state, &window);
    window.setItemEditor(editor);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Nothing selected first, so that waiting for the selection waits for the click.
    const auto click = [](QAbstractItemView *view, const QRect &rect) {
        view->clearSelection();
        QWidget *viewport = view->viewport();
        const QPoint centre = viewport->mapToGlobal(rect.center());
        QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(centre.x()),
                         QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("1")}));
    };

    FolderListWidget *folders = window.folderList();
    for (const char *entry : {"baseq2", "rogue", "xatrix", "rally"})
        folders->append(QString::fromLatin1(entry));
    click(folders, folders->visualItemRect(folders->item(0)));
    QTRY_COMPARE_WITH_TIMEOUT(folders->selectedIndex(), 0, 5000);
    window.updateAvailability();
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("r")}));
    QTRY_COMPARE_WITH_TIMEOUT(folders->count(), 3, 5000);
    QCOMPARE(folders->entry(0), QStringLiteral("rogue"));
    QCOMPARE(folders->entry(2), QStringLiteral("rally"));

    ConfigListWidget *list = window.itemList();
    list->insertAtTop({makeItem("Key binding", "MOUSE1", "+attack"),
                       makeItem("Command alias", "-attack", "x"), makeItem("Key binding", "e", "+forward"),
                       makeItem("Command alias", "-e", "y")});
    window.updateAvailability();
    const auto itemCell = [list](int row) { return list->visualRect(list->model()->index(row - 1, 1)); };
    click(list, itemCell(1));
    QTRY_COMPARE_WITH_TIMEOUT(list->selectedRow(), 1, 5000);
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("KP_Subtract")}));
    QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 3, 5000);
    QCOMPARE(list->row(1), makeItem("Command alias", "-attack", "x"));

    // Ctrl+Z brings the row back, selected; Ctrl+Shift+Z and Ctrl+Y remove it again, each once.
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+z")}));
    QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 4, 5000);
    QCOMPARE(list->row(1), makeItem("Key binding", "MOUSE1", "+attack"));
    QCOMPARE(list->selectedRow(), 1);
    // Only that step: the folder removed before stays removed.
    QCOMPARE(folders->count(), 3);
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+z")}));
    QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 3, 5000);
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+z")}));
    QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 4, 5000);
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+y")}));
    QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 3, 5000);
    QCOMPARE(list->row(1), makeItem("Command alias", "-attack", "x"));
    QCOMPARE(window.history()->stack()->index(), window.history()->stack()->count());

    // Delete, the laptop's key, removes the selected item too; in the folder list, the selected folder.
    click(list, itemCell(3));
    QTRY_COMPARE_WITH_TIMEOUT(list->selectedRow(), 3, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(list->hasFocus(), 5000);
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Delete")}));
    QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 2, 5000);
    QCOMPARE(list->row(2), makeItem("Key binding", "e", "+forward"));
    click(folders, folders->visualItemRect(folders->item(1)));
    QTRY_COMPARE_WITH_TIMEOUT(folders->selectedIndex(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(folders->hasFocus(), 5000);
    window.updateAvailability();
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Delete")}));
    QTRY_COMPARE_WITH_TIMEOUT(folders->count(), 2, 5000);
    QCOMPARE(folders->entry(1), QStringLiteral("rally"));
    QCOMPARE(list->rowCount(), 2);

    // E opens the editor on the clicked row, not on the next one beginning with "e".
    click(list, itemCell(1));
    QTRY_COMPARE_WITH_TIMEOUT(list->selectedRow(), 1, 5000);
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("e")}));
    QTRY_VERIFY_WITH_TIMEOUT(editor->isVisible(), 5000);
    QCOMPARE(editor->findChild<QLineEdit *>(QStringLiteral("txtCommand"))->text(), QStringLiteral("x"));
    QCOMPARE(interaction.asked().size(), 0);
}

void TestRealKeys::typedNamesInTheEditor_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("settingKey"); // the access key of the setting's name field
    QTest::newRow("English") << "en" << "alt+i";
    QTest::newRow("German") << "de" << "alt+e";
}

void TestRealKeys::typedNamesInTheEditor()
{
    // The key name keeps what is typed; Enter, with completions open, is OK; a space typed into a
    // setting's name while its completions are open stays out.
    QFETCH(QString, language);
    QFETCH(QString, settingKey);
    Translations::install(QLocale(language));
    QTemporaryDir folder;
    QFile sets(folder.filePath(QStringLiteral("sets")));
    QVERIFY(sets.open(QIODevice::WriteOnly));
    sets.write("cl_run 1 makes you always run [Q2 Q3]\r\ncl_maxpackets Most packets per second [Q3]\r\n");
    sets.close();
    QtUserInteraction interaction;
    ConfigListWidget list;
    list.insertAtTop({makeItem("Key binding", "ESCAPE", "say HI"), makeItem("Quake setting", "fov", "90")});
    ProgramState state;
    state.game = Game::Quake3;
    ItemEditor editor(&list, interaction, state);
    editor.loadSettingNames(folder.path());
    const auto type = [](const QString &text) {
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text}));
    };
    const auto key = [](const QString &keys) { QVERIFY(xdotool({QStringLiteral("key"), keys})); };
    auto *keyName = editor.findChild<QLineEdit *>(QStringLiteral("lblKey"));

    for (const char *typed : {"F13", "enterr", "space1", "foobar", "mouse9", "mouse"}) {
        list.selectRow(1);
        QVERIFY(editor.loadSelectedRow());
        editor.present();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        key(QStringLiteral("alt+n"));
        QTRY_VERIFY_WITH_TIMEOUT(keyName->hasFocus(), 5000);
        type(QLatin1String(typed));
        QTRY_COMPARE_WITH_TIMEOUT(keyName->text(), QLatin1String(typed), 5000);
        key(QStringLiteral("Return"));
        QTRY_VERIFY_WITH_TIMEOUT(!editor.isVisible(), 5000);
        QCOMPARE(list.row(1), makeItem("Key binding", typed, "say HI"));
    }

    list.selectRow(2);
    QVERIFY(editor.loadSelectedRow());
    editor.present();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    key(settingKey);
    auto *settingName = editor.findChild<QComboBox *>(QStringLiteral("txtItem"));
    QTRY_VERIFY_WITH_TIMEOUT(settingName->hasFocus(), 5000);
    type(QStringLiteral("cl run"));
    QTRY_COMPARE_WITH_TIMEOUT(settingName->currentText(), QStringLiteral("clrun"), 5000);
    key(QStringLiteral("Return"));
    QTRY_VERIFY_WITH_TIMEOUT(!editor.isVisible(), 5000);
    QCOMPARE(list.row(2), makeItem("Quake setting", "clrun", "90"));
    Translations::install(QLocale::c());
}

int main(int argc, char **argv)
{
    // Runs itself again inside a private X server of its own when the tools are there, never on the
    // user's display. Without them the tests say why they skip.
#ifdef Q_OS_UNIX
    if (!qEnvironmentVariableIsSet(UnderXvfb) && haveTools()) {
        std::vector<char *> command = {const_cast<char *>("xvfb-run"),
                                       const_cast<char *>("-a"),
                                       const_cast<char *>("-s"),
                                       const_cast<char *>("-screen 0 1280x1024x24 -nolisten tcp"),
                                       const_cast<char *>("env"),
                                       const_cast<char *>("KELVANTRIX_TEST_UNDER_XVFB=1"),
                                       const_cast<char *>("QT_QPA_PLATFORM=xcb")};
        for (int i = 0; i < argc; ++i)
            command.push_back(argv[i]);
        command.push_back(nullptr);
        execvp(command[0], command.data());
        perror("xvfb-run");
        return 1;
    }
#endif
    QApplication app(argc, argv);
    TestRealKeys test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_RealKeys.moc"
