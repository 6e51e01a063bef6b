#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// The real program under a real window manager, which draws a frame around each window: started, its
// main window and its item editor moved, closed, started again, in English and in German. Each window
// comes back exactly where the player left it, start after start.
class TestWindowPlacesKept : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void placesKeptOverStarts();

private:
    // Runs xdotool on the private display; its output, trimmed, or nothing when it failed.
    std::optional<QString> xdotool(const QStringList &arguments, int timeout = 15000);
    // The visible windows of the program, by their X ids.
    QStringList windowsOf(qint64 pid);
    // Where the inside of a window stands on the screen.
    std::optional<QPoint> placeOf(const QString &window);
    // Waits until the window stands at the place; says where it stands otherwise.
    QString waitForPlace(const QString &window, const QPoint &place);
    // Waits until the program shows exactly count windows; their ids, or none after the time.
    QStringList waitForWindows(qint64 pid, int count);

    QTemporaryDir m_home;
    QString m_display;
    QProcess m_server;
    QProcess m_windowManager;
};

std::optional<QString> TestWindowPlacesKept::xdotool(const QStringList &arguments, int timeout)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(timeout) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

QStringList TestWindowPlacesKept::windowsOf(qint64 pid)
{
    const std::optional<QString> found =
        xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                 QString::number(pid)});
    return found ? found->split(u'\n', Qt::SkipEmptyParts) : QStringList();
}

std::optional<QPoint> TestWindowPlacesKept::placeOf(const QString &window)
{
    // "Position: 214,176 (screen: 0)": the inside's top-left corner, in screen coordinates.
    const std::optional<QString> geometry = xdotool({QStringLiteral("getwindowgeometry"), window});
    if (!geometry)
        return std::nullopt;
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Position: (-?\\d+),(-?\\d+)")).match(*geometry);
    if (!match.hasMatch())
        return std::nullopt;
    return QPoint(match.captured(1).toInt(), match.captured(2).toInt());
}

QString TestWindowPlacesKept::waitForPlace(const QString &window, const QPoint &place)
{
    std::optional<QPoint> at;
    for (int i = 0; i < 50; ++i) {
        at = placeOf(window);
        if (at == place)
            return QString();
        QTest::qWait(100);
    }
    return at ? QStringLiteral("at %1,%2 instead of %3,%4").arg(at->x()).arg(at->y()).arg(place.x()).arg(place.y())
              : QStringLiteral("nowhere");
}

QStringList TestWindowPlacesKept::waitForWindows(qint64 pid, int count)
{
    QStringList windows;
    // The splash goes after a moment; a loaded machine may take a while to start the program.
    for (int i = 0; i < 300; ++i) {
        windows = windowsOf(pid);
        if (windows.size() == count)
            return windows;
        QTest::qWait(100);
    }
    return {};
}

void TestWindowPlacesKept::initTestCase()
{
#ifndef Q_OS_UNIX
    QSKIP("drives the program through an X server and its window manager, which only Linux has here");
#else
    for (const char *tool : {"Xvfb", "openbox", "xdotool"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP("needs Xvfb, openbox and xdotool (apt-get install xvfb openbox xdotool)");
    }
    QVERIFY(m_home.isValid());
    // A display number of its own: other tests may run their X servers at the same time.
    const QString ready = m_home.filePath(QStringLiteral("display"));
    m_server.setStandardOutputFile(ready);
    m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                           QStringLiteral("-screen"), QStringLiteral("0"),
                                           QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                           QStringLiteral("tcp")});
    QVERIFY(m_server.waitForStarted());
    // Xvfb writes its display number once it takes connections.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(ready).size() > 0, 30000);
    QFile number(ready);
    QVERIFY(number.open(QIODevice::ReadOnly));
    m_display = u':' + QString::fromLatin1(number.readAll()).trimmed();

    // The window manager says when it has taken the display.
    const QString managing = m_home.filePath(QStringLiteral("wm-ready"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    m_windowManager.setProcessEnvironment(environment);
    m_windowManager.start(QStringLiteral("openbox"),
                          {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                           QStringLiteral("touch ") + managing});
    QVERIFY(m_windowManager.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(managing), 30000);
#endif
}

void TestWindowPlacesKept::cleanupTestCase()
{
    for (QProcess *process : {&m_windowManager, &m_server}) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            process->waitForFinished(5000);
        }
    }
}

