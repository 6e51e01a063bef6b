#include "commands/SetupFile.h"
#include "commands/UpdateCommand.h"
#include "formats/ConfigFileReader.h"
#include "formats/ConfigFileWriter.h"
#include "games/GameConsole.h"
#include "support/PlayerProcess.h"
#include "support/TestContext.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <optional>
#include <QTest>

#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

// What a player is told when a file cannot be read or written, and what becomes of a file that is
// written over in place when the write fails. Refused permissions are seen only by a user who is not
// root, so each case runs in a child that has given root's rights up.
Q_DECLARE_METATYPE(MessageAnswer)

class TestFileFailures : public QObject
{
    Q_OBJECT

public:
    // How the files and folders of a case stand.
    enum class Situation {
        MissingFile,      // no such file in a folder that is there
        MissingFolder,    // the file's folder is not there
        ClosedFolder,     // the file is there, in a folder the player may not enter
        UnreadableFile,   // the file is there and may be written, not read
        FolderNotFile,    // the path names a folder
        ReadOnlyFile,     // the file may be read, not written, in a folder that takes new files
        ReadOnlyFolder,   // the folder takes no new file, and the file is not there
        ReadOnlyBoth,     // the file may not be written, nor the folder take a new one
        FullDisk,         // the folder is on a disk with no room left
        FullDiskWithFile, // the same, with a file to replace
        FullDiskReadOnly, // the file may be written, on a full disk, in a folder that takes no new file
        FileSizeLimit,    // the file may be written, in a folder that takes no new file, but not grow far
    };
    Q_ENUM(Situation)

private:
    QTemporaryDir m_dir;
    int m_case = 0;

    // A folder of its own for each case, below the test's folder.
    QString newCaseFolder()
    {
        const QString folder = m_dir.filePath(QStringLiteral("case%1").arg(++m_case));
        QDir().mkpath(folder);
        openToPlayers(m_dir.path());
        openToPlayers(folder);
        return folder;
    }

    // Sets the files of a situation up below folder, for the file named file. Returns the path the
    // case works on.
    static QString arrange(Situation situation, const QString &folder, const QByteArray &old);
    // The part of a situation only the child can set up (its mounts and limits): an empty text, or why
    // the case cannot run here.
    static QString arrangeInChild(Situation situation, const QString &folder, const QByteArray &old);
    // What the player's child saw, or a skip or failure of the case.
    static QStringList seenByPlayer(const PlayerRun &run);

    static QString readBox(const QString &path, const QString &failure)
    {
        return QStringLiteral("The following error occured while parsing the data from file %1:\r\n\r\n"
                              "Kelvantrix caused error number %2")
            .arg(path, failure);
    }
    static QString writeBox(const QString &path, const QString &failure)
    {
        return QStringLiteral("The following error occured while writing the data to file %1:\r\n\r\n"
                              "Kelvantrix caused error number %2")
            .arg(path, failure);
    }
    static QString inPlaceQuestion(const QString &path)
    {
        return QStringLiteral(
                   "The folder does not allow a safe save of %1. Write over the file itself? If the "
                   "write fails, the file can be lost.")
            .arg(path);
    }

private Q_SLOTS:
    void readFailures_data();
    void readFailures();
    void writeFailures_data();
    void writeFailures();
    void failedInPlaceWrite_data();
    void failedInPlaceWrite();
    void copyOfHandWrittenFileInPlace_data();
    void copyOfHandWrittenFileInPlace();
    void killedDuringSave();
    void firstSaveOfInstalledProgram();
    void chainOnFillingDisk_data();
    void chainOnFillingDisk();
    void chainInFolderTakingNoNewFile();
};

