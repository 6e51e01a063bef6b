#include "app/AppContext.h"
#include "app/ItemType.h"
#include "support/TestContext.h"
#include "support/ui/CommandRunner.h"
#include "support/ui/ModalDriver.h"
#include "ui/ApplicationStartup.h"
#include "ui/ConfigListWidget.h"
#include "ui/FolderListWidget.h"
#include "ui/ItemEditor.h"
#include "ui/MainWindow.h"
#include "ui/SetupHistory.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Undo and redo of every change to the item list and the folder list, by Ctrl+Z, Ctrl+Shift+Z and
// Ctrl+Y coming up in the main window: back to the exact rows, folders and selections, and forward again.
class TestUndo : public QObject
{
    Q_OBJECT

private:
    // What a player sees of the setup.
    struct Seen
    {
        QList<ConfigItem> rows;
        QList<SettingForm> forms;
        int selectedRow = 0;
        QStringList folders;
        int selectedFolder = -1;
        bool modified = false;
        QString setupPath;
        Game game = Game::Quake1;
    };

    IsolatedSettings *m_settings = nullptr;
    QTemporaryDir m_dir;
    ScriptedUserInteraction m_interaction;
    AppContext m_context;
    std::unique_ptr<MainWindow> m_window;
    ItemEditor *m_editor = nullptr;

    ConfigListWidget *list() const { return m_window->itemList(); }
    FolderListWidget *folders() const { return m_window->folderList(); }

    Seen seen() const
    {
        Seen s;
        s.rows = allRows(*list());
        for (const ConfigItem &row : s.rows)
            s.forms.append(row.form);
        s.selectedRow = list()->selectedRow();
        for (int j = 0; j < folders()->count(); ++j)
            s.folders.append(folders()->entry(j));
        s.selectedFolder = folders()->selectedIndex();
        s.modified = m_window->hasUnsavedChanges();
        s.setupPath = m_context.state.setupPath;
        s.game = m_context.state.game;
        return s;
    }
    static void compareSeen(const Seen &actual, const Seen &expected)
    {
        QCOMPARE(actual.rows, expected.rows);
        QCOMPARE(actual.forms, expected.forms);
        QCOMPARE(actual.selectedRow, expected.selectedRow);
        QCOMPARE(actual.folders, expected.folders);
        QCOMPARE(actual.selectedFolder, expected.selectedFolder);
        QCOMPARE(actual.modified, expected.modified);
        QCOMPARE(actual.setupPath, expected.setupPath);
        QCOMPARE(actual.game, expected.game);
    }
    // A key goes down and comes up in the item list, as a player presses it; returns the commands it
    // started.
    QStringList press(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QSignalSpy started(m_window.get(), &MainWindow::commandStarted);
        QTest::keyPress(list(), key, modifiers);
        // Nothing happens while the key is down.
        [&] { QCOMPARE(started.size(), 0); }();
        QTest::keyRelease(list(), key, modifiers);
        return CommandRunner::started(started);
    }
    QLineEdit *editorField(const char *name) const
    {
        return m_editor->findChild<QLineEdit *>(QLatin1String(name));
    }

