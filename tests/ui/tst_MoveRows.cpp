#include "app/AppContext.h"
#include "app/Translations.h"
#include "support/TestContext.h"
#include "support/ui/CommandRunner.h"
#include "ui/ConfigListWidget.h"
#include "ui/FolderListWidget.h"
#include "ui/ItemEditor.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// Moving rows as a player does: Ctrl+Up, Ctrl+Down, Ctrl+Home and Ctrl+End coming up in the main window,
// the list's right-click menu, and dragging rows within the list; one or several rows, each move one step
// of the undo history.
class TestMoveRows : public QObject
{
    Q_OBJECT

private:
    IsolatedSettings *m_settings = nullptr;
    ScriptedUserInteraction m_interaction;
    AppContext m_context;
    std::unique_ptr<MainWindow> m_window;
    ItemEditor *m_editor = nullptr;

    ConfigListWidget *list() const { return m_window->itemList(); }
    // The rows by their key names, top to bottom.
    QString order() const
    {
        QString keys;
        for (const ConfigItem &row : allRows(*list()))
            keys += row.name;
        return keys;
    }
    // A key goes down and comes up in the item list; returns the commands it started.
    QStringList press(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QSignalSpy started(m_window.get(), &MainWindow::commandStarted);
        const QString before = order();
        const int current = list()->currentIndex().row();
        QTest::keyPress(list(), key, modifiers);
        // Nothing happens while the key is down: not even the current row moves.
        [&] {
            QCOMPARE(order(), before);
            QCOMPARE(list()->currentIndex().row(), current);
        }();
        QTest::keyRelease(list(), key, modifiers);
        return CommandRunner::started(started);
    }
    QPoint rowCentre(int r) const { return list()->visualItemRect(list()->topLevelItem(r - 1)).center(); }
    QPoint rowPoint(int r, double fraction) const
    {
        const QRect rect = list()->visualItemRect(list()->topLevelItem(r - 1));
        return QPoint(rect.left() + 30, rect.top() + int(rect.height() * fraction));
    }
    // What the right-click menu of row r offers; the action of this name is chosen there.
    QStringList menuAt(int r, const QString &choose = {})
    {
        QStringList shown;
        // Waits for the menu, however the right click brings it up.
        QTimer waiter;
        waiter.setInterval(10);
        connect(&waiter, &QTimer::timeout, this, [&shown, &waiter, choose] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            waiter.stop();
            QAction *chosen = nullptr;
            for (QAction *action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                shown.append(action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)")));
                if (action->objectName() == choose)
                    chosen = action;
            }
            menu->close();
            // What a click on the entry does.
            if (chosen)
                chosen->trigger();
        });
        waiter.start();
        // The right button selects the row; the window system then asks for the menu.
        const QPoint at = rowCentre(r);
        QTest::mouseClick(list()->viewport(), Qt::RightButton, {}, at);
        if (shown.isEmpty()) {
            QContextMenuEvent click(QContextMenuEvent::Mouse, at, list()->viewport()->mapToGlobal(at));
            QApplication::sendEvent(list()->viewport(), &click);
        }
        if (!QTest::qWaitFor([&shown] { return !shown.isEmpty(); }))
            qWarning("no menu came up");
        waiter.stop();
        return shown;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_settings = new IsolatedSettings;
        m_context.interaction = &m_interaction;
    }
    void cleanupTestCase()
    {
        Translations::install(QLocale::c());
        delete m_settings;
    }
    void init()
    {
        m_interaction.reset();
        m_context.state = ProgramState();
        m_context.state.game = Game::Quake2;
        m_window = std::make_unique<MainWindow>(m_context);
        m_editor = new ItemEditor(list(), m_interaction, m_context.state, m_window.get());
        m_window->setItemEditor(m_editor);
        // Five bindings of the keys a to e: their order is easy to read.
        QList<ConfigItem> rows;
        for (const char *key : {"a", "b", "c", "d", "e"})
            rows.append(makeItem("Key binding", key, "say hi"));
        list()->insertAtTop(rows);
        list()->selectRow(1);
        m_window->markSaved();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        list()->setFocus();
        m_window->updateAvailability();
    }
    void cleanup()
    {
        Translations::install(QLocale::c());
        QCOMPARE(m_interaction.unexpected(), 0);
        m_window.reset();
    }

    void keysMoveTheSelectedRows_data();
    void keysMoveTheSelectedRows();
    void sortedListMovesInTheSortedOrder();
    void rightClickMenuMoves_data();
    void rightClickMenuMoves();
    void dragMovesTheSelectedRows_data();
    void dragMovesTheSelectedRows();
    void escapeGivesUpADrag();
    void editorKeepsItsRowThroughMoves();
};