namespace {

const QString FileName = QStringLiteral("autoexec.cfg");

void setMode(const QString &path, mode_t mode)
{
    QVERIFY2(::chmod(QFile::encodeName(path).constData(), mode) == 0, qPrintable(path));
}

void writeWithMode(const QString &path, const QByteArray &bytes, mode_t mode)
{
    writeBytes(path, bytes);
    setMode(path, mode);
}

// Mounts a small file system of the child's own on folder and fills it, the old file in it first.
QString mountFullDisk(const QString &folder, const QByteArray &old, bool withOldFile)
{
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k,mode=0777") != 0)
        return QStringLiteral(
            "No small disk to fill: mounting one needs root's rights in a mount namespace.");
    if (withOldFile)
        writeWithMode(folder + u'/' + FileName, old, 0666);
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QStringLiteral("could not fill the small disk");
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    filler.close();
    return QString();
}

// The rows of a setup that makes a file of some 25 KB.
QList<ConfigItem> manyRows()
{
    QList<ConfigItem> rows;
    for (int i = 0; i < 1000; ++i)
        rows.append({ItemType::KeyBinding, QStringLiteral("F%1").arg(i),
                     QStringLiteral("say row %1").arg(i)});
    return rows;
}

// Rows for a Quake 2 autoexec.cfg of about count × 30 bytes, tag telling one setup from another.
QList<ConfigItem> taggedRows(int count, const QString &tag)
{
    QList<ConfigItem> rows;
    for (int i = 0; i < count; ++i)
        rows.append({ItemType::QuakeSetting, QStringLiteral("my_var_%1").arg(i),
                     QStringLiteral("%1 row %2").arg(tag).arg(i)});
    return rows;
}

// What Quake 2 runs when it execs autoexec.cfg in folder, without the execs that chain its parts.
QList<QStringList> ranFrom(const QString &folder)
{
    const auto source = [&](const QString &name) -> std::optional<QString> {
        QFile file(folder + u'/' + name);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return QString::fromLatin1(file.readAll());
    };
    QList<QStringList> ran = GameConsole::execute(FileName, source, Game::Quake2, QString());
    ran.removeIf([](const QStringList &words) {
        return words.size() == 2 && words.front() == QLatin1String("exec") &&
               words.back().startsWith(QLatin1String("autoexec"));
    });
    return ran;
}

// Every file of the folder but the filler, with its bytes.
QString folderContents(const QString &folder)
{
    QStringList files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (name != QLatin1String("filler"))
            files << name + u'=' + QString::fromLatin1(readBytes(folder + u'/' + name).toHex());
    }
    return files.join(u';');
}

// Runs the update of one folder with rows, answering the question, the check and the boxes in turn.
// findingsAnswer: the answer to the check's window, when one is to be shown.
QStringList updateFolder(const QString &folder, const QList<ConfigItem> &rows, const QList<MessageAnswer> &answers,
                         std::optional<bool> findingsAnswer)
{
    TestContext t;
    t.context.state.game = Game::Quake2;
    t.configFolders.append(folder);
    t.items.insertAtTop(rows);
    t.interaction.answer(MessageAnswer::Yes);
    if (findingsAnswer)
        t.interaction.answerFindings(*findingsAnswer);
    for (const MessageAnswer answer : answers)
        t.interaction.answer(answer);
    UpdateCommand::run(t.context);
    QStringList boxes;
    for (const auto &box : t.interaction.messages())
        boxes << box.text;
    for (const auto &findings : t.interaction.shownFindings()) {
        for (const CheckFinding &finding : findings)
            boxes << finding.effect;
    }
    boxes << QString::number(t.interaction.unexpected());
    return boxes;
}

} // namespace

