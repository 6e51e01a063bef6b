/*
 * Qt Test cases drive the splash window, the about dialog, the print dialog and the F1 help
 * command through a real MainWindow. The window is built on an AppContext whose user interaction
 * is a ScriptedUserInteraction. Modal dialogs go through that interaction: a test queues a
 * ModalDriver answer that inspects the dialog and then closes it, and afterwards reads what the
 * interaction recorded. init builds and exposes a fresh main window before each test, and cleanup
 * destroys it and requires that every queued answer was used. One IsolatedSettings object lives
 * from initTestCase to cleanupTestCase.
 */
#include "app/AboutText.h"
#include "app/AppContext.h"
#include "app/ProgramInfo.h"
#include "support/TestContext.h"
#include "support/ui/CommandRunner.h"
#include "support/ui/ModalDriver.h"
#include "ui/AboutDialog.h"
#include "ui/MainWindow.h"
#include "ui/SplashWindow.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The splash window, the about window, the print dialog and the help command.
class TestInfoWindows : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase and deleted in cleanupTestCase, so one isolated settings store
    // serves every test in the class.
    IsolatedSettings *m_settings = nullptr;
    // Wired into m_context once in initTestCase and reset in init, so answers and recorded
    // questions never carry over from one test to the next.
    ScriptedUserInteraction m_interaction;
    AppContext m_context;
    // Recreated for each test in init and destroyed in cleanup; the test lambdas reach the current
    // window through this member.
    std::unique_ptr<MainWindow> m_window;

    // Used by both the splash and the about checks. A failing QVERIFY returns from this helper
    // only, but QTest still marks the calling test as failed.
    static void checkVersionLabel(const QLabel *label)
    {
        QVERIFY(label);
        QCOMPARE(label->text(), ProgramInfo::versionLabel());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(label->alignment() & Qt::AlignRight);
        QVERIFY(label->isVisible());
        // At the right edge of the window.
        const QRect inWindow(label->mapTo(label->window(), QPoint(0, 0)), label->size());
        // The label's right edge, mapped into window coordinates, must fall within the last 16
        // pixels of the window's width; for the 300-pixel splash, right() must exceed 284.
        QVERIFY(inWindow.right() > label->window()->width() - 16);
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
        // Reset before the window is built, so anything the constructor asks is recorded for this
        // test alone.
        m_interaction.reset();
        m_window = std::make_unique<MainWindow>(m_context);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        m_window.reset();
        // A leftover answer means a dialog the test expected was never shown.
        QCOMPARE(m_interaction.pendingAnswers(), 0);
    }

    void splashLooks();
    void splashTimers();
    void splashOutlivesAnEarlyClose();
    void aboutWindow();
    void aboutClosesOnEnterAndEscape_data();
    void aboutClosesOnEnterAndEscape();
    void printSaysNotYet();
    void help();
};

void TestInfoWindows::splashLooks()
{
    SplashWindow splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QCOMPARE(splash.objectName(), QStringLiteral("frmSplash"));
    QCOMPARE(splash.windowType(), Qt::SplashScreen);
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash.size(), QSize(300, 73));
    checkVersionLabel(splash.versionLabel());
    // The version stands on a row of its own, below the slogan.
    const auto *slogan = splash.findChild<QLabel *>(QStringLiteral("lblSlogan"));
    QCOMPARE(slogan->text(), QStringLiteral("- ") + ProgramInfo::slogan());
    QVERIFY(splash.versionLabel()->y() >= slogan->geometry().bottom());
    QCOMPARE(splash.findChild<QLabel *>(QStringLiteral("lblName"))->text(), QStringLiteral("elvantrix"));

    // Samples the rendered widget four pixels in from the bottom centre and from the top-right
    // corner; both points must be black.
    const QImage picture = splash.grab().toImage();
    QCOMPARE(picture.pixelColor(picture.width() / 2, picture.height() - 4), QColor(Qt::black));
    QCOMPARE(picture.pixelColor(picture.width() - 4, 4), QColor(Qt::black));
}

