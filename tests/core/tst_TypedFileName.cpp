/*
 * Checks the two ways TypedFileName finishes a typed path. withExtension is a plain string
 * function, tried over a table of typed names. complete also asks the user through a
 * UserInteraction when the finished name is already taken. The second test makes an empty file in
 * a temporary folder, queues a scripted Yes or No, then checks the returned path and the question
 * ScriptedUserInteraction recorded. Its first call uses a free name and must record no question.
 */
#include "commands/TypedFileName.h"
#include "support/ScriptedUserInteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A name typed into a save dialog gets the extension the file needs, where it has none.
Q_DECLARE_METATYPE(MessageAnswer)

class TestTypedFileName : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withExtension_data();
    void withExtension();
    void completedNameOfAnExistingFileAsks_data();
    void completedNameOfAnExistingFileAsks();
};

void TestTypedFileName::withExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("completed");
    QTest::newRow("setup without extension") << "/home/p/mysetup"
                                             << "kx"
                                             << "/home/p/mysetup.kx";
    QTest::newRow("export without extension") << "/home/p/q2/mine"
                                              << "cfg"
                                              << "/home/p/q2/mine.cfg";
    QTest::newRow("with its extension") << "/home/p/mysetup.kx"
                                        << "kx"
                                        << "/home/p/mysetup.kx";
    // An extension other than the one asked for is kept as typed, neither replaced nor followed by
    // a second one.
    QTest::newRow("with another extension") << "/home/p/mine.txt"
                                            << "cfg"
                                            << "/home/p/mine.txt";
    // Only the last part of the path counts: the dot in the folder name is no extension, so cfg is
    // still added.
    QTest::newRow("a dot in the folder only") << "/home/p.q/mine"
                                              << "cfg"
                                              << "/home/p.q/mine.cfg";
    // A path ending in a slash names no file, and is expected back with nothing added.
    QTest::newRow("folder only") << "/home/p/"
                                 << "cfg"
                                 << "/home/p/";
}

void TestTypedFileName::withExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, extension);
    QFETCH(QString, completed);
    QCOMPARE(TypedFileName::withExtension(typed, extension), completed);
}

void TestTypedFileName::completedNameOfAnExistingFileAsks_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("yes") << MessageAnswer::Yes << true;
    QTest::newRow("no") << MessageAnswer::No << false;
}

void TestTypedFileName::completedNameOfAnExistingFileAsks()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, replaced);
    QTemporaryDir dir;
    // Its contents do not matter; it only has to exist under the name complete will make of mine.
    QFile existing(dir.filePath(QStringLiteral("mine.cfg")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    ScriptedUserInteraction interaction;
    // A new name asks nothing.
    QCOMPARE(TypedFileName::complete(dir.filePath(QStringLiteral("other")), QStringLiteral("cfg"),
                                     interaction, QStringLiteral("Export")),
             std::optional(dir.filePath(QStringLiteral("other.cfg"))));
    QCOMPARE(interaction.asked().size(), 0);

    // Queued only after the free name was tried, so that call could not have used it; had it
    // asked, asked() would not be empty.
    interaction.answer(answer);
    const std::optional<QString> path = TypedFileName::complete(
        dir.filePath(QStringLiteral("mine")), QStringLiteral("cfg"), interaction, QStringLiteral("Export"));
    // Yes gives the existing file's path back; No gives an empty optional.
    QCOMPARE(path.has_value(), replaced);
    if (replaced)
        QCOMPARE(*path, existing.fileName());
    QCOMPARE(interaction.asked().size(), 1);
    const ScriptedUserInteraction::Asked asked = interaction.asked().front();
    QCOMPARE(asked.title, QStringLiteral("Export"));
    QCOMPARE(asked.buttons, MessageButtons::YesNo);
    QCOMPARE(asked.icon, MessageIcon::Question);
    // The message names the file as the platform writes paths.
    QVERIFY2(asked.text.startsWith(QDir::toNativeSeparators(existing.fileName()) +
                                   QStringLiteral(" already exists.")),
             qPrintable(asked.text));
}

QTEST_GUILESS_MAIN(TestTypedFileName)
#include "tst_TypedFileName.moc"
