#include "commands/ExportCommand.h"
#include "commands/ImportCommand.h"
#include "support/ScriptedItemChooser.h"
#include "support/TestContext.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

// Import and Export without a window: in-memory lists, scripted answers for the dialogs and for the
// choice of items, so the commands' own part shows, the limits of the item buffer included.
class TestExchangeCommands : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TestContext> m_test;
    ScriptedItemChooser m_chooser;

    AppContext &context() { return m_test->context; }
    ScriptedUserInteraction &interaction() { return m_test->interaction; }
    MemoryConfigItemList &list() { return m_test->items; }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    static QList<ConfigItem> manyRows(int count)
    {
        QList<ConfigItem> rows;
        rows.reserve(count);
        for (int i = 0; i < count; ++i)
            rows.append(
                {ItemType::KeyBinding, QStringLiteral("k%1").arg(i), QStringLiteral("+attack")});
        return rows;
    }

private Q_SLOTS:
    void init()
    {
        m_test = std::make_unique<TestContext>();
        m_chooser = ScriptedItemChooser();
        context().state.game = Game::Quake2;
        context().state.setupPath = path(QStringLiteral("duel.kx"));
    }
    void cleanup()
    {
        QCOMPARE(interaction().unexpected(), 0);
        QCOMPARE(interaction().pendingAnswers(), 0);
        QCOMPARE(m_chooser.unexpected(), 0);
        QCOMPARE(m_chooser.pendingAnswers(), 0);
        QVERIFY(context().buffer.isClear());
    }

    void importOffersLinesWithItems();
    void importAfterAbortShowsNoChoice();
    void importOfFullFile();
    void exportShiftsChosenItemsUnderHeader();
    void exportOfMoreThanOneFileTakes_data();
    void exportOfMoreThanOneFileTakes();
    void exportOfMostOneFileTakes();
};

void TestExchangeCommands::importOffersLinesWithItems()
{
    const QString file = path(QStringLiteral("holes.cfg"));
    writeBytes(file, "\r\nbind a \"1\"\r\n   \r\n// note\r\n\r\n");
    list().insertAtTop({makeItem("Comment", "", "old")});
    interaction().answerFile(file);
    m_chooser.choose({1});
    ImportCommand::run(context(), m_chooser);
    QCOMPARE(m_chooser.shown().size(), 1);
    QCOMPARE(m_chooser.shown().front(),
             (QList<ConfigItem>{makeItem("Key binding", "a", "1"), makeItem("Comment", "", "note")}));
    QCOMPARE(list().rows(),
             (QList<ConfigItem>{makeItem("Comment", "", "note"), makeItem("Comment", "", "old")}));
}

void TestExchangeCommands::importAfterAbortShowsNoChoice()
{
    interaction().answerFile(path(QStringLiteral("missing.cfg")));
    interaction().answer(MessageAnswer::Abort);
    ImportCommand::run(context(), m_chooser);
    QVERIFY(m_chooser.shown().isEmpty());
    QCOMPARE(list().rowCount(), 0);
}

void TestExchangeCommands::importOfFullFile()
{
    // 32768 lines, as many as a file may have: the choice sees them all, and no position past the
    // buffer's end is touched.
    QByteArray bytes;
    for (int i = 0; i < 32768; ++i)
        bytes += "bind k" + QByteArray::number(i) + " \"+attack\"\r\n";
    const QString file = path(QStringLiteral("full.cfg"));
    writeBytes(file, bytes);
    interaction().answerFile(file);
    m_chooser.chooseAll();
    ImportCommand::run(context(), m_chooser);
    QCOMPARE(m_chooser.shown().front().size(), 32768);
    QCOMPARE(list().rows(), manyRows(32768));
}

void TestExchangeCommands::exportShiftsChosenItemsUnderHeader()
{
    list().insertAtTop({makeItem("Key binding", "a", "1"), makeItem("Key binding", "b", "2"),
                        makeItem("Key binding", "c", "3")});
    const QString file = path(QStringLiteral("chosen.cfg"));
    m_chooser.choose({0, 2});
    interaction().answerFile(file);
    ExportCommand::run(context(), m_chooser);
    QCOMPARE(m_chooser.shown().front(), list().rows());
    const QByteArray bytes = readBytes(file);
    QVERIFY(bytes.startsWith("//Created "));
    QVERIFY(
        bytes.endsWith(" by Kelvantrix - Contact me for anything at \r\nbind a \"1\"\r\nbind c \"3\"\r\n"));
    QCOMPARE(bytes.count("\r\n"), 3);
}

void TestExchangeCommands::exportOfMoreThanOneFileTakes_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("chooserShown");
    // The candidates fit the buffer, but all of them chosen do not fit one file under its header.
    QTest::newRow("32768 rows, all chosen") << 32768 << true;
    // More rows than the buffer holds candidates: refused before anything is shown.
    QTest::newRow("32769 rows") << 32769 << false;
}

void TestExchangeCommands::exportOfMoreThanOneFileTakes()
{
    QFETCH(int, rows);
    QFETCH(bool, chooserShown);
    list().insertAtTop(manyRows(rows));
    if (chooserShown)
        m_chooser.chooseAll();
    interaction().answer(MessageAnswer::Ok);
    ExportCommand::run(context(), m_chooser);
    QCOMPARE(m_chooser.shown().size(), chooserShown ? 1 : 0);
    // No file was asked for, so nothing could be written.
    QCOMPARE(interaction().asked().size(), 1);
    const auto box = interaction().asked().front();
    QCOMPARE(box.title, QStringLiteral("Error saving file"));
    QCOMPARE(box.text, QStringLiteral("The following error occurred while saving:\r\n"
                                      "Error 1003: The setup holds more than 32767 items"));
    QCOMPARE(box.icon, MessageIcon::Error);
    QCOMPARE(box.buttons, MessageButtons::Ok);
    QCOMPARE(list().rowCount(), rows);
}

void TestExchangeCommands::exportOfMostOneFileTakes()
{
    list().insertAtTop(manyRows(32768));
    QList<int> allButFirst;
    for (int i = 1; i < 32768; ++i)
        allButFirst.append(i);
    m_chooser.choose(allButFirst);
    const QString file = path(QStringLiteral("most.cfg"));
    interaction().answerFile(file);
    // More than the game runs from one file, and key names it does not know: written all the same.
    interaction().answerFindings(true);
    ExportCommand::run(context(), m_chooser);
    QCOMPARE(interaction().shownFindings().size(), 1);
    QVERIFY(interaction().shownFindings().front().size() > 32767);
    // The file and the parts it runs in turn hold every chosen item once, in order.
    QByteArray bytes;
    int parts = 0;
    for (QString part = file; QFile::exists(part);
         part = path(QStringLiteral("most-%1.cfg").arg(++parts + 1))) {
        const QByteArray written = readBytes(part);
        QVERIFY(written.size() < 8192);
        bytes += written.mid(written.indexOf("\r\n") + 2);
    }
    QVERIFY(parts > 1);
    QCOMPARE(bytes.count("\r\n") - bytes.count("\r\nexec \"most-"), 32767);
    QVERIFY(bytes.startsWith("bind k1 \"+attack\"\r\n"));
    QVERIFY(bytes.endsWith("\r\nbind k32767 \"+attack\"\r\n"));
}

QTEST_MAIN(TestExchangeCommands)
#include "tst_ExchangeCommands.moc"