QString TestFileFailures::arrange(Situation situation, const QString &folder, const QByteArray &old)
{
    const QString file = folder + u'/' + FileName;
    switch (situation) {
    case Situation::MissingFile:
        return file;
    case Situation::MissingFolder:
        return folder + QStringLiteral("/no such folder/") + FileName;
    case Situation::ClosedFolder: {
        const QString closed = folder + QStringLiteral("/closed");
        QDir().mkpath(closed);
        writeWithMode(closed + u'/' + FileName, old, 0666);
        setMode(closed, 0);
        return closed + u'/' + FileName;
    }
    case Situation::UnreadableFile:
        writeWithMode(file, old, 0222);
        return file;
    case Situation::FolderNotFile:
        QDir().mkpath(file);
        return file;
    case Situation::ReadOnlyFile:
        writeWithMode(file, old, 0444);
        return file;
    case Situation::ReadOnlyFolder:
        setMode(folder, 0555);
        return file;
    case Situation::ReadOnlyBoth:
        writeWithMode(file, old, 0444);
        setMode(folder, 0555);
        return file;
    case Situation::FullDisk:
    case Situation::FullDiskWithFile:
    case Situation::FullDiskReadOnly:
        // The disk is the child's own.
        return file;
    case Situation::FileSizeLimit:
        writeWithMode(file, old, 0666);
        setMode(folder, 0555);
        return file;
    }
    return file;
}

QString TestFileFailures::arrangeInChild(Situation situation, const QString &folder, const QByteArray &old)
{
    switch (situation) {
    case Situation::FullDisk:
        return mountFullDisk(folder, old, false);
    case Situation::FullDiskWithFile:
        return mountFullDisk(folder, old, true);
    case Situation::FullDiskReadOnly: {
        const QString notHere = mountFullDisk(folder, old, true);
        if (notHere.isEmpty())
            setMode(folder, 0555);
        return notHere;
    }
    case Situation::FileSizeLimit: {
        // The file may not grow past 8 KB; going past fails the write instead of ending the child.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{8192, 8192};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return QStringLiteral("could not limit the size of files");
        return QString();
    }
    default:
        return QString();
    }
}

QStringList TestFileFailures::seenByPlayer(const PlayerRun &run)
{
    if (run.result == PlayerRun::Result::Skipped)
        return {QStringLiteral("skipped: ") + run.reason};
    if (run.result == PlayerRun::Result::Failed)
        return {QStringLiteral("failed: ") + run.reason};
    return run.seen;
}

#define SKIP_IF_SKIPPED(seen)                                                                                \
    if (seen.size() == 1 && seen.front().startsWith(QStringLiteral("skipped: ")))                            \
        QSKIP(qPrintable(seen.front().mid(9)));

void TestFileFailures::readFailures_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<QString>("failure");

    QTest::newRow("no such file") << Situation::MissingFile << "53: File not found";
    QTest::newRow("no such folder") << Situation::MissingFolder << "76: Path not found";
    QTest::newRow("folder closed to the player") << Situation::ClosedFolder << "70: Permission denied";
    QTest::newRow("file the player may not read") << Situation::UnreadableFile << "70: Permission denied";
    QTest::newRow("a folder, not a file") << Situation::FolderNotFile << "75: Path/File access error";
}

void TestFileFailures::readFailures()
{
    QFETCH(Situation, situation);
    QFETCH(QString, failure);

    const QString folder = newCaseFolder();
    const QString file = arrange(situation, folder, "bind x \"y\"\r\n");
    const QStringList seen = seenByPlayer(PlayerRun::run(
        [] { return QString(); },
        [&] {
            TestContext t;
            t.interaction.answer(MessageAnswer::Abort);
            const ConfigFileReader::Result result =
                ConfigFileReader::read(t.interaction, file, ConfigFileReader::Mode::QuakeConfig);
            QStringList boxes{result.aborted ? QStringLiteral("aborted") : QStringLiteral("read")};
            for (const auto &box : t.interaction.messages())
                boxes << box.text;
            return boxes;
        }));
    SKIP_IF_SKIPPED(seen);
    QCOMPARE(seen, (QStringList{QStringLiteral("aborted"), readBox(file, failure)}));
}

