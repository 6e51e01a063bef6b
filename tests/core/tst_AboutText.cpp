#include "Version.h"
#include "app/AboutText.h"
#include "app/ProgramInfo.h"
#include "commands/HelpPage.h"
#include "support/ScriptedUserInteraction.h"
#include "support/TestContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// What the about and splash windows say, and which page the help command hands to the shell.
class TestAboutText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void versionLabel_data();
    void versionLabel();
    void buildInformation();
    void opensWithTheDistributionTerm();
    void lineEnds();
    void programFileOfTheRunningProgram();
    void helpDocument_data();
    void helpDocument();
    void helpInTheLanguageSpoken_data();
    void helpInTheLanguageSpoken();
};

void TestAboutText::versionLabel_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("label");
    QTest::newRow("0.9.0") << 0 << 9 << 0 << QStringLiteral("Version 0.9.0\u00DF");
    QTest::newRow("two digits") << 1 << 12 << 103 << QStringLiteral("Version 1.12.103\u00DF");
}

void TestAboutText::versionLabel()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(QString, label);
    QCOMPARE(ProgramInfo::versionLabel(major, minor, revision), label);
    // The running program's label is made from its own version record.
    QCOMPARE(ProgramInfo::versionLabel(),
             ProgramInfo::versionLabel(Version::Major, Version::Minor, Version::Revision));
}

void TestAboutText::buildInformation()
{
#ifdef Q_OS_WIN
    const QString text =
        AboutText::build(QStringLiteral("C:\\Program Files\\Kelvantrix"), QStringLiteral("Kelvantrix.EXE"));
#else
    const QString text = AboutText::build(QStringLiteral("/opt/kelvantrix"), QStringLiteral("kelvantrix"));
#endif
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QVERIFY(lines.size() > 11);

    // The rule, the heading and the eight labelled lines close the text, in this order.
    const QStringList last = lines.mid(lines.size() - 10);
    QCOMPARE(last.at(0), QString(65, u'_'));
    QCOMPARE(last.at(1), QStringLiteral("Build information:"));
    QCOMPARE(last.at(2), QStringLiteral("Major version: ") + QString::number(Version::Major));
    QCOMPARE(last.at(3), QStringLiteral("Minor version: ") + QString::number(Version::Minor));
    QCOMPARE(last.at(4), QStringLiteral("Program revision: ") + QString::number(Version::Revision));
    QCOMPARE(last.at(5), QStringLiteral("Comment: ") + QString::fromUtf8(Version::Comment));
    QCOMPARE(last.at(6), QStringLiteral("File describtion: ") + QString::fromUtf8(Version::FileDescription));
    QCOMPARE(last.at(7), QStringLiteral("Product name: ") + QString::fromUtf8(Version::ProductName));
    QCOMPARE(last.at(8), QStringLiteral("Internal name: Kelvantrix"));
#ifdef Q_OS_WIN
    // The folder with its drive letter, and the program by its base name with ".exe".
    QCOMPARE(last.at(9), QStringLiteral("Program file: C:\\Program Files\\Kelvantrix\\Kelvantrix.exe"));
#else
    QCOMPARE(last.at(9), QStringLiteral("Program file: /opt/kelvantrix/kelvantrix"));
#endif
    QCOMPARE(lines.at(lines.size() - 11), QString());
    // Every value the version record holds is filled in.
    for (const char *value :
         {Version::Comment, Version::FileDescription, Version::ProductName, Version::LegalNotice})
        QVERIFY(!QByteArray(value).trimmed().isEmpty());
}

void TestAboutText::opensWithTheDistributionTerm()
{
    const QStringList lines =
        AboutText::build(QStringLiteral("/opt/kelvantrix"), QStringLiteral("kelvantrix"))
            .split(QStringLiteral("\r\n"));
    QVERIFY(lines.first().contains(QStringLiteral("free software")));
    // Paragraphs stand apart: the first line, the maker's four lines, then an empty line each.
    QCOMPARE(lines.at(1), QString());
    for (int i = 2; i < 6; ++i)
        QVERIFY2(!lines.at(i).isEmpty(), qPrintable(QString::number(i)));
    QCOMPARE(lines.at(6), QString());
    // The distribution term is the MIT license, and the text says so; id Software stands apart.
    const QString text = lines.join(u'\n');
    QVERIFY(text.contains(QStringLiteral("MIT license")));
    QVERIFY(text.contains(QStringLiteral("not produced, supported or endorsed by id Software")));
}