    // The player's change of each kind, through the real window and dialogs.
    void change(const QString &kind)
    {
        if (kind == u"Add item") {
            QVERIFY(CommandRunner::run(*m_window, "cmdAddItem"));
        } else if (kind == u"Remove item") {
            QVERIFY(CommandRunner::run(*m_window, "cmdRemoveItem"));
        } else if (kind == u"Edit item, Apply" || kind == u"Edit item, OK") {
            QVERIFY(CommandRunner::run(*m_window, "cmdEditItem"));
            QVERIFY(m_editor->isVisible());
            QLineEdit *value = editorField("txtConfig");
            value->setText(QStringLiteral("7.5"));
            m_editor
                ->findChild<QPushButton *>(kind.endsWith(u"OK") ? QStringLiteral("cmdOK")
                                                                : QStringLiteral("cmdApply"))
                ->click();
        } else if (kind == u"Add folder") {
            m_interaction.answerModal(ModalDriver::answer([](QDialog *dialog) {
                dialog->findChild<QComboBox *>(QStringLiteral("cmbFolder"))
                    ->setEditText(QStringLiteral("ctf"));
                ModalDriver::click(dialog, "cmdOK");
            }));
            QVERIFY(CommandRunner::run(*m_window, "cmdAddFolder"));
        } else if (kind == u"Remove folder") {
            QVERIFY(CommandRunner::run(*m_window, "cmdRemoveFolder"));
        } else if (kind == u"Import settings") {
            const QString file = m_dir.filePath(QStringLiteral("import.cfg"));
            writeBytes(file, "bind F1 \"say one\"\r\nseta cg_fov \"110\"\r\n");
            m_interaction.answerFile(file);
            m_interaction.answerModal(ModalDriver::answer([](QDialog *dialog) {
                ModalDriver::click(dialog, "cmdSelectAll");
                ModalDriver::click(dialog, "cmdOK");
            }));
            QVERIFY(CommandRunner::run(*m_window, "cmdImportSettings"));
        } else if (kind == u"Import from the command line") {
            // kelvantrix import.cfg: the import starts as soon as the window is up.
            const QString file = m_dir.filePath(QStringLiteral("given.cfg"));
            writeBytes(file, "bind F2 \"say two\"\r\nseta cg_fov \"90\"\r\n");
            m_interaction.answerModal(ModalDriver::answer([](QDialog *dialog) {
                ModalDriver::click(dialog, "cmdSelectAll");
                ModalDriver::click(dialog, "cmdOK");
            }));
            CommandLine::Result given;
            given.file = file;
            given.fileKind = CommandLine::FileKind::QuakeConfig;
            ApplicationStartup::openGivenFile(*m_window, nullptr, given);
            QTRY_COMPARE(m_interaction.pendingAnswers(), 0);
            QTRY_COMPARE(list()->rowCount(), 5);
        } else if (kind == u"Options: game") {
            m_interaction.answerModal(ModalDriver::answer([](QDialog *dialog) {
                dialog->findChild<QComboBox *>(QStringLiteral("cmbVersion"))->setCurrentIndex(1);
                ModalDriver::click(dialog, "cmdOK");
            }));
            QVERIFY(CommandRunner::run(*m_window, "cmdOptions"));
            QCOMPARE(m_context.state.game, Game::Quake2);
        } else if (kind == u"New setup") {
            m_interaction.answerModal(
                ModalDriver::answer([](QDialog *dialog) { ModalDriver::click(dialog, "cmdOK"); }));
            QVERIFY(CommandRunner::run(*m_window, "cmdNew"));
        } else if (kind == u"Sort list") {
            QHeaderView *header = list()->header();
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
        } else {
            QFAIL(qPrintable(kind));
        }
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
        m_context.state = ProgramState();
        m_context.state.game = Game::Quake3;
        m_context.state.setupPath = m_dir.filePath(QStringLiteral("mine.kx"));
        m_context.state.defaultItemType = ItemType::KeyBinding;
        m_window = std::make_unique<MainWindow>(m_context);
        m_editor = new ItemEditor(list(), m_interaction, m_context.state, m_window.get());
        m_window->setItemEditor(m_editor);
        // Three rows whose first letters are keys of the window, a setting that keeps its line's form,
        // three folders; the second row and the second folder selected.
        ConfigItem setting = makeItem("Quake setting", "sensitivity", "5");
        setting.form = SettingForm::Set;
        list()->insertAtTop({makeItem("Key binding", "MOUSE1", "+attack"), setting,
                             makeItem("Command alias", "-rj", "-jump; -attack")});
        list()->selectRow(2);
        for (const char *folder : {"baseq3", "rogue", "xatrix"})
            folders()->append(QLatin1String(folder));
        folders()->select(1);
        m_window->markSaved();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->updateAvailability();
    }
    void cleanup()
    {
        QCOMPARE(m_interaction.unexpected(), 0);
        QCOMPARE(m_interaction.pendingAnswers(), 0);
        m_window.reset();
    }

    void undoAndRedoEachChange_data();
    void undoAndRedoEachChange();
    void nothingChangedIsNoStep();
    void openForgetsTheHistory();
    void editorKeepsItsRowThroughUndo();
    void rightClickShowsTheSteps();
    void eachSortIsAStep();
    void aHeaderClickSortsOnce_data();
    void aHeaderClickSortsOnce();
    void aChangeOutsideAnyStepIsUndoneWithTheStep();
    void stepsAcrossALongList();
};

void TestUndo::undoAndRedoEachChange_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("redoKey"); // "Ctrl+Shift+Z" or "Ctrl+Y"

    for (const char *kind : {"Add item", "Remove item", "Edit item, Apply", "Edit item, OK", "Add folder",
                             "Remove folder", "Import settings", "Import from the command line",
                             "Options: game", "New setup", "Sort list"}) {
        QTest::addRow("%s, Ctrl+Shift+Z", kind) << QString::fromLatin1(kind) << "Ctrl+Shift+Z";
        QTest::addRow("%s, Ctrl+Y", kind) << QString::fromLatin1(kind) << "Ctrl+Y";
    }
}