void TestFileFailures::writeFailures_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<QString>("failure");

    QTest::newRow("no such folder") << Situation::MissingFolder << "76: Path not found";
    QTest::newRow("folder closed to the player") << Situation::ClosedFolder << "70: Permission denied";
    QTest::newRow("file the player may not write") << Situation::ReadOnlyFile << "70: Permission denied";
    QTest::newRow("new file in a folder that takes none")
        << Situation::ReadOnlyFolder << "70: Permission denied";
    QTest::newRow("neither file nor folder writable") << Situation::ReadOnlyBoth << "70: Permission denied";
    QTest::newRow("a folder, not a file") << Situation::FolderNotFile << "75: Path/File access error";
    // The box names the line whose write failed.
    QTest::newRow("full disk") << Situation::FullDisk << "61: Disk full (line 1)";
    // A small file is all in one write, which must fail there and then: the replace must not follow.
    QTest::newRow("full disk, file to replace") << Situation::FullDiskWithFile << "61: Disk full (line 1)";
}

void TestFileFailures::writeFailures()
{
    QFETCH(Situation, situation);
    QFETCH(QString, failure);

    const QString folder = newCaseFolder();
    const QByteArray old("bind x \"y\"\r\n");
    const QString file = arrange(situation, folder, old);
    const QStringList seen = seenByPlayer(PlayerRun::run(
        [&] { return arrangeInChild(situation, folder, old); },
        [&] {
            TestContext t;
            t.interaction.answer(MessageAnswer::Abort);
            t.context.buffer[1] = {ItemType::KeyBinding, QStringLiteral("a"), QStringLiteral("b")};
            t.context.buffer.setItemCount(1);
            const bool written = bool(ConfigFileWriter::write(t.interaction, t.context.buffer, file,
                                                         QStringLiteral("//head"), Game::Quake3));
            QStringList boxes{written ? QStringLiteral("written") : QStringLiteral("aborted")};
            for (const auto &box : t.interaction.messages())
                boxes << box.text;
            // Whatever stood there before is still there, as it was, and nothing else is.
            boxes << QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::Hidden).join(u',')
                  << QString::fromLatin1(readBytes(file));
            return boxes;
        }));
    SKIP_IF_SKIPPED(seen);

    QStringList expected{QStringLiteral("aborted"), writeBox(file, failure)};
    switch (situation) {
    case Situation::ReadOnlyFile:
    case Situation::ReadOnlyBoth:
        expected << FileName << QString::fromLatin1(old);
        break;
    case Situation::FullDisk:
        expected << QStringLiteral("filler") << QString();
        break;
    case Situation::FullDiskWithFile:
        expected << QStringLiteral("autoexec.cfg,filler") << QString::fromLatin1(old);
        break;
    default:
        expected << QString() << QString();
        break;
    }
    QCOMPARE(seen, expected);
}

void TestFileFailures::failedInPlaceWrite_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<QString>("failure");

    QTest::newRow("full disk") << Situation::FullDiskReadOnly << "61: Disk full";
    QTest::newRow("file size limit") << Situation::FileSizeLimit << "57: Device I/O error";
}

void TestFileFailures::failedInPlaceWrite()
{
    QFETCH(Situation, situation);
    QFETCH(QString, failure);

    // The player agrees to write over the setup, the write fails half way, and the setup is as it was.
    const QString folder = newCaseFolder();
    QByteArray old("//Kelvantrix;2;a;b;c;0;\r\n");
    for (int i = 0; i < 40; ++i)
        old += "bind K" + QByteArray::number(i) + " \"say the old setup\"\r\n";
    const QString file = arrange(situation, folder, old);
    const QStringList seen = seenByPlayer(
        PlayerRun::run([&] { return arrangeInChild(situation, folder, old); },
                       [&] {
                           TestContext t;
                           t.context.state.setupPath = file;
                           t.items.insertAtTop(manyRows());
                           t.interaction.answer(MessageAnswer::Yes);
                           t.interaction.answer(MessageAnswer::Abort);
                           t.interaction.answer(MessageAnswer::Ok);
                           QStringList boxes{SetupFile::save(t.context) ? QStringLiteral("saved")
                                                                        : QStringLiteral("not saved")};
                           for (const auto &box : t.interaction.messages())
                               boxes << box.text;
                           boxes << QString::fromLatin1(readBytes(file));
                           return boxes;
                       }));
    SKIP_IF_SKIPPED(seen);

    QCOMPARE(seen,
             (QStringList{
                 QStringLiteral("not saved"), inPlaceQuestion(file),
                 writeBox(file, failure) + QStringLiteral("\r\n\r\nThe file was restored as it was before."),
                 QStringLiteral("An error occured while saving the file!\r\n\r\n%1 was not written (error %2); the "
                                "file there is as it was. The setup is not saved.")
                     .arg(file, failure),
                 QString::fromLatin1(old)}));
}