void TestInfoWindows::splashTimers()
{
    // Heap-allocated and watched through QPointer because the window is expected to delete itself;
    // the guarded pointer turns null instead of dangling.
    QPointer<SplashWindow> splash = new SplashWindow;
    splash->show();
    // Right after show, the 100 ms front timer is running, while the 1500 ms closing timer waits
    // until armClosingTimer starts it.
    QCOMPARE(splash->frontTimer()->interval(), 100);
    QVERIFY(splash->frontTimer()->isActive());
    QCOMPARE(splash->closingTimer()->interval(), 1500);
    QVERIFY(!splash->closingTimer()->isActive());

    splash->armClosingTimer();
    QVERIFY(splash->closingTimer()->isActive());
    QVERIFY(splash->isVisible());
    // The first tick closes the window, and the window goes with its timers.
    QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 5000);
}

void TestInfoWindows::splashOutlivesAnEarlyClose()
{
    QPointer<SplashWindow> splash = new SplashWindow;
    splash->show();
    splash->armClosingTimer();

    // The program's own event loop: closing the main window leaves the splash standing, and the loop
    // ends when the splash closes itself.
    bool splashStood = false;
    // A zero-delay single shot runs only once QCoreApplication::exec below has started the loop.
    // It closes the main window and records whether the splash was still shown at that moment.
    QTimer::singleShot(0, this, [&] {
        m_window->close();
        splashStood = splash && splash->isVisible();
    });
    // If the splash never closes, this guard ends the loop after 20 seconds with exit code 2,
    // which fails the comparison below instead of hanging the run.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
    guard.start(20000);
    // A result of 0 means the loop ended on its own, not through the guard's code 2.
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(splashStood);
    QVERIFY(splash.isNull());
}