void TestAboutText::lineEnds()
{
    // A program at the root of its drive: one separator between folder and file.
#ifdef Q_OS_WIN
    const QString text = AboutText::build(QStringLiteral("D:\\"), QStringLiteral("k.exe"));
    const QString last = QStringLiteral("Program file: D:\\k.exe");
#else
    const QString text = AboutText::build(QStringLiteral("/"), QStringLiteral("k"));
    const QString last = QStringLiteral("Program file: /k");
#endif
    QVERIFY(!text.endsWith(u'\n'));
    QVERIFY(!text.endsWith(u'\r'));
    QVERIFY2(text.endsWith(last), qPrintable(text.section(QStringLiteral("\r\n"), -1)));
    // Every line break is CR LF: no lone CR and no lone LF.
    QCOMPARE(text.count(u'\r'), text.count(u'\n'));
    QCOMPARE(text.count(QStringLiteral("\r\n")), text.count(u'\n'));
}

void TestAboutText::programFileOfTheRunningProgram()
{
    // The program names its own file, as the platform writes its path.
    const QString file = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    const QString last = AboutText::build().section(QStringLiteral("\r\n"), -1);
    QCOMPARE(last, QStringLiteral("Program file: ") + file);
#ifdef Q_OS_WIN
    // A full path from a drive letter to ".exe".
    const QString path = last.mid(QStringLiteral("Program file: ").size());
    QVERIFY2(path.size() > 3 && path.at(0).isLetter() && path.mid(1, 2) == QLatin1String(":\\"),
             qPrintable(path));
    QVERIFY2(path.endsWith(QLatin1String(".exe")), qPrintable(path));
    QVERIFY2(!path.contains(u'/'), qPrintable(path));
#else
    QVERIFY2(last.endsWith(QStringLiteral("/tst_AboutText")), qPrintable(last));
#endif
}

void TestAboutText::helpDocument_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("opened");
    // The program's folder comes as the platform writes paths; the shell is handed a clean path.
#ifdef Q_OS_WIN
    QTest::newRow("installed") << "C:\\Program Files\\Kelvantrix"
                               << "\"C:\\Program Files\\Kelvantrix\\help\\index.htm\""
                               << "C:/Program Files/Kelvantrix/help/index.htm";
    QTest::newRow("root") << "D:\\"
                          << "\"D:\\\\help\\index.htm\""
                          << "D:/help/index.htm";
    QTest::newRow("spaces") << "D:\\my games\\kx"
                            << "\"D:\\my games\\kx\\help\\index.htm\""
                            << "D:/my games/kx/help/index.htm";
#else
    QTest::newRow("installed") << "/opt/kelvantrix"
                               << "\"/opt/kelvantrix/help/index.htm\""
                               << "/opt/kelvantrix/help/index.htm";
    // At the root the separators double up; the shell is handed a clean path all the same.
    QTest::newRow("root") << "/"
                          << "\"//help/index.htm\""
                          << "/help/index.htm";
    QTest::newRow("spaces") << "/home/me/my games/kx"
                            << "\"/home/me/my games/kx/help/index.htm\""
                            << "/home/me/my games/kx/help/index.htm";
#endif
}

void TestAboutText::helpDocument()
{
    QFETCH(QString, programFolder);
    QFETCH(QString, document);
    QFETCH(QString, opened);
    QCOMPARE(HelpPage::document(programFolder), document);

    ScriptedUserInteraction interaction;
    HelpPage::open(interaction, programFolder, nullptr);
    QCOMPARE(interaction.asked().size(), 1);
    QCOMPARE(interaction.asked().at(0).kind, ScriptedUserInteraction::Kind::OpenDocument);
    QCOMPARE(interaction.asked().at(0).text, opened);
}

void TestAboutText::helpInTheLanguageSpoken_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("germanWritten");
    QTest::addColumn<QString>("page");

    QTest::newRow("German") << "de" << true << "/help/de/index.htm";
    QTest::newRow("a country's German") << "de_AT" << true << "/help/de/index.htm";
    QTest::newRow("English") << "" << true << "/help/index.htm";
    QTest::newRow("a language without help pages") << "fr" << true << "/help/index.htm";
    QTest::newRow("German help not there") << "de" << false << "/help/index.htm";
    QTest::newRow("not a language name") << "../de" << true << "/help/index.htm";
}

void TestAboutText::helpInTheLanguageSpoken()
{
    QFETCH(QString, language);
    QFETCH(bool, germanWritten);
    QFETCH(QString, page);

    QTemporaryDir program;
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("help/de")));
    writeBytes(program.filePath(QStringLiteral("help/index.htm")), "<!DOCTYPE html>\n");
    if (germanWritten)
        writeBytes(program.filePath(QStringLiteral("help/de/index.htm")), "<!DOCTYPE html>\n");
    // The program's folder as the program hands it over: as the platform writes paths.
    QCOMPARE(HelpPage::document(QDir::toNativeSeparators(program.path()), language),
             u'"' + QDir::toNativeSeparators(program.path() + page) + u'"');
}

QTEST_GUILESS_MAIN(TestAboutText)
#include "tst_AboutText.moc"