void TestFileFailures::copyOfHandWrittenFileInPlace_data()
{
    QTest::addColumn<bool>("writeOver");

    QTest::newRow("write over both") << true;
    QTest::newRow("keep the older copy") << false;
}

void TestFileFailures::copyOfHandWrittenFileInPlace()
{
    QFETCH(bool, writeOver);

    // An autoexec.cfg of the player's own and an older copy of it, in a folder that takes no new file:
    // the update asks before it writes over the copy, and then before it writes over the file.
    const QString folder = newCaseFolder();
    const QString file = folder + u'/' + FileName;
    const QString copy = file + QStringLiteral(".bak");
    const QByteArray handWritten("bind x \"say mine\"\r\n");
    const QByteArray olderCopy("// an older copy\r\n");
    writeWithMode(file, handWritten, 0666);
    writeWithMode(copy, olderCopy, 0666);
    setMode(folder, 0555);

    const QStringList seen = seenByPlayer(
        PlayerRun::run([] { return QString(); },
                       [&] {
                           TestContext t;
                           t.context.state.game = Game::Quake3;
                           t.configFolders.append(folder);
                           t.items.insertAtTop({makeItem("Key binding", "MOUSE1", "+attack")});
                           t.interaction.answer(MessageAnswer::Yes);
                           t.interaction.answer(writeOver ? MessageAnswer::Yes : MessageAnswer::No);
                           t.interaction.answer(writeOver ? MessageAnswer::Yes : MessageAnswer::Ok);
                           UpdateCommand::run(t.context);
                           QStringList boxes;
                           for (const auto &box : t.interaction.messages())
                               boxes << box.text;
                           boxes << QString::number(t.interaction.unexpected());
                           return boxes;
                       }));
    SKIP_IF_SKIPPED(seen);

    QStringList expected{QStringLiteral("Are you sure you wish to update the configuration file(s)?\r\n\r\n"
                                        "Kelvantrix writes:\r\n") + file,
                         inPlaceQuestion(copy)};
    if (writeOver) {
        expected << inPlaceQuestion(file);
    } else {
        expected << QStringLiteral("Not every configuration folder was updated:\r\n\r\n%1 was not written "
                                   "(Kelvantrix did not write it, and it could not be kept as %2: the folder takes "
                                   "no new file, and the older copy was to be kept); the file there is as it was.")
                        .arg(file, copy + u'2');
    }
    expected << QStringLiteral("0");
    QCOMPARE(seen, expected);
    QCOMPARE(readBytes(copy), writeOver ? handWritten : olderCopy);
    if (writeOver) {
        QVERIFY(readBytes(file).startsWith("//Created "));
        QVERIFY(readBytes(file).endsWith("\r\nbind MOUSE1 \"+attack\"\r\n"));
    } else {
        QCOMPARE(readBytes(file), handWritten);
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{FileName, FileName + ".bak"}));
}

