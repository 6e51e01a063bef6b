/*
 * Checks WindowPlacement against Qt widgets and the settings store. isReachable is judged against
 * a fixed two-screen layout. restore reads a kept "x,y" place from the "Windows" group and is
 * expected to centre the window on the primary screen when that place is absent, malformed or
 * unreachable. keep is expected to write the inside's place when the window is hidden or closed.
 * Settings are created once per test case and wiped before each test, so no kept place carries
 * over between rows.
 */
#include "app/SettingsStore.h"
#include "support/TestContext.h"
#include "ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

// Windows come back where the player left them, and never where the player cannot reach them.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

private:
    // Owned here: made in initTestCase, deleted in cleanupTestCase.
    IsolatedSettings *m_settings = nullptr;

    static QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // The frame's top-left that centres the whole frame, title bar included, on the available
    // area; it is compared with pos(), which is also a frame position.
    static QPoint centredPlace(const QWidget &window)
    {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screenArea().center());
        return frame.topLeft();
    }

private Q_SLOTS:
    void initTestCase() { m_settings = new IsolatedSettings; }
    void cleanupTestCase() { delete m_settings; }
    void init() { m_settings->wipe(); }

    void reachable_data();
    void reachable();
    void restore_data();
    void restore();
    void placeKeptWhenHiddenAndClosed();
};

void TestWindowPlacement::reachable_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<bool>("reachable");

    // Two screens side by side, the second one lower.
    QTest::newRow("on the first screen") << QRect(100, 100, 400, 300) << true;
    QTest::newRow("on the second screen") << QRect(2000, 300, 400, 300) << true;
    // Spans x 1800 to 2199 at y 300, which lies inside both screens' vertical ranges.
    QTest::newRow("across both") << QRect(1800, 300, 400, 300) << true;
    QTest::newRow("off to the right of all") << QRect(3000, 100, 400, 300) << false;
    QTest::newRow("off above") << QRect(100, -500, 400, 300) << false;
    QTest::newRow("title bar above the top edge") << QRect(100, -10, 400, 300) << false;
    // The second screen starts at y 200, so rows 0 to 199, where the title bar is, lie on no
    // screen.
    QTest::newRow("only its lower part on a screen") << QRect(1960, 0, 400, 300) << false;
    // Only x 0 to 19 of the frame lies on the first screen.
    QTest::newRow("a sliver of the title bar at the left edge") << QRect(-380, 100, 400, 300) << false;
    // Here x 0 to 99 lies on the screen.
    QTest::newRow("enough of the title bar at the left edge") << QRect(-300, 100, 400, 300) << true;
    QTest::newRow("where a screen used to be") << QRect(5000, 2000, 400, 300) << false;
}

void TestWindowPlacement::reachable()
{
    QFETCH(QRect, frame);
    QFETCH(bool, reachable);
    // The second screen's top is at y 200 and its bottom at y 1224.
    const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 200, 1280, 1024)};
    QCOMPARE(WindowPlacement::isReachable(frame, screens), reachable);
}

void TestWindowPlacement::restore_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("centred");

    QTest::newRow("nothing kept") << QString() << true;
    QTest::newRow("kept on the screen") << QStringLiteral("40,30") << false;
    QTest::newRow("kept off every screen") << QStringLiteral("-4000,3000") << true;
    // Unlike reachable(), restore checks against the real screens, not the fixed list.
    QTest::newRow("kept where the screen is smaller now") << QStringLiteral("5000,40") << true;
    QTest::newRow("not a place") << QStringLiteral("forty,30") << true;
    QTest::newRow("one number") << QStringLiteral("40") << true;
}

void TestWindowPlacement::restore()
{
    QFETCH(QString, kept);
    QFETCH(bool, centred);
    // The "nothing kept" row writes nothing, so restore finds the wiped store empty.
    if (!kept.isEmpty())
        SettingsStore::write(QStringLiteral("Windows"), QStringLiteral("Test"), kept);

    // Placed once it is shown, when its frame is known, as the program's windows are.
    QWidget window;
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Called only after exposure, since the centred place depends on the frame size.
    WindowPlacement::restore(&window, QStringLiteral("Test"));
    if (centred)
        QCOMPARE(window.pos(), centredPlace(window));
    else
        QCOMPARE(window.geometry().topLeft(), QPoint(40, 30));
}

void TestWindowPlacement::placeKeptWhenHiddenAndClosed()
{
    QWidget window;
    window.resize(300, 200);
    // Called before the first show; the place is then written on hide and again on close.
    WindowPlacement::keep(&window, QStringLiteral("Test"));
    // The place kept is that of the window's inside, whatever its frame.
    window.setGeometry(60, 50, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.geometry().topLeft(), QPoint(60, 50));
    window.hide();
    QCOMPARE(SettingsStore::read(QStringLiteral("Windows"), QStringLiteral("Test"), QString()),
             QStringLiteral("60,50"));

    window.move(70, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // move() places the frame, so the inside's place is read back rather than assumed.
    const QPoint inside = window.geometry().topLeft();
    window.close();
    QCOMPARE(SettingsStore::read(QStringLiteral("Windows"), QStringLiteral("Test"), QString()),
             QStringLiteral("%1,%2").arg(inside.x()).arg(inside.y()));

    // A window made afresh, as at the next start, comes back there, before and after it is shown.
    QWidget again;
    again.resize(300, 200);
    WindowPlacement::restore(&again, QStringLiteral("Test"));
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QCOMPARE(again.geometry().topLeft(), inside);
    // Restoring an already shown window must leave it where it is, not shift it by the frame.
    WindowPlacement::restore(&again, QStringLiteral("Test"));
    QCOMPARE(again.geometry().topLeft(), inside);
    // The places are kept apart from the options.
    QCOMPARE(m_settings->storedKeys(), QStringList{QStringLiteral("Windows/Test")});
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_WindowPlacement.moc"