void TestWindowPlacesKept::placesKeptOverStarts()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("runtime")));
    QDir().mkpath(m_home.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(m_home.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Where the player puts the windows in the first run (by their frames, as a window manager moves
    // them); every later run must find their insides where they were left.
    QPoint mainPlace(214, 176);
    QPoint editorPlace(530, 610);
    const char *const languages[] = {"en", "de", "en", "de", "en"};
    for (int run = 0; run < int(std::size(languages)); ++run) {
        const QByteArray round = QByteArray("start ") + QByteArray::number(run + 1) + " (" + languages[run] + ")";
        environment.insert(QStringLiteral("LANGUAGE"), QLatin1String(languages[run]));
        environment.insert(QStringLiteral("LC_ALL"), run % 2 ? QStringLiteral("de_DE.UTF-8")
                                                             : QStringLiteral("C.UTF-8"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KELVANTRIX_EXECUTABLE), {});
        QVERIFY2(program.waitForStarted(), round.constData());

        // The main window, its title naming the program, alone once the splash has gone.
        QString mainWindow;
        for (int i = 0; i < 300 && mainWindow.isEmpty(); ++i) {
            const QStringList windows = windowsOf(program.processId());
            if (windows.size() == 1 &&
                xdotool({QStringLiteral("getwindowname"), windows.first()}).value_or(QString()).contains(
                    QLatin1String(" - Kelvantrix")))
                mainWindow = windows.first();
            else
                QTest::qWait(100);
        }
        QVERIFY2(!mainWindow.isEmpty(), round.constData());
        if (run == 0) {
            QVERIFY(xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), mainWindow,
                             QString::number(mainPlace.x()), QString::number(mainPlace.y())}));
            QTest::qWait(500);
            const std::optional<QPoint> moved = placeOf(mainWindow);
            QVERIFY(moved);
            mainPlace = *moved;
        }
        QString wrong = waitForPlace(mainWindow, mainPlace);
        QVERIFY2(wrong.isEmpty(), (round + ": the main window stands " + wrong.toUtf8()).constData());

        // Insert adds an item and opens the editor on it.
        QVERIFY(xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), mainWindow}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Insert")}));
        const QStringList windows = waitForWindows(program.processId(), 2);
        QVERIFY2(windows.size() == 2, round.constData());
        const QString editor = windows.at(windows.first() == mainWindow ? 1 : 0);
        if (run == 0) {
            QVERIFY(xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), editor,
                             QString::number(editorPlace.x()), QString::number(editorPlace.y())}));
            QTest::qWait(500);
            const std::optional<QPoint> moved = placeOf(editor);
            QVERIFY(moved);
            editorPlace = *moved;
        }
        wrong = waitForPlace(editor, editorPlace);
        QVERIFY2(wrong.isEmpty(), (round + ": the editor stands " + wrong.toUtf8()).constData());
        // The main window has not moved meanwhile.
        wrong = waitForPlace(mainWindow, mainPlace);
        QVERIFY2(wrong.isEmpty(), (round + ": the main window stands " + wrong.toUtf8()).constData());

        // Escape closes the editor, Ctrl+Z takes the new item back, Alt+F4 closes the program as the
        // window manager does.
        QVERIFY(xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), editor}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QVERIFY2(waitForWindows(program.processId(), 1) == QStringList{mainWindow}, round.constData());
        QVERIFY(xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), mainWindow}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+z")}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")}));
        QVERIFY2(program.waitForFinished(30000), round.constData());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestWindowPlacesKept test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_WindowPlacesKept.moc"