void TestMoveRows::keysMoveTheSelectedRows_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QList<int>>("selectedAfter");

    using L = QList<int>;
    QTest::newRow("one row up") << L{3} << int(Qt::Key_Up) << "acbde" << L{2};
    QTest::newRow("one row down") << L{3} << int(Qt::Key_Down) << "abdce" << L{4};
    QTest::newRow("one row to the top") << L{4} << int(Qt::Key_Home) << "dabce" << L{1};
    QTest::newRow("one row to the bottom") << L{2} << int(Qt::Key_End) << "acdeb" << L{5};
    QTest::newRow("a block up") << L{3, 4} << int(Qt::Key_Up) << "acdbe" << L{2, 3};
    QTest::newRow("a block down") << L{2, 3} << int(Qt::Key_Down) << "adbce" << L{3, 4};
    // Apart, each moves one row; the one at the top stays there.
    QTest::newRow("rows apart up") << L{1, 3, 5} << int(Qt::Key_Up) << "acbed" << L{1, 2, 4};
    QTest::newRow("rows apart down") << L{2, 4} << int(Qt::Key_Down) << "acbed" << L{3, 5};
    QTest::newRow("rows apart to the top") << L{2, 5} << int(Qt::Key_Home) << "beacd" << L{1, 2};
    QTest::newRow("rows apart to the bottom") << L{1, 3} << int(Qt::Key_End) << "bdeac" << L{4, 5};
}

void TestMoveRows::keysMoveTheSelectedRows()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, key);
    QFETCH(QString, order);
    QFETCH(QList<int>, selectedAfter);

    list()->selectRows(selected, selected.constLast());
    m_window->updateAvailability();
    const QString commands[] = {"cmdMoveUp", "cmdMoveDown", "cmdMoveToTop", "cmdMoveToBottom"};
    const int which = key == Qt::Key_Up ? 0 : key == Qt::Key_Down ? 1 : key == Qt::Key_Home ? 2 : 3;
    QCOMPARE(press(Qt::Key(key), Qt::ControlModifier), QStringList{commands[which]});
    QCOMPARE(this->order(), order);
    QCOMPARE(list()->selectedRows(), selectedAfter);
    QVERIFY(m_window->hasUnsavedChanges());

    // One step: Ctrl+Z puts the rows and the selection back, Ctrl+Y moves them again.
    QCOMPARE(press(Qt::Key_Z, Qt::ControlModifier), QStringList{"cmdUndo"});
    QCOMPARE(this->order(), QStringLiteral("abcde"));
    QCOMPARE(list()->selectedRows(), selected);
    QVERIFY(!m_window->hasUnsavedChanges());
    QCOMPARE(press(Qt::Key_Y, Qt::ControlModifier), QStringList{"cmdRedo"});
    QCOMPARE(this->order(), order);
    QCOMPARE(list()->selectedRows(), selectedAfter);

    // Without Ctrl the arrow keys only move the selection, as ever; with Alt or Shift too they move no row.
    for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::AltModifier, Qt::ShiftModifier}) {
        QTest::keyPress(list(), Qt::Key(key), modifiers);
        QTest::keyRelease(list(), Qt::Key(key), modifiers);
        QCOMPARE(this->order(), order);
    }
}

