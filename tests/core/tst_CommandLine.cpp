/*
 * Table-driven tests of CommandLine: parse() gets each argument list behind a program path and is
 * checked for its action, file, file kind and message, while parseEarly() must settle only help
 * and version and leave the rest to the full read. A last test checks that the help text names
 * every option and the file argument.
 */
#include "app/CommandLine.h"
#include "app/ProgramInfo.h"

#include <QTest>

// QFETCH and addColumn need these enums registered as metatypes.
Q_DECLARE_METATYPE(CommandLine::Action)
Q_DECLARE_METATYPE(CommandLine::FileKind)

// What the program makes of the arguments it is started with.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void earlyReadAnswersOnlyHelpAndVersion_data();
    void earlyReadAnswersOnlyHelpAndVersion();
    void helpNamesTheOptionsAndTheFile();
};

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("file");
    QTest::addColumn<CommandLine::FileKind>("kind");
    QTest::addColumn<QString>("says");

    using A = CommandLine::Action;
    using K = CommandLine::FileKind;
    QTest::newRow("nothing: starts as always")
        << QStringList{} << A::Start << QString() << K::None << QString();
    QTest::newRow("a setup is opened")
        << QStringList{"mysetup.kx"} << A::Start << "mysetup.kx" << K::Setup << QString();
    QTest::newRow("a path with spaces, as the desktop passes it")
        << QStringList{"/home/player/My setups/duel.kx"} << A::Start << "/home/player/My setups/duel.kx"
        << K::Setup << QString();
    QTest::newRow("a config is imported")
        << QStringList{"q3config.cfg"} << A::Start << "q3config.cfg" << K::QuakeConfig << QString();
    QTest::newRow("the suffix in capitals")
        << QStringList{"AUTOEXEC.CFG"} << A::Start << "AUTOEXEC.CFG" << K::QuakeConfig << QString();
    // Open decides what the file is, with its own boxes, just as when it is chosen in its dialog.
    QTest::newRow("anything else is opened as a setup")
        << QStringList{"notes.txt"} << A::Start << "notes.txt" << K::Setup << QString();
    // After "--" an argument counts as a file even when it starts with dashes.
    QTest::newRow("a file named like an option, after --")
        << QStringList{"--", "--odd.kx"} << A::Start << "--odd.kx" << K::Setup << QString();
    QTest::newRow("--version") << QStringList{"--version"} << A::Print << QString() << K::None
                               << QStringLiteral("Kelvantrix %1\n").arg(ProgramInfo::versionNumber());
    QTest::newRow("-v") << QStringList{"-v"} << A::Print << QString() << K::None
                        << QStringLiteral("Kelvantrix %1\n").arg(ProgramInfo::versionNumber());
    // The file column stays empty: once help is asked for, the file given is not reported.
    QTest::newRow("--help wins over a file")
        << QStringList{"setup.kx", "--help"} << A::Print << QString() << K::None << QStringLiteral("Usage:");
    QTest::newRow("an unknown option")
        << QStringList{"--frobnicate"} << A::Fail << QString() << K::None << QStringLiteral("frobnicate");
    QTest::newRow("two files") << QStringList{"a.kx", "b.kx"} << A::Fail << QString() << K::None
                               << QStringLiteral("one file at most");
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, file);
    QFETCH(CommandLine::FileKind, kind);
    QFETCH(QString, says);

    // parse() takes the whole argument list with the program path first, so each row gets one in
    // front.
    arguments.prepend(QStringLiteral("/usr/bin/kelvantrix"));
    const CommandLine::Result result = CommandLine::parse(arguments);
    QCOMPARE(result.action, action);
    QCOMPARE(result.file, file);
    QCOMPARE(result.fileKind, kind);
    // An empty "says" means the result must carry no text; otherwise the text need only contain
    // it, so the wording around it can change.
    if (says.isEmpty())
        QCOMPARE(result.text, QString());
    else
        QVERIFY2(result.text.contains(says), qPrintable(result.text));
    // Each failure also has to point the user at the help option.
    if (action == CommandLine::Action::Fail)
        QVERIFY2(result.text.contains(QStringLiteral("kelvantrix --help")), qPrintable(result.text));
}

void TestCommandLine::earlyReadAnswersOnlyHelpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");

    using A = CommandLine::Action;
    // Before Qt has taken its own options out, they must not count as unknown.
    QTest::newRow("Qt's own option") << QStringList{"-platform", "offscreen", "setup.kx"} << A::Start;
    // Qt's option and its value are passed over, so --version after them still prints.
    QTest::newRow("Qt's option, then --version") << QStringList{"-style", "fusion", "--version"} << A::Print;
    QTest::newRow("--help") << QStringList{"--help"} << A::Print;
    // The early read reports Start for lists the full read rejects, so those errors only come
    // after Qt has taken its options out.
    QTest::newRow("an unknown option waits for the full read") << QStringList{"--frobnicate"} << A::Start;
    QTest::newRow("two files wait for the full read") << QStringList{"a.kx", "b.kx"} << A::Start;
}

void TestCommandLine::earlyReadAnswersOnlyHelpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    // Unlike in parse(), these rows get a bare program name as their first element.
    arguments.prepend(QStringLiteral("kelvantrix"));
    QCOMPARE(CommandLine::parseEarly(arguments).action, action);
}

void TestCommandLine::helpNamesTheOptionsAndTheFile()
{
    // -h is the short form of --help; the loop looks for the long options, the file placeholder
    // and both suffixes.
    const QString help = CommandLine::parse({QStringLiteral("kelvantrix"), QStringLiteral("-h")}).text;
    for (const char *expected : {"--help", "--version", "[file]", ".kx", ".cfg"})
        QVERIFY2(help.contains(QLatin1String(expected)), expected);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