void TestUndo::undoAndRedoEachChange()
{
    QFETCH(QString, kind);
    QFETCH(QString, redoKey);
    const QString stepText = kind.startsWith(u"Edit item")    ? QStringLiteral("Edit item")
                             : kind.startsWith(u"Import")     ? QStringLiteral("Import settings")
                             : kind.startsWith(u"Options")    ? QStringLiteral("Change options")
                                                              : kind;

    QVERIFY(!CommandRunner::isAvailable(*m_window, "cmdUndo"));
    const Seen before = seen();
    change(kind);
    const Seen after = seen();
    QVERIFY(after.rows != before.rows || after.folders != before.folders ||
            after.game != before.game);
    QVERIFY(after.modified || kind == u"New setup");
    QVERIFY(CommandRunner::isAvailable(*m_window, "cmdUndo"));
    QCOMPARE(m_window->command("cmdUndo")->text(), QStringLiteral("Undo %1").arg(stepText));

    QCOMPARE(press(Qt::Key_Z, Qt::ControlModifier), QStringList{"cmdUndo"});
    compareSeen(seen(), before);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!CommandRunner::isAvailable(*m_window, "cmdUndo"));
    QCOMPARE(m_window->command("cmdRedo")->text(), QStringLiteral("Redo %1").arg(stepText));

    const QStringList redone = redoKey == u"Ctrl+Y"
                                   ? press(Qt::Key_Y, Qt::ControlModifier)
                                   : press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(redone, QStringList{"cmdRedo"});
    compareSeen(seen(), after);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!CommandRunner::isAvailable(*m_window, "cmdRedo"));

    // And back once more: a step can be taken back and forth as often as the player likes.
    QCOMPARE(press(Qt::Key_Z, Qt::ControlModifier), QStringList{"cmdUndo"});
    compareSeen(seen(), before);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_window->isWindowModified(), before.modified);
}

void TestUndo::nothingChangedIsNoStep()
{
    // Cancel in a dialog, Apply without a change, a key with nothing to undo: no step, nothing undone.
    m_interaction.answerModal(
        ModalDriver::answer([](QDialog *dialog) { ModalDriver::click(dialog, "cmdCancel"); }));
    QVERIFY(CommandRunner::run(*m_window, "cmdAddFolder"));
    QVERIFY(CommandRunner::run(*m_window, "cmdEditItem"));
    m_editor->findChild<QPushButton *>(QStringLiteral("cmdApply"))->click();
    QCOMPARE(m_window->history()->stack()->count(), 0);
    const Seen before = seen();
    QCOMPARE(press(Qt::Key_Z, Qt::ControlModifier), QStringList());
    QCOMPARE(press(Qt::Key_Y, Qt::ControlModifier), QStringList());
    compareSeen(seen(), before);
    if (QTest::currentTestFailed())
        return;
}

void TestUndo::openForgetsTheHistory()
{
    // Undo never reaches into the setup that was open before.
    QVERIFY(CommandRunner::run(*m_window, "cmdRemoveItem"));
    QVERIFY(CommandRunner::isAvailable(*m_window, "cmdUndo"));
    const QString other = m_dir.filePath(QStringLiteral("other.kx"));
    m_interaction.answerFile(other);
    QVERIFY(CommandRunner::run(*m_window, "cmdSaveAsSetup"));
    // Undo after a save is still the same setup: it brings the row back and marks the change.
    QCOMPARE(press(Qt::Key_Z, Qt::ControlModifier), QStringList{"cmdUndo"});
    QCOMPARE(list()->rowCount(), 3);
    QVERIFY(m_window->hasUnsavedChanges());
    QCOMPARE(press(Qt::Key_Y, Qt::ControlModifier), QStringList{"cmdRedo"});
    QVERIFY(!m_window->hasUnsavedChanges());

    QVERIFY(m_window->openSetup(other));
    QCOMPARE(list()->rowCount(), 2);
    QVERIFY(!CommandRunner::isAvailable(*m_window, "cmdUndo"));
    QVERIFY(!CommandRunner::isAvailable(*m_window, "cmdRedo"));
    QCOMPARE(press(Qt::Key_Z, Qt::ControlModifier), QStringList());
    QCOMPARE(list()->rowCount(), 2);
}

