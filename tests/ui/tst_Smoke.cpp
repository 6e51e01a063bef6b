#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// Starts the real program the way a player does and ends it the way a desktop does.
class TestSmoke : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsAndClosesCleanly();
    void saysWhenThereIsNoDisplay();
};

void TestSmoke::startsAndClosesCleanly()
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifdef Q_OS_WIN
    // A desktop ends a program by closing its windows, which only the platform's own windows receive.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("windows"));
#else
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
#endif
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KELVANTRIX_EXECUTABLE), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    // It is still running a moment later: it got through its start and waits for the user.
    QVERIFY(!program.waitForFinished(1500));
    QCOMPARE(program.state(), QProcess::Running);

    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

void TestSmoke::saysWhenThereIsNoDisplay()
{
#ifndef Q_OS_UNIX
    QSKIP("only a Unix desktop can be without a display: Windows always has one");
#endif
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    // The sentence is checked in English, whatever the language of the desktop running the tests.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KELVANTRIX_EXECUTABLE), {});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError()).trimmed();
    QVERIFY2(said.contains(QStringLiteral("no display")), qPrintable(said));
    QCOMPARE(said.count(u'\n'), 0);
}

QTEST_GUILESS_MAIN(TestSmoke)
#include "tst_Smoke.moc"
