#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

#include <filesystem>

// Installs the build into a temporary prefix, as a packager does, and checks that a player gets a runnable
// program with its files beside it, a desktop entry the desktop can show, and help pages whose every link
// and picture is there.
class TestInstallTree : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void programFindsItsFilesBesideItself();
    void commandLineLinkStartsTheProgram();
    void desktopEntryNamesTheProgramAndItsIcons();
    void metainfoDescribesTheDesktopEntry();
    void helpPagesAreWellFormedAndComplete();
    void setsFileListsNamesWithDescriptions();
    void setupFilesHaveAType();
    void helpPagesInGermanToo();
    void manualPageNamesFilesKeysAndOptions();
    void packageChangeLog();

private:
    QString installed(const QString &relativePath) const { return m_prefix.filePath(relativePath); }
    // Runs a checking tool when the machine has it; returns false when it does not.
    bool runTool(const QString &tool, const QStringList &arguments, QString *said = nullptr);

    QTemporaryDir m_prefix;
    QString m_programDir;
};

static const QString AppId = QStringLiteral("org.kelvantrix.kelvantrix");
static const QString SetupType = QStringLiteral("application/x-kelvantrix-setup");

bool TestInstallTree::runTool(const QString &tool, const QStringList &arguments, QString *output)
{
    const QString path = QStandardPaths::findExecutable(tool);
    if (path.isEmpty())
        return false;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(path, arguments);
    if (!process.waitForFinished(60000))
        qFatal("%s did not finish", qPrintable(tool));
    const QByteArray said = process.readAll();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("%s %s failed:\n%s", qPrintable(tool), qPrintable(arguments.join(u' ')), said.constData());
    if (output)
        *output = QString::fromUtf8(said);
    return true;
}

void TestInstallTree::initTestCase()
{
#ifndef Q_OS_UNIX
    QSKIP(
        "checks the install tree of Linux (links, desktop entry, manual page); Windows gets the zip and the "
        "installer");
#endif
    QVERIFY(m_prefix.isValid());
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(KELVANTRIX_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(KELVANTRIX_BINARY_DIR),
                   QStringLiteral("--prefix"), m_prefix.path()});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());
    m_programDir = installed(QStringLiteral("lib/kelvantrix"));
}

void TestInstallTree::programFindsItsFilesBesideItself()
{
    // The program looks only in its own folder, so that is where both must be found, links followed.
    const QFileInfo program(m_programDir + QStringLiteral("/kelvantrix"));
    QVERIFY(program.isFile());
    QVERIFY(program.isExecutable());
    const QFileInfo sets(m_programDir + QStringLiteral("/sets"));
    QVERIFY(sets.exists());
    QVERIFY(QFileInfo(sets.canonicalFilePath()).isFile());
    QVERIFY(QFileInfo(m_programDir + QStringLiteral("/help/index.htm")).isFile());
    // Links inside the tree are relative, so the tree works wherever the prefix is copied to.
    for (const char *link : {"sets", "help"}) {
        const std::filesystem::path path =
            QFile::encodeName(m_programDir + u'/' + QLatin1String(link)).toStdString();
        if (std::filesystem::is_symlink(path))
            QVERIFY2(std::filesystem::read_symlink(path).is_relative(), link);
    }
}

void TestInstallTree::commandLineLinkStartsTheProgram()
{
    const QFileInfo command(installed(QStringLiteral("bin/kelvantrix")));
    QVERIFY(command.exists());
    QCOMPARE(command.canonicalFilePath(),
             QFileInfo(m_programDir + QStringLiteral("/kelvantrix")).canonicalFilePath());

    // Started through the link, the installed program gets through its start and waits for the player.
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(command.filePath(), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    QVERIFY(!program.waitForFinished(1500));
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), 0);
}