void TestInfoWindows::aboutWindow()
{
    // The answer runs while the about dialog is shown, checks its layout and behaviour, and ends
    // it with the OK click at the bottom. The static_casts rely on the dialog being an
    // AboutDialog.
    m_interaction.answerModal(ModalDriver::answer([](QDialog *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("frmAbout"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("About Kelvantrix"));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint));
        // Equal minimum and maximum sizes keep the dialog from being resized.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        checkVersionLabel(static_cast<AboutDialog *>(dialog)->versionLabel());
        // On the slogan's row.
        const auto *slogan = dialog->findChild<QLabel *>(QStringLiteral("lblSlogan"));
        QCOMPARE(static_cast<AboutDialog *>(dialog)->versionLabel()->y(), slogan->y());

        const auto *notice = dialog->findChild<QLabel *>(QStringLiteral("lblCap2"));
        QCOMPARE(notice->text(), ProgramInfo::legalNotice());
        QCOMPARE(notice->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(notice->y() > slogan->y());

        auto *text = dialog->findChild<QPlainTextEdit *>(QStringLiteral("txt"));
        QVERIFY(text->isReadOnly());
        QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // Any CRLF pairs in the built text become LF before comparing, matching the newlines
        // toPlainText returns.
        QCOMPARE(text->toPlainText(),
                 AboutText::build().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QVERIFY(text->y() > notice->y());
        // A positive scroll range shows the text is longer than its visible area, which gives the
        // scroll check below something to do.
        QVERIFY(text->verticalScrollBar()->maximum() > 0);

        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"));
        QCOMPARE(ok->text(), QStringLiteral("&OK"));
        QVERIFY(ok->isDefault());
        QVERIFY(ok->y() > text->geometry().bottom());
        // OK's centre may sit at most one pixel off the dialog's middle, which allows for halving
        // an odd width.
        QVERIFY(qAbs(ok->geometry().center().x() - dialog->width() / 2) <= 1);

        // The text never keeps the focus, but it still scrolls.
        QTest::mouseClick(text->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QVERIFY(ok->hasFocus());
        text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
        QCOMPARE(text->verticalScrollBar()->value(), text->verticalScrollBar()->maximum());
        QTest::mouseClick(ok, Qt::LeftButton);
    }));
    // Shift+F1 on the main window opens the about dialog, and exactly one modal request must be
    // recorded.
    QTest::keyPress(m_window.get(), Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyRelease(m_window.get(), Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(m_interaction.asked().size(), 1);
    QCOMPARE(m_interaction.asked().at(0).kind, ScriptedUserInteraction::Kind::Modal);
}

// Two rows run the same test, one for each closing key.
void TestInfoWindows::aboutClosesOnEnterAndEscape_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TestInfoWindows::aboutClosesOnEnterAndEscape()
{
    QFETCH(int, key);
    QPointer<QDialog> shown;
    // shown is captured by reference, so the test can check after the modal call returns whether
    // the dialog still exists.
    m_interaction.answerModal(ModalDriver::answer([key, &shown](QDialog *dialog) {
        shown = dialog;
        QTest::keyClick(dialog, Qt::Key(key));
        QVERIFY(!dialog->isVisible());
    }));
    // Runs the about command by object name rather than through its shortcut.
    QVERIFY(CommandRunner::run(*m_window, "cmdAbout"));
    // Made for one showing and gone after it.
    QVERIFY(shown.isNull());
}

void TestInfoWindows::printSaysNotYet()
{
    m_interaction.answerModal(ModalDriver::answer([this](QDialog *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("frmPrint"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Print Kelvantrix info..."));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("lblCap1"))->text(),
                 QStringLiteral("Sort after..."));
        const QStringList captions = {"&Type", "&Item/ definition", "C&onfiguration/ definition"};
        QList<QCheckBox *> boxes;
        // The boxes are named chkSort0 to chkSort2, and only the first starts checked.
        for (int i = 0; i < 3; ++i) {
            boxes.append(dialog->findChild<QCheckBox *>(QStringLiteral("chkSort") + QString::number(i)));
            QCOMPARE(boxes.last()->text(), captions.at(i));
            QCOMPARE(boxes.last()->isChecked(), i == 0);
        }
        auto *print = dialog->findChild<QPushButton *>(QStringLiteral("cmdPrint"));
        auto *cancel = dialog->findChild<QPushButton *>(QStringLiteral("cmdCancel"));
        QCOMPARE(print->text(), QStringLiteral("&Print"));
        QCOMPARE(cancel->text(), QStringLiteral("&Cancel"));
        QVERIFY(print->x() < cancel->x());
        QVERIFY(!print->isDefault() && !cancel->isDefault());

        // Every setting of the three boxes gets the same answer, and the dialog stays.
        for (int setting = 0; setting < 8; ++setting) {
            for (int i = 0; i < 3; ++i)
                boxes.at(i)->setChecked(setting & (1 << i));
            QTest::mouseClick(print, Qt::LeftButton);
            QVERIFY(dialog->isVisible());
        }
        // Each Print click records one message, eight in all, with the same title, text, icon and
        // buttons.
        QCOMPARE(m_interaction.messages().size(), 8);
        for (const ScriptedUserInteraction::Asked &asked : m_interaction.messages()) {
            QCOMPARE(asked.title, QStringLiteral("Kelvantrix"));
            QCOMPARE(asked.text, QStringLiteral("Sorry, not yet implemented..."));
            QCOMPARE(asked.icon, MessageIcon::None);
            QCOMPARE(asked.buttons, MessageButtons::Ok);
        }
        // Neither Enter nor Escape closes it; Cancel does.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            // The keys are sent to a checkbox inside the dialog. They must neither close it nor
            // add a ninth message.
            QTest::keyClick(boxes.at(1), key);
            QVERIFY(dialog->isVisible());
        }
        QCOMPARE(m_interaction.messages().size(), 8);
        QTest::mouseClick(cancel, Qt::LeftButton);
    }));
    // Ctrl+P opens the print dialog, and the first thing recorded must be that modal request.
    QTest::keyPress(m_window.get(), Qt::Key_P, Qt::ControlModifier);
    QTest::keyRelease(m_window.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(m_interaction.asked().first().kind, ScriptedUserInteraction::Kind::Modal);
}

void TestInfoWindows::help()
{
    // Only a release is sent. The help command records an OpenDocument request instead of showing
    // a dialog.
    QTest::keyRelease(m_window.get(), Qt::Key_F1);
    QCOMPARE(m_interaction.asked().size(), 1);
    QCOMPARE(m_interaction.asked().at(0).kind, ScriptedUserInteraction::Kind::OpenDocument);
    // The expected path is the executable's directory plus help/index.htm, normalised by
    // cleanPath.
    QCOMPARE(m_interaction.asked().at(0).text,
             QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/help/index.htm")));
}

// Generates main, which creates the QApplication the widgets need before the tests run.
QTEST_MAIN(TestInfoWindows)
#include "tst_InfoWindows.moc"
