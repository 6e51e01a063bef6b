/*
 * Qt Test cases for the path helpers. They cover adding a trailing separator, finding the last
 * match of a string, deciding whether a path names a file or a folder that holds one, the folder
 * dialog and opening a document. Each slot takes its rows from the matching _data table through
 * QFETCH. The separator rows differ per platform: only Windows counts the backslash as a
 * separator. The dialog and document tests run against a ScriptedUserInteraction, which records
 * every request so the test can check how many were made and what they said.
 */
#include "app/PathHelpers.h"
#include "support/TestContext.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestPathHelpers : public QObject
{
    Q_OBJECT

private:
    // Temporary folder that lives as long as the test object; fileExists rebuilds its small tree
    // inside it for every row.
    QTemporaryDir m_dir;

private Q_SLOTS:
    void withTrailingSeparator_data();
    void withTrailingSeparator();
    void findLast_data();
    void findLast();
    void fileExists_data();
    void fileExists();
    void browseForFolder_data();
    void browseForFolder();
    void openDocument_data();
    void openDocument();
};

void TestPathHelpers::withTrailingSeparator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    // The 1-based position just after the last separator in the unchanged text, or 0 when there is
    // none; for example, "C:\\Games" has its backslash at index 2, so the row expects 3.
    QTest::addColumn<int>("lastSeparator");
#ifdef Q_OS_WIN
    // Players type paths with either separator; one already there is kept as typed.
    QTest::newRow("folder") << "C:\\Games"
                            << "C:\\Games\\" << 3;
    QTest::newRow("already there") << "C:\\Games\\"
                                   << "C:\\Games\\" << 9;
    QTest::newRow("typed with slashes") << "C:/Games/"
                                        << "C:/Games/" << 9;
    // A path typed with slashes still gets a backslash appended, so the result mixes both
    // separators.
    QTest::newRow("slash inside") << "C:/Games"
                                  << "C:/Games\\" << 3;
    // Both separators count on Windows: the last one, a backslash at index 15, gives 16.
    QTest::newRow("both") << "C:\\Games/Quake2\\my.kx"
                          << "C:\\Games/Quake2\\my.kx\\" << 16;
    QTest::newRow("drive root") << "C:\\"
                                << "C:\\" << 3;
    QTest::newRow("empty") << ""
                           << "\\" << 0;
#else
    QTest::newRow("folder") << "/home/me/Games"
                            << "/home/me/Games/" << 9;
    QTest::newRow("already there") << "/home/me/Games/"
                                   << "/home/me/Games/" << 15;
    QTest::newRow("root") << "/"
                          << "/" << 1;
    QTest::newRow("empty") << ""
                           << "/" << 0;
    // A backslash is an ordinary character of a name here.
    QTest::newRow("backslash in a name") << "/home/me/a\\b"
                                         << "/home/me/a\\b/" << 9;
#endif
}

void TestPathHelpers::withTrailingSeparator()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(int, lastSeparator);
    QCOMPARE(PathHelpers::withTrailingSeparator(text), result);
    QVERIFY(PathHelpers::endsWithSeparator(result));
    // Text counts as ending in a separator exactly when the helper returns it unchanged; the empty
    // row turns "" into a lone separator, so "" itself does not end in one.
    QCOMPARE(PathHelpers::endsWithSeparator(text), text == result);
    QCOMPARE(PathHelpers::findLastSeparator(text), lastSeparator);
}

void TestPathHelpers::findLast_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<int>("result");
    QTest::newRow("path") << "/home/Quake2/my.kx"
                          << "/" << 13;
    QTest::newRow("windows path") << "C:\\Games\\Quake2\\my.kx"
                                  << "\\" << 16;
    // Like findLastSeparator, the result is the 1-based start of the last match, and 0 means no
    // match.
    QTest::newRow("no separator") << "my.kx"
                                  << "/" << 0;
    QTest::newRow("empty text") << ""
                                << "/" << 0;
    // Overlapping matches count: the last "aa" starts at index 1, so the result is 2.
    QTest::newRow("overlapping") << "aaa"
                                 << "aa" << 2;
    // A match at index 0 gives 1, which stays distinct from the 0 that means not found.
    QTest::newRow("at the start") << "/x"
                                  << "/" << 1;
}

void TestPathHelpers::findLast()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(int, result);
    QCOMPARE(PathHelpers::findLast(text, find), result);
}