void TestInstallTree::desktopEntryNamesTheProgramAndItsIcons()
{
    const QString path = installed(QStringLiteral("share/applications/%1.desktop").arg(AppId));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QHash<QString, QString> entry;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            entry.insert(line.left(equals), line.mid(equals + 1));
    }
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    // The command the entry runs is the one installed in bin, handed the file the player opens with it.
    QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("kelvantrix %f"));
    QVERIFY(QFileInfo::exists(installed(QStringLiteral("bin/kelvantrix"))));
    QVERIFY(entry.value(QStringLiteral("MimeType")).split(u';').contains(SetupType));

    // Its icon in every size a desktop asks for, and the scalable one.
    const QString icon = entry.value(QStringLiteral("Icon"));
    QCOMPARE(icon, AppId);
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString png =
            installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(icon));
        QImage image(png);
        QVERIFY2(!image.isNull(), qPrintable(png));
        QCOMPARE(image.size(), QSize(size, size));
    }
    QVERIFY(
        QFileInfo::exists(installed(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(icon))));

    if (!runTool(QStringLiteral("desktop-file-validate"), {path}))
        qInfo("desktop-file-validate is not installed; the entry was checked by hand only");
}

void TestInstallTree::metainfoDescribesTheDesktopEntry()
{
    const QString path = installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString id;
    QString launchable;
    QString license;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"id")
            id = xml.readElementText();
        else if (xml.name() == u"launchable")
            launchable = xml.readElementText();
        else if (xml.name() == u"project_license")
            license = xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(id, AppId);
    QCOMPARE(launchable, AppId + QStringLiteral(".desktop"));
    QCOMPARE(license, QStringLiteral("MIT"));

    // Software centres show a picture and the release.
    file.seek(0);
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.contains(QStringLiteral("<screenshot type=\"default\">")));
    QVERIFY(text.contains(QStringLiteral("<release version=\"%1\"").arg(QStringLiteral(KELVANTRIX_VERSION))));
    QVERIFY(text.contains(QStringLiteral("<mediatype>%1</mediatype>").arg(SetupType)));

    // Not a word from the validator, not even a pedantic one. (The screenshot's address is checked where
    // there is a network.)
    QString said;
    if (!runTool(QStringLiteral("appstreamcli"),
                 {QStringLiteral("validate"), QStringLiteral("--pedantic"), QStringLiteral("--no-net"), path},
                 &said))
        qInfo("appstreamcli is not installed; the metainfo was checked by hand only");
    else
        QVERIFY2(!QRegularExpression(QStringLiteral("^[PIWE]: "), QRegularExpression::MultilineOption)
                      .match(said)
                      .hasMatch(),
                 qPrintable(said));
}

