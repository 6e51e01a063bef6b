/*
 * Drives the scripts dialog through DialogCommands::scripts on a TestContext whose item list is
 * filled first. A scripted interaction answers the modal dialog with a callback that runs while
 * the dialog is up, reading or driving its tree. The test then compares what the callback
 * captured, or checks which row the item list has selected once the dialog is gone. The data rows
 * pick the game by stored number, so the same ten items give a different listing per game.
 */
#include "app/Game.h"
#include "app/ItemType.h"
#include "support/ScriptedUserInteraction.h"
#include "support/TestContext.h"
#include "ui/DialogCommands.h"
#include "ui/ScriptsDialog.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

// "Scripts at a glance": each alias with what it runs and what runs it, and Show in list choosing its row.
class TestScriptsWindow : public QObject
{
    Q_OBJECT

private:
    // Flattens each top-level row into "c0 | c1 | c2 | c3" so a whole listing compares in one
    // QCOMPARE; only the first four columns are read and child items are ignored.
    static QStringList rowsOf(const QTreeWidget *list)
    {
        QStringList rows;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = list->topLevelItem(i);
            rows.append(QStringList{row->text(0), row->text(1), row->text(2), row->text(3)}.join(QStringLiteral(" | ")));
        }
        return rows;
    }

private Q_SLOTS:
    void scriptsListed_data();
    void scriptsListed();
    void showInListSelectsTheRow();
};

void TestScriptsWindow::scriptsListed_data()
{
    // Passed through gameFromStoredNumber, so 1 and 2 here are stored numbers, labelled Quake 2
    // and Quake 3 by the row names.
    QTest::addColumn<int>("gameNumber");
    QTest::addColumn<QStringList>("rows");

    // The first column is the item's row in the list. Nested aliases are expanded, so zoomout's
    // "fov 90; zoom" shows as "fov 90; fov 40". The minus half of +rj is run by MOUSE2
    // "(release)".
    QTest::newRow("Quake 2") << 1
                             << QStringList{"2 | zoom | Runs: fov 40 | Z, alias zoomout",
                                            "3 | zoomin | Runs: fov 40 | alias zoom",
                                            "4 | zoomout | Runs: fov 90; fov 40 | alias zoomin",
                                            "5 | +rj | Runs: +moveup; +attack | MOUSE2",
                                            "6 | -rj | Runs: -moveup; -attack | MOUSE2 (release)"};
    // Same items, but only the two settings run through vstr are listed; nn2's "vstr nn1" expands
    // to nn1's "set name One".
    QTest::newRow("Quake 3") << 2
                             << QStringList{"7 | vstr nn1 | Runs: set name One | vstr nn2",
                                            "8 | vstr nn2 | Runs: set name Two; set name One | N"};
}

void TestScriptsWindow::scriptsListed()
{
    QFETCH(int, gameNumber);
    QFETCH(QStringList, rows);
    TestContext t;
    t.context.state.game = gameFromStoredNumber(gameNumber);
    t.items.insertAtTop({{ItemType::KeyBinding, "z", "zoom"},
                         {ItemType::CommandAlias, "zoom", "zoomin"},
                         {ItemType::CommandAlias, "zoomin", "fov 40; alias zoom zoomout"},
                         {ItemType::CommandAlias, "zoomout", "fov 90; zoom"},
                         {ItemType::CommandAlias, "+rj", "+moveup; +attack"},
                         {ItemType::CommandAlias, "-rj", "-moveup; -attack"},
                         {ItemType::QuakeSetting, "nn1", "set name One"},
                         {ItemType::QuakeSetting, "nn2", "set name Two; vstr nn1"},
                         {ItemType::KeyBinding, "MOUSE2", "+rj"},
                         {ItemType::KeyBinding, "n", "vstr nn2"}});
    QStringList shown;
    // Captures the rows while the dialog is open, then rejects it, so nothing is chosen from the
    // list.
    t.interaction.answerModal([&shown](QDialog *dialog) {
        auto *scripts = qobject_cast<ScriptsDialog *>(dialog);
        if (scripts)
            shown = rowsOf(scripts->list());
        return int(QDialog::Rejected);
    });
    DialogCommands::scripts(t.context, nullptr);
    QCOMPARE(shown, rows);
    // A rejected dialog selects no row, which leaves 0.
    QCOMPARE(t.items.selectedRow(), 0);
}

void TestScriptsWindow::showInListSelectsTheRow()
{
    TestContext t;
    t.context.state.game = Game::Quake1;
    t.items.insertAtTop({{ItemType::Comment, "my scripts", ""},
                         {ItemType::KeyBinding, "MOUSE2", "+rj"},
                         {ItemType::CommandAlias, "+rj", "+jump; +attack"},
                         {ItemType::CommandAlias, "-rj", "-jump; -attack"}});
    t.interaction.answerModal([](QDialog *dialog) {
        auto *scripts = qobject_cast<ScriptsDialog *>(dialog);
        if (!scripts)
            return int(QDialog::Rejected);
        // The second entry, -rj on row 4, by the keyboard as a player would.
        QTreeWidget *list = scripts->list();
        // Focus and the first entry are set first, so Key_Down moves from the first entry to the
        // second, as a keyboard would.
        list->setFocus();
        list->setCurrentItem(list->topLevelItem(0));
        QTest::keyClick(list, Qt::Key_Down);
        QTest::mouseClick(scripts->findChild<QPushButton *>(QStringLiteral("cmdShowRow")), Qt::LeftButton);
        // Returns the dialog's own result after the button click, rather than a fixed code.
        return scripts->result();
    });
    DialogCommands::scripts(t.context, nullptr);
    // Row 4 is -rj, after the comment, the MOUSE2 binding and +rj.
    QCOMPARE(t.items.selectedRow(), 4);
}

QTEST_MAIN(TestScriptsWindow)
#include "tst_ScriptsWindow.moc"