void TestPathHelpers::fileExists_data()
{
    QTest::addColumn<QString>("path"); // relative to a folder made by the test
    QTest::addColumn<bool>("exists");
    QTest::newRow("file") << "folder/setup.kx" << true;
    QTest::newRow("read-only file") << "folder/readonly.cfg" << true;
    QTest::newRow("missing file") << "folder/nothing.kx" << false;
    QTest::newRow("hidden file") << "hidden/.secret" << false;
    // A folder named without a trailing separator is not reported as existing.
    QTest::newRow("folder without separator") << "folder" << false;
    QTest::newRow("folder with a file") << "folder/" << true;
    // With a separator, a folder counts only if it holds a file that is not hidden; a hidden file
    // or a subfolder alone is not enough.
    QTest::newRow("folder with only a hidden file") << "hidden/" << false;
    QTest::newRow("folder with only a folder") << "nested/" << false;
    QTest::newRow("missing folder") << "nowhere/" << false;
    QTest::newRow("empty") << "" << false;
}

void TestPathHelpers::fileExists()
{
    QFETCH(QString, path);
    QFETCH(bool, exists);

    const QDir root(m_dir.path());
    // mkpath succeeds when the folder already exists, so repeating this setup for every row is
    // harmless.
    root.mkpath(QStringLiteral("folder"));
    root.mkpath(QStringLiteral("hidden"));
    root.mkpath(QStringLiteral("nested/inner"));
    writeBytes(root.filePath(QStringLiteral("folder/setup.kx")), "x");
    writeBytes(root.filePath(QStringLiteral("folder/readonly.cfg")), "x");
    // The read-only row checks that existence does not depend on being able to write the file.
    QFile::setPermissions(root.filePath(QStringLiteral("folder/readonly.cfg")), QFile::ReadOwner);
    writeBytes(root.filePath(QStringLiteral("hidden/.secret")), "x");

    // An empty path is passed as it is; any other path is joined to the temporary root, and a row
    // ending in "/" gets it appended again so the helper receives the form with the separator.
    QCOMPARE(PathHelpers::fileExists(path.isEmpty() ? path
                                                    : root.filePath(path) + (path.endsWith(u'/') ? "/" : "")),
             exists);
}

void TestPathHelpers::browseForFolder_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("result");
    // An empty answer means the dialog was cancelled, and the helper then returns an empty string.
    QTest::newRow("cancelled") << ""
                               << "";
#ifdef Q_OS_WIN
    // The dialog answers with slashes; the program shows the folder as Windows writes it.
    QTest::newRow("folder") << "C:/Games/Quake"
                            << "C:\\Games\\Quake\\";
    QTest::newRow("root") << "C:/"
                          << "C:\\";
#else
    QTest::newRow("folder") << "/home/me/Games"
                            << "/home/me/Games/";
    QTest::newRow("root") << "/"
                          << "/";
#endif
}

void TestPathHelpers::browseForFolder()
{
    QFETCH(QString, chosen);
    QFETCH(QString, result);
    ScriptedUserInteraction interaction;
    interaction.answerFolder(chosen);
    // The chosen folder comes back with native separators and one trailing separator; a root
    // already ends in one and gains nothing.
    QCOMPARE(PathHelpers::browseForFolder(interaction, nullptr), result);
    QCOMPARE(interaction.asked().size(), 1);
    // Exactly one folder dialog must be shown, with this title.
    QCOMPARE(interaction.asked()[0].title, QStringLiteral("Choose a directory from the list"));
}

void TestPathHelpers::openDocument_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("opened");
    QTest::newRow("quoted full path") << "\"/opt/kelvantrix/help/index.htm\""
                                      << ""
                                      << "/opt/kelvantrix/help/index.htm";
    QTest::newRow("plain path") << "/opt/a b/index.htm"
                                << ""
                                << "/opt/a b/index.htm";
    QTest::newRow("relative to folder") << "help/index.htm"
                                        << "/opt/kx"
                                        << "/opt/kx/help/index.htm";
    // Characters that shells treat specially must reach the opened name unchanged.
    QTest::newRow("shell characters stay a name") << "/tmp/a;rm -rf x&.htm"
                                                  << ""
                                                  << "/tmp/a;rm -rf x&.htm";
}

void TestPathHelpers::openDocument()
{
    QFETCH(QString, document);
    QFETCH(QString, folder);
    QFETCH(QString, opened);
    ScriptedUserInteraction interaction;
    // The single recorded request carries the path that was opened: surrounding quotes removed,
    // and a relative document joined to the given folder.
    QVERIFY(PathHelpers::openDocument(interaction, document, nullptr, folder));
    QCOMPARE(interaction.asked().size(), 1);
    QCOMPARE(interaction.asked()[0].text, opened);
}

QTEST_GUILESS_MAIN(TestPathHelpers)
#include "tst_PathHelpers.moc"