void TestInstallTree::helpPagesAreWellFormedAndComplete()
{
    const QDir help(installed(QStringLiteral("share/kelvantrix/help")));
    QVERIFY(help.exists(QStringLiteral("index.htm")));

    struct Page
    {
        QSet<QString> ids;
        QStringList links; // href and src values, as written
    };
    QHash<QString, Page> pages;
    QSet<QString> files;
    QDirIterator it(help.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(help.relativeFilePath(path));
        if (!path.endsWith(QStringLiteral(".htm")))
            continue;
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The pages are written so that an XML parser reads them too (every element closed), which lets
        // this test find every link without an HTML parser.
        QByteArray text = file.readAll();
        QVERIFY2(text.startsWith("<!DOCTYPE html>\n"), qPrintable(path));
        text.remove(0, text.indexOf('\n') + 1);
        QXmlStreamReader xml(text);
        Page page;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes attributes = xml.attributes();
            if (attributes.hasAttribute(QLatin1String("id")))
                page.ids.insert(attributes.value(QLatin1String("id")).toString());
            for (const char *name : {"href", "src"}) {
                if (attributes.hasAttribute(QLatin1String(name)))
                    page.links.append(attributes.value(QLatin1String(name)).toString());
            }
            if (xml.name() == u"img")
                QVERIFY2(attributes.hasAttribute(QLatin1String("alt")), qPrintable(path));
        }
        QVERIFY2(
            !xml.hasError(),
            qPrintable(
                QStringLiteral("%1 line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString())));
        pages.insert(help.relativeFilePath(path), page);
    }

    // Every link and picture is there, no page reaches outside the folder, and every page and picture is
    // used: the help works from a disk without a network and carries nothing stale.
    QSet<QString> used{QStringLiteral("index.htm")};
    for (auto page = pages.cbegin(); page != pages.cend(); ++page) {
        for (const QString &link : page->links) {
            const QUrl url(link);
            QVERIFY2(url.scheme().isEmpty() && url.host().isEmpty(), qPrintable(page.key() + u' ' + link));
            const QString target = url.path().isEmpty()
                                       ? page.key()
                                       : QDir::cleanPath(QFileInfo(page.key()).path() + u'/' + url.path());
            QVERIFY2(files.contains(target), qPrintable(page.key() + QStringLiteral(" links to ") + link));
            used.insert(target);
            if (url.hasFragment()) {
                QVERIFY2(pages.contains(target), qPrintable(link));
                QVERIFY2(pages.value(target).ids.contains(url.fragment()),
                         qPrintable(page.key() + QStringLiteral(" links to the missing anchor ") + link));
            }
        }
    }
    QCOMPARE(used, files);
}

void TestInstallTree::setsFileListsNamesWithDescriptions()
{
    QFile file(installed(QStringLiteral("share/kelvantrix/sets")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The English entries are plain ASCII, which reads the same in every code page the program or an
    // editor may use; the German texts after them use the German letters of the files' code page
    // (Windows-1252, as the program reads every file).
    const QByteArray germanLetters("\xe4\xf6\xfc\xc4\xd6\xdc\xdf");
    for (const char byte : bytes) {
        QVERIFY2(byte == '\r' || byte == '\n' || byte == '\t' || (byte >= ' ' && byte <= '~') ||
                     germanLetters.contains(byte),
                 "neither ASCII nor a German letter");
    }
    QVERIFY(bytes.endsWith("\r\n"));

    QStringList names;
    // Each line: the name, its English remark and the games' tag, then a tab and its German remark.
    const QRegularExpression entry(QStringLiteral(
        "^([A-Za-z0-9_+]+) (\\S.*\\S) \\[(Q1|QW|Q2|Q3)( (QW|Q2|Q3))*\\]\\tde: [^\\t\\[\\]]*[^\\s\\[\\]]$"));
    for (const QByteArray &line : bytes.chopped(1).split('\n')) {
        QVERIFY2(line.endsWith('\r'), line.constData());
        const QByteArray english = line.chopped(1).split('\t').at(0);
        for (const char byte : english)
            QVERIFY2(byte >= ' ' && byte <= '~', line.constData());
        const QRegularExpressionMatch match = entry.match(QString::fromLatin1(line.chopped(1)));
        QVERIFY2(match.hasMatch(), line.constData());
        QVERIFY2(!names.contains(match.captured(1)), line.constData());
        names.append(match.captured(1));
    }

    // The Quake II settings come first, in the order the file has always had them.
    QFile expected(QStringLiteral(KELVANTRIX_TEST_DATA "/quake2-setting-names"));
    QVERIFY(expected.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList quake2 = QString::fromLatin1(expected.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(quake2.size(), 82);
    QCOMPARE(names.mid(0, 82), quake2);
    // Then the other games' own settings.
    QVERIFY(names.size() > 82 + 100);
}

void TestInstallTree::setupFilesHaveAType()
{
    const QString path = installed(QStringLiteral("share/mime/packages/kelvantrix.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString type;
    QStringList globs;
    QString icon;
    QString magic;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"mime-type")
            type = xml.attributes().value(QLatin1String("type")).toString();
        else if (xml.name() == u"glob")
            globs.append(xml.attributes().value(QLatin1String("pattern")).toString());
        else if (xml.name() == u"icon")
            icon = xml.attributes().value(QLatin1String("name")).toString();
        else if (xml.name() == u"match")
            magic = xml.attributes().value(QLatin1String("value")).toString();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(type, SetupType);
    QCOMPARE(globs, QStringList{QStringLiteral("*.kx")});
    // What every setup file begins with.
    QCOMPARE(magic, QStringLiteral("//Kelvantrix;"));
    // The file manager draws setups with the program's picture.
    QCOMPARE(icon, QStringLiteral("application-x-kelvantrix-setup"));
    for (const int size : {16, 32, 48, 256}) {
        const QString png =
            installed(QStringLiteral("share/icons/hicolor/%1x%1/mimetypes/%2.png").arg(size).arg(icon));
        QCOMPARE(QImage(png).size(), QSize(size, size));
    }
    QVERIFY(QFileInfo::exists(
        installed(QStringLiteral("share/icons/hicolor/scalable/mimetypes/%1.svg").arg(icon))));

    // The desktop's own tool takes it in, and then knows setups by name.
    const QString database = installed(QStringLiteral("share/mime"));
    if (!runTool(QStringLiteral("update-mime-database"), {database})) {
        qInfo("update-mime-database is not installed; the type was checked by hand only");
        return;
    }
    QFile globsFile(database + QStringLiteral("/globs2"));
    QVERIFY(globsFile.open(QIODevice::ReadOnly));
    QVERIFY(globsFile.readAll().contains(QStringLiteral(":%1:*.kx").arg(SetupType).toUtf8()));
}

void TestInstallTree::helpPagesInGermanToo()
{
    // Every English page has a German one beside it, and the German pages show German pictures of the
    // windows where they have been taken, the English ones otherwise.
    const QDir help(installed(QStringLiteral("share/kelvantrix/help")));
    const QStringList english = help.entryList({QStringLiteral("*.htm")}, QDir::Files);
    QVERIFY(!english.isEmpty());
    const QDir german(help.filePath(QStringLiteral("de")));
    QCOMPARE(german.entryList({QStringLiteral("*.htm")}, QDir::Files), english);
    for (const QString &page : english) {
        QFile file(german.filePath(page));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.contains(QStringLiteral("<html lang=\"de\">")), qPrintable(page));
        // The stylesheet is the one of the English pages.
        QVERIFY2(text.contains(QStringLiteral("href=\"../style.css\"")), qPrintable(page));
    }
    // The program's folder reaches them through its help link.
    QVERIFY(QFileInfo(m_programDir + QStringLiteral("/help/de/index.htm")).isFile());
}

void TestInstallTree::manualPageNamesFilesKeysAndOptions()
{
    const QString path = installed(QStringLiteral("share/man/man1/kelvantrix.1.gz"));
    QVERIFY(QFileInfo(path).isFile());
    QProcess gunzip;
    gunzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), path});
    QVERIFY(gunzip.waitForFinished(20000));
    QCOMPARE(gunzip.exitCode(), 0);
    const QString page = QString::fromUtf8(gunzip.readAllStandardOutput());
    QVERIFY(page.startsWith(QStringLiteral(".TH KELVANTRIX 1 ")));
    for (const char *section : {".SH SYNOPSIS", ".SH OPTIONS", ".SH KEYS", ".SH FILES"})
        QVERIFY2(page.contains(QLatin1String(section)), section);
    // The options, written as man pages write them.
    for (const char *option : {"\\-\\-help", "\\-\\-version"})
        QVERIFY2(page.contains(QLatin1String(option)), option);
    for (const char *key : {"Ctrl+O", "Ctrl+S", "Ctrl+Shift+S", "Ctrl+N", "F1", "F5", "Keypad +"})
        QVERIFY2(page.contains(QLatin1String(key)), key);
    // Every file it names below /usr is one the install put there.
    const QRegularExpression named(QStringLiteral("^\\.I /usr/(\\S+)$"), QRegularExpression::MultilineOption);
    int files = 0;
    for (auto match = named.globalMatch(page); match.hasNext(); ++files) {
        const QString file = match.next().captured(1);
        QVERIFY2(QFileInfo::exists(installed(file)), qPrintable(file));
    }
    QVERIFY(files >= 6);

    if (!runTool(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-l"),
                                         QStringLiteral("-Tutf8"), QStringLiteral("-Z"), path}))
        qInfo("man is not installed; the page was checked by hand only");
}

void TestInstallTree::packageChangeLog()
{
    const QString path = installed(QStringLiteral("share/doc/kelvantrix/changelog.Debian.gz"));
    QProcess gunzip;
    gunzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), path});
    QVERIFY(gunzip.waitForFinished(20000));
    QCOMPARE(gunzip.exitCode(), 0);
    const QString log = QString::fromUtf8(gunzip.readAllStandardOutput());
    // The package's version, as its control file has it.
    QVERIFY2(log.startsWith(QStringLiteral("kelvantrix (%1-1) unstable; urgency=medium\n")
                                .arg(QStringLiteral(KELVANTRIX_VERSION))),
             qPrintable(log));
    QVERIFY(
        QRegularExpression(
            QStringLiteral("\n -- .+  \\w{3}, \\d{1,2} \\w{3} \\d{4} \\d\\d:\\d\\d:\\d\\d [+-]\\d{4}\\n$"))
            .match(log)
            .hasMatch());
}

QTEST_GUILESS_MAIN(TestInstallTree)
#include "tst_InstallTree.moc"