void TestUndo::editorKeepsItsRowThroughUndo()
{
    // The editor is open on the last row; a row above it is removed and the removal undone: Apply still
    // writes into the row the editor holds.
    list()->selectRow(3);
    QVERIFY(CommandRunner::run(*m_window, "cmdEditItem"));
    list()->selectRow(1);
    QVERIFY(CommandRunner::run(*m_window, "cmdRemoveItem"));
    QCOMPARE(press(Qt::Key_Z, Qt::ControlModifier), QStringList{"cmdUndo"});
    QCOMPARE(list()->rowCount(), 3);
    editorField("txtCommand")->setText(QStringLiteral("-jump"));
    m_editor->findChild<QPushButton *>(QStringLiteral("cmdApply"))->click();
    QCOMPARE(list()->row(3), makeItem("Command alias", "-rj", "-jump"));
    QCOMPARE(list()->row(1), makeItem("Key binding", "MOUSE1", "+attack"));
    // The edit is a step of its own.
    QCOMPARE(press(Qt::Key_Z, Qt::ControlModifier), QStringList{"cmdUndo"});
    QCOMPARE(list()->row(3), makeItem("Command alias", "-rj", "-jump; -attack"));
}

void TestUndo::rightClickShowsTheSteps()
{
    // What Undo and Redo would do, where a player sees it: a right click on either list.
    QVERIFY(CommandRunner::run(*m_window, "cmdRemoveFolder"));
    QVERIFY(CommandRunner::run(*m_window, "cmdRemoveItem"));
    QCOMPARE(press(Qt::Key_Z, Qt::ControlModifier), QStringList{"cmdUndo"});
    for (QAbstractItemView *view : std::initializer_list<QAbstractItemView *>{list(), folders()}) {
        QStringList shown;
        QTimer::singleShot(0, this, [&shown] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (const QAction *action : menu->actions())
                shown.append(action->text() + u'\t' +
                             action->shortcut().toString(QKeySequence::PortableText));
            menu->close();
        });
        // What the window system makes of a right click.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 8),
                                view->viewport()->mapToGlobal(QPoint(20, 8)));
        QApplication::sendEvent(view->viewport(), &click);
        QStringList expected = {QStringLiteral("Undo Remove folder\tCtrl+Z"),
                                QStringLiteral("Redo Remove item\tCtrl+Shift+Z")};
        // The item list offers the moves of its selected rows first.
        if (view == list())
            expected = QStringList{QStringLiteral("Move up\tCtrl+Up"), QStringLiteral("Move down\tCtrl+Down"),
                                   QStringLiteral("Move to top\tCtrl+Home"),
                                   QStringLiteral("Move to bottom\tCtrl+End"), QStringLiteral("\t"),
                                   QStringLiteral("Scripts at a glance...\tL"), QStringLiteral("\t")} +
                       expected;
        // The folder list offers what the game starts with in the folder clicked.
        else
            expected = QStringList{QStringLiteral("At start-up...\tG"), QStringLiteral("\t")} + expected;
        QTRY_COMPARE(shown, expected);
    }
}

void TestUndo::eachSortIsAStep()
{
    // Sorted by the item, then by the configuration, then by the item once more (the header's second
    // click still sorts ascending): three steps, each undone to the order before it.
    const auto clickHeader = [this](int section) {
        QHeaderView *header = list()->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 10, header->height() / 2));
    };
    const auto items = [this] {
        QStringList names;
        for (const ConfigItem &row : allRows(*list()))
            names.append(row.name);
        return names;
    };
    const QStringList unsorted = items();
    // The list sorts by the user's language, as the platform compares words: Windows passes over a
    // hyphen ("-rj" sorts as "rj"), as its own file lists do.
#ifdef Q_OS_WIN
    const QStringList itemOrder = {"MOUSE1", "-rj", "sensitivity"};
    const QStringList configurationOrder = {"MOUSE1", "sensitivity", "-rj"};
#else
    const QStringList itemOrder = {"-rj", "MOUSE1", "sensitivity"};
    const QStringList configurationOrder = {"MOUSE1", "-rj", "sensitivity"};
#endif
    clickHeader(1);
    const QStringList byItem = items();
    QCOMPARE(byItem, itemOrder);
    clickHeader(2);
    const QStringList byConfiguration = items();
    QCOMPARE(byConfiguration, configurationOrder);
    clickHeader(1);
    QCOMPARE(items(), byItem);
    QCOMPARE(m_window->history()->stack()->count(), 3);

    QCOMPARE(press(Qt::Key_Z, Qt::ControlModifier), QStringList{"cmdUndo"});
    QCOMPARE(items(), byConfiguration);
    QCOMPARE(list()->sortColumn(), 3);
    QCOMPARE(press(Qt::Key_Z, Qt::ControlModifier), QStringList{"cmdUndo"});
    QCOMPARE(items(), byItem);
    QCOMPARE(press(Qt::Key_Z, Qt::ControlModifier), QStringList{"cmdUndo"});
    QCOMPARE(items(), unsorted);
    QVERIFY(!list()->isSorted());
    QVERIFY(!m_window->hasUnsavedChanges());
}