void TestMoveRows::sortedListMovesInTheSortedOrder()
{
    // Sorted by the command, the rows stand in the sort's order; a move keeps that order, which is the
    // order a save writes, and the list stops being sorted, so the row stays where it was put.
    list()->removeAll();
    list()->insertAtTop({makeItem("Key binding", "a", "3"), makeItem("Key binding", "b", "1"),
                         makeItem("Key binding", "c", "2")});
    m_window->markSaved();
    QHeaderView *header = list()->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 10, header->height() / 2));
    QCOMPARE(order(), QStringLiteral("bca"));
    QCOMPARE(list()->sortColumn(), 3);
    list()->selectRow(3);
    QCOMPARE(press(Qt::Key_Up, Qt::ControlModifier), QStringList{"cmdMoveUp"});
    QCOMPARE(order(), QStringLiteral("bac"));
    QCOMPARE(list()->sortColumn(), 0);
    QCOMPARE(list()->selectedRows(), QList<int>{2});
    // A row added now goes to the top, as in any unsorted list.
    list()->insertAtTop({makeItem("Key binding", "z", "0")});
    QCOMPARE(order(), QStringLiteral("zbac"));
    list()->removeRow(1);

    // Undone, the list is sorted again as it was.
    QCOMPARE(press(Qt::Key_Z, Qt::ControlModifier), QStringList{"cmdUndo"});
    QCOMPARE(order(), QStringLiteral("bca"));
    QCOMPARE(list()->sortColumn(), 3);
    QCOMPARE(press(Qt::Key_Z, Qt::ControlModifier), QStringList{"cmdUndo"});
    QCOMPARE(order(), QStringLiteral("abc"));
    QCOMPARE(list()->sortColumn(), 0);
}

void TestMoveRows::rightClickMenuMoves_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("undo");

    QTest::newRow("English") << "en"
                             << QStringList{"Move up", "Move down", "Move to top", "Move to bottom",
                                            "Scripts at a glance...", "Undo (off)", "Redo (off)"}
                             << "Undo Move down";
    QTest::newRow("German") << "de"
                            << QStringList{"Nach oben", "Nach unten", "Ganz nach oben", "Ganz nach unten",
                                           "Skripte im Überblick...", "Rückgängig (off)", "Wiederherstellen (off)"}
                            << "Rückgängig: Nach unten";
}

void TestMoveRows::rightClickMenuMoves()
{
    QFETCH(QString, language);
    QFETCH(QStringList, entries);
    QFETCH(QString, undo);

    Translations::install(QLocale(language));
    // The texts are the window's own: a window made in the language.
    m_window = std::make_unique<MainWindow>(m_context);
    QList<ConfigItem> rows;
    for (const char *key : {"a", "b", "c", "d", "e"})
        rows.append(makeItem("Key binding", key, "say hi"));
    list()->insertAtTop(rows);
    m_window->markSaved();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    // A right click on row 2 selects it, and its menu moves it down.
    QCOMPARE(menuAt(2, QStringLiteral("cmdMoveDown")), entries);
    QCOMPARE(order(), QStringLiteral("acbde"));
    QCOMPARE(list()->selectedRows(), QList<int>{3});
    QCOMPARE(m_window->command("cmdUndo")->text(), undo);
    Translations::install(QLocale::c());
}

void TestMoveRows::dragMovesTheSelectedRows_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("pressOn");
    QTest::addColumn<int>("dropOn");
    QTest::addColumn<double>("where"); // on the drop row: its upper half puts them above it
    QTest::addColumn<QString>("order");
    QTest::addColumn<QList<int>>("selectedAfter");

    using L = QList<int>;
    QTest::newRow("a row down, below the row") << L{} << 2 << 4 << 0.8 << "acdbe" << L{4};
    QTest::newRow("a row down, above the row") << L{} << 2 << 4 << 0.2 << "acbde" << L{3};
    QTest::newRow("a row up") << L{} << 5 << 1 << 0.2 << "eabcd" << L{1};
    QTest::newRow("a row to the end") << L{} << 1 << 5 << 0.9 << "bcdea" << L{5};
    QTest::newRow("rows apart, by one of them") << L{1, 3} << 3 << 5 << 0.8 << "bdeac" << L{4, 5};
    QTest::newRow("a block up") << L{4, 5} << 5 << 2 << 0.1 << "adebc" << L{2, 3};
}