void TestFileFailures::killedDuringSave()
{
    // The program is killed half way through a save (here by the file size limit, whose signal ends it
    // as soon as the new file grows past 8 KB): the setup it was replacing is still there, whole.
    const QString folder = newCaseFolder();
    const QString file = folder + QStringLiteral("/mysetup.kx");
    QByteArray old("//Kelvantrix;2;a;b;c;0;\r\n");
    for (int i = 0; i < 40; ++i)
        old += "bind K" + QByteArray::number(i) + " \"say the old setup\"\r\n";
    writeWithMode(file, old, 0666);
    setMode(folder, 0777); // the player's own folder

    const PlayerRun run = PlayerRun::run(
        [] {
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit limit{8192, 8192};
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? QString()
                                                          : QStringLiteral("could not limit the size of files");
        },
        [&] {
            TestContext t;
            t.context.state.setupPath = file;
            t.items.insertAtTop(manyRows());
            SetupFile::save(t.context);
            QStringList seen{QStringLiteral("the save ran to its end")};
            for (const auto &box : t.interaction.messages())
                seen << box.text;
            return seen;
        });
    if (run.result == PlayerRun::Result::Skipped)
        QSKIP(qPrintable(run.reason));
    QVERIFY2(run.result == PlayerRun::Result::Failed, qPrintable(run.seen.join(u'\n'))); // killed, no answer
    QCOMPARE(readBytes(file), old);
}

void TestFileFailures::firstSaveOfInstalledProgram()
{
    // Installed, the program's folder is root's; a player's first Save asks for a name in the player's
    // documents folder, and the setup is saved there.
    const QString folder = newCaseFolder();
    const QString programFolder = folder + QStringLiteral("/program");
    const QString home = folder + QStringLiteral("/home");
    QDir().mkpath(programFolder);
    QDir().mkpath(home + QStringLiteral("/Documents"));
    setMode(programFolder, 0755);
    setMode(home, 0777);
    setMode(home + QStringLiteral("/Documents"), 0777);

    const PlayerRun run = PlayerRun::run(
        [&] {
            qputenv("HOME", QFile::encodeName(home));
            qunsetenv("XDG_CONFIG_HOME");
            qunsetenv("XDG_DOCUMENTS_DIR");
            return QString();
        },
        [&] {
            TestContext t;
            t.context.state.setupPath = QDir::toNativeSeparators(programFolder + u'/');
            t.items.insertAtTop({makeItem("Key binding", "MOUSE1", "+attack")});
            const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            t.interaction.answerFile(documents + QStringLiteral("/mine.kx"));
            const bool saved = SetupFile::save(t.context);
            QStringList seen{saved ? QStringLiteral("saved") : QStringLiteral("not saved")};
            for (const auto &asked : t.interaction.asked())
                seen << asked.dialog.initialFolder << asked.text;
            seen << QString::number(QFileInfo(documents + QStringLiteral("/mine.kx")).size() > 0);
            return seen;
        });
    if (run.result == PlayerRun::Result::Skipped)
        QSKIP(qPrintable(run.reason));
    QCOMPARE(run.result, PlayerRun::Result::Ran);
    QCOMPARE(run.seen, (QStringList{QStringLiteral("saved"), home + QStringLiteral("/Documents/"), QString(),
                                    QStringLiteral("1")}));
}


void TestFileFailures::chainOnFillingDisk_data()
{
    // The answers to the writer's boxes: each line that does not fit gets its box.
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::newRow("Abort") << QList<MessageAnswer>{MessageAnswer::Abort};
    QTest::newRow("Ignore, Ignore, Abort")
        << QList<MessageAnswer>{MessageAnswer::Ignore, MessageAnswer::Ignore, MessageAnswer::Abort};
}