void TestUndo::aHeaderClickSortsOnce_data()
{
    QTest::addColumn<QList<int>>("sections"); // clicked one after the other; the last one is counted

    QTest::newRow("unsorted") << QList<int>{1};
    QTest::newRow("sorted by another column") << QList<int>{0, 1};
    QTest::newRow("sorted by the same column") << QList<int>{1, 1};
    QTest::newRow("sorted by the same column twice") << QList<int>{1, 1, 1};
}

void TestUndo::aHeaderClickSortsOnce()
{
    QFETCH(QList<int>, sections);
    QHeaderView *header = list()->header();
    QSignalSpy sorts(list()->model(), &QAbstractItemModel::layoutChanged);
    for (const int section : sections) {
        sorts.clear();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 10, header->height() / 2));
        QCOMPARE(sorts.size(), 1);
        QCOMPARE(list()->sortColumn(), section + 1);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    }
}

void TestUndo::aChangeOutsideAnyStepIsUndoneWithTheStep()
{
    // A step puts back the setup it knew: rows changed since outside any step go with the undo.
    const Seen before = seen();
    QVERIFY(CommandRunner::run(*m_window, "cmdRemoveItem"));
    const Seen after = seen();
    list()->insertAtTop({makeItem("Comment", "", "slipped in")});
    list()->setRowItem(3, makeItem("Key binding", "x", "kill"));
    QCOMPARE(press(Qt::Key_Z, Qt::ControlModifier), QStringList{"cmdUndo"});
    compareSeen(seen(), before);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(press(Qt::Key_Y, Qt::ControlModifier), QStringList{"cmdRedo"});
    compareSeen(seen(), after);
    if (QTest::currentTestFailed())
        return;

    // And a step recorded after such a change starts from the list as it is then.
    list()->insertAtTop({makeItem("Comment", "", "also slipped in")});
    list()->selectRow(2);
    const Seen changedOutside = seen();
    QVERIFY(CommandRunner::run(*m_window, "cmdRemoveItem"));
    QCOMPARE(list()->rowCount(), 2);
    QCOMPARE(press(Qt::Key_Z, Qt::ControlModifier), QStringList{"cmdUndo"});
    compareSeen(seen(), changedOutside);
}

void TestUndo::stepsAcrossALongList()
{
    // Edits, removals and inserts at the top, the middle and the end of a long list, undone all the way
    // back and done again: each state comes back row for row, with the mark of unsaved changes.
    QList<ConfigItem> rows;
    for (int i = 0; i < 300; ++i)
        rows.append(makeItem("Key binding", qPrintable(QStringLiteral("k%1").arg(i % 40)), "same"));
    list()->removeAll();
    list()->insertAtTop(rows);
    m_window->markSaved();
    m_window->history()->clear();
    QList<Seen> states = {seen()};
    SetupHistory *history = m_window->history();
    const auto step = [&](const std::function<void()> &change) {
        history->record(QStringLiteral("Change"), SetupHistory::Scope::Lists, change);
        m_window->updateTitle();
        states.append(seen());
    };
    step([&] { list()->setRowItem(1, makeItem("Comment", "", "top")); });
    step([&] { list()->setRowItem(150, makeItem("Comment", "", "middle")); });
    step([&] { list()->setRowItem(list()->rowCount(), makeItem("Comment", "", "end")); });
    step([&] { list()->removeRow(100); });
    step([&] {
        list()->insertAt(41, {makeItem("Key binding", "k1", "same"), makeItem("Key binding", "k2", "same")});
    });
    step([&] {
        // A row written with what it held already, beside one that changes.
        list()->setRowItem(10, list()->row(10));
        list()->removeRow(11);
    });
    step([&] { list()->setSortColumn(2); });
    step([&] { list()->setRowItem(5, makeItem("Command alias", "a", "b")); });
    step([&] { list()->removeAll(); });
    QCOMPARE(history->stack()->count(), states.size() - 1);
    for (qsizetype i = states.size() - 2; i >= 0; --i) {
        history->stack()->undo();
        compareSeen(seen(), states.at(i));
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(!m_window->hasUnsavedChanges());
    for (qsizetype i = 1; i < states.size(); ++i) {
        history->stack()->redo();
        compareSeen(seen(), states.at(i));
        if (QTest::currentTestFailed())
            return;
    }
}

QTEST_MAIN(TestUndo)
#include "tst_Undo.moc"