void TestMoveRows::dragMovesTheSelectedRows()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, pressOn);
    QFETCH(int, dropOn);
    QFETCH(double, where);
    QFETCH(QString, order);
    QFETCH(QList<int>, selectedAfter);

    QWidget *viewport = list()->viewport();
    if (!selected.isEmpty())
        list()->selectRows(selected);
    // The left button goes down on a row, the mouse moves over the list, the button comes up.
    QTest::mousePress(viewport, Qt::LeftButton, {}, rowPoint(pressOn, 0.5));
    QTest::mouseMove(viewport, rowPoint(pressOn, 0.5) + QPoint(0, pressOn < dropOn ? 12 : -12));
    QTest::mouseMove(viewport, rowPoint(dropOn, where));
    QCOMPARE(this->order(), QStringLiteral("abcde"));
    QVERIFY(list()->dropRow() > 0);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, rowPoint(dropOn, where));
    QCOMPARE(this->order(), order);
    QCOMPARE(list()->selectedRows(), selectedAfter);
    QCOMPARE(list()->dropRow(), 0);

    // One step of the history.
    QCOMPARE(m_window->command("cmdUndo")->text(), QStringLiteral("Undo Move items"));
    QCOMPARE(press(Qt::Key_Z, Qt::ControlModifier), QStringList{"cmdUndo"});
    QCOMPARE(this->order(), QStringLiteral("abcde"));
}

void TestMoveRows::escapeGivesUpADrag()
{
    QWidget *viewport = list()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, rowCentre(1));
    QTest::mouseMove(viewport, rowPoint(4, 0.8));
    QVERIFY(list()->dropRow() > 0);
    QTest::keyClick(list(), Qt::Key_Escape);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, rowPoint(4, 0.8));
    QCOMPARE(order(), QStringLiteral("abcde"));
    QCOMPARE(m_window->history()->stack()->count(), 0);

    // A click without a drag on one of several selected rows selects that row alone.
    list()->selectRows({2, 3, 4});
    QTest::mouseClick(viewport, Qt::LeftButton, {}, rowCentre(3));
    QCOMPARE(list()->selectedRows(), QList<int>{3});
    QCOMPARE(order(), QStringLiteral("abcde"));
}

void TestMoveRows::editorKeepsItsRowThroughMoves()
{
    // The editor is open on row c; c moves up, then to the bottom, and back by undo: Apply still writes
    // into row c wherever it stands.
    list()->selectRow(3);
    QVERIFY(CommandRunner::run(*m_window, "cmdEditItem"));
    QCOMPARE(press(Qt::Key_Up, Qt::ControlModifier), QStringList{"cmdMoveUp"});
    QCOMPARE(press(Qt::Key_End, Qt::ControlModifier), QStringList{"cmdMoveToBottom"});
    QCOMPARE(order(), QStringLiteral("abdec"));
    QCOMPARE(press(Qt::Key_Z, Qt::ControlModifier), QStringList{"cmdUndo"});
    QCOMPARE(order(), QStringLiteral("acbde"));
    m_editor->findChild<QLineEdit *>(QStringLiteral("txtBind"))->setText(QStringLiteral("+jump"));
    m_editor->findChild<QPushButton *>(QStringLiteral("cmdApply"))->click();
    QCOMPARE(list()->row(2), makeItem("Key binding", "c", "+jump"));
    QCOMPARE(list()->row(3), makeItem("Key binding", "b", "say hi"));
}

QTEST_MAIN(TestMoveRows)
#include "tst_MoveRows.moc"