void TestFileFailures::chainOnFillingDisk()
{
    QFETCH(QList<MessageAnswer>, answers);
    // A setup of four parts on a small disk, then another of three parts with 4 KB left on it: the
    // disk fills up half way through the new chain. The game must still run the whole old setup.
    const QString folder = newCaseFolder();
    const QStringList seen = seenByPlayer(PlayerRun::run(
        [&] {
            if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=128k,mode=0777") != 0)
                return QStringLiteral("No small disk to fill: mounting one needs root's rights in a mount namespace.");
            return QString();
        },
        [&] {
            QStringList seen = updateFolder(folder, taggedRows(1000, QStringLiteral("old")), {}, std::nullopt);
            const QList<QStringList> oldRun = ranFrom(folder);
            const QString before = folderContents(folder);
            // Fill the disk, then leave one page of it free.
            QFile filler(folder + QStringLiteral("/filler"));
            if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
                const QByteArray block(4096, 'f');
                while (filler.write(block) == block.size()) {
                }
                filler.resize(std::max<qint64>(filler.size() - 4096, 0));
                filler.close();
            }
            seen << updateFolder(folder, taggedRows(700, QStringLiteral("new")),
                                 answers + QList<MessageAnswer>{MessageAnswer::Ok}, std::nullopt);
            seen << QString::number(folderContents(folder) == before) << QString::number(ranFrom(folder) == oldRun)
                 << QString::number(oldRun.size());
            return seen;
        }));
    SKIP_IF_SKIPPED(seen);
    // The first update: the question, which names the parts it writes, and nothing more to answer.
    QVERIFY2(seen.size() > 4, qPrintable(seen.join(u'\n')));
    const qsizetype second = seen.indexOf(QStringLiteral("0")) + 1;
    QVERIFY2(second > 0, qPrintable(seen.join(u'\n')));
    QVERIFY2(seen.mid(0, second - 1).filter(QStringLiteral("autoexec-2.cfg")).size() == 1,
             qPrintable(seen.join(u'\n')));
    QVERIFY2(seen.mid(1, second - 2).filter(QStringLiteral("The lines take ")).isEmpty(),
             qPrintable(seen.join(u'\n')));
    const QStringList later = seen.mid(second);
    // The second: the question, a box of the full disk for each answer, the end that names the file not
    // written, and no question unanswered (that the setup comes in parts asks nothing more).
    const qsizetype boxes = answers.size();
    QVERIFY2(later.size() == boxes + 6, qPrintable(later.join(u'\n')));
    for (qsizetype b = 1; b <= boxes; ++b)
        QVERIFY2(later[b].contains(QStringLiteral("caused error number 61: Disk full (line ")), qPrintable(later[b]));
    QVERIFY(later[boxes + 1].startsWith(QStringLiteral("Not every configuration folder was updated:")));
    QVERIFY(later[boxes + 1].contains(QStringLiteral("autoexec-2b.cfg was not written (error 61: Disk full, line ")));
    QCOMPARE(later[boxes + 2], QStringLiteral("0"));
    // Not a byte of the old chain changed, no new part stayed, and the game runs the old setup whole.
    QCOMPARE(later.mid(later.size() - 3), (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1000")}));
}

void TestFileFailures::chainInFolderTakingNoNewFile()
{
    // An autoexec.cfg of ours the player may write, in a folder that takes no new file: a setup that
    // needs parts cannot go there, which the check says before anything is written.
    const QString folder = newCaseFolder();
    const QByteArray old = "//Created some day by Kelvantrix - Contact me for anything at \r\nbind x \"old\"\r\n";
    writeWithMode(folder + u'/' + FileName, old, 0666);
    setMode(folder, 0555);
    const QStringList seen = seenByPlayer(
        PlayerRun::run([] { return QString(); },
                       [&] { return updateFolder(folder, taggedRows(700, QStringLiteral("new")), {MessageAnswer::Ok}, true); }));
    SKIP_IF_SKIPPED(seen);
    const QString why = QStringLiteral("The folder %1 takes no new file, and the setup needs autoexec.cfg and 2 more "
                                       "file(s) there: nothing is written into it.")
                            .arg(folder);
    QVERIFY2(seen.size() == 5, qPrintable(seen.join(u'\n')));
    QCOMPARE(seen[0], QStringLiteral("Are you sure you wish to update the configuration file(s)?"));
    QCOMPARE(seen[1], QStringLiteral("Not every configuration folder was updated:\r\n\r\n%1: %2").arg(folder, why));
    QVERIFY(seen[2].startsWith(QStringLiteral("The lines take ")));
    QCOMPARE(seen[3], why);
    QCOMPARE(seen[4], QStringLiteral("0"));
    QCOMPARE(readBytes(folder + u'/' + FileName), old);
}

QTEST_GUILESS_MAIN(TestFileFailures)
#include "tst_FileFailures.moc"
