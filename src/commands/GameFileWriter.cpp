#include "commands/GameFileWriter.h"

#include "games/GameProfile.h"
#include "app/FileSync.h"
#include "app/ItemBuffer.h"
#include "app/UserInteraction.h"
#include "commands/ExportHeader.h"
#include "formats/ConfigFileParts.h"
#include "formats/ConfigFileWriter.h"
#include "formats/Cp1252.h"
#include "formats/FileFailure.h"
#include "formats/InPlaceWrite.h"
#include "formats/SetupCheck.h"
#include "formats/StepRunner.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <utility>

namespace {

using NameSet = ConfigFileParts::NameSet;

// The first line of a file, or as much of it as tells whether it is an export header.
QString firstLine(QFile &file)
{
    const QByteArray start = file.peek(4096);
    qsizetype end = 0;
    while (end < start.size() && start[end] != '\r' && start[end] != '\n')
        ++end;
    return Cp1252::decode(start.constData(), end);
}

QString header()
{
    return ExportHeader::build(QDate::currentDate());
}

// The path of a part: the folder of path, and the part's name.
QString partPath(const QString &path, const QString &fileName, int part, NameSet set = NameSet::First)
{
    return path.left(path.size() - fileName.size()) + ConfigFileParts::partName(fileName, part, set);
}

std::function<void(const QString &)> &afterFileHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

// A failure kind as the player reads it in a sentence: "error 61: Disk full".
QString failureText(FailureKind kind)
{
    const FailureInfo info = failureInfo(kind);
    return GameFileWriter::tr("error %1: %2").arg(info.number).arg(info.description);
}

// Writes the contents of original over the older copy at backup, in a folder that takes no new file,
// once the player has agreed. A failed write puts the older copy back, and its box says so.
bool keepInPlace(UserInteraction &interaction, const QByteArray &bytes, const QString &backup, QString &reason)
{
    if (!InPlaceWrite::confirm(interaction, backup)) {
        reason = GameFileWriter::tr("the folder takes no new file, and the older copy was to be kept");
        return false;
    }
    InPlaceWrite copy(backup);
    StepRunner steps(interaction, StepRunner::Direction::Writing, backup);
    const auto failed = [&] {
        reason = steps.lastFailure() ? failureText(*steps.lastFailure()) : QString();
        return false;
    };
    if (steps.run([&] { return copy.open(); }) != StepRunner::Outcome::Done)
        return failed();
    if (steps.run([&]() -> StepRunner::Failure {
            const StepRunner::Failure failure = copy.write(bytes);
            steps.setNote(copy.note());
            return failure;
        }) != StepRunner::Outcome::Done)
        return failed();
    return true;
}

// Writes bytes as a new file at path, on the disk before it takes its name. The failure kind, or nothing.
StepFailure writeCopy(const QString &path, const QByteArray &bytes)
{
    QSaveFile copy(path);
    // Unbuffered: a write that fails says so at once.
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return openFailureKind(path, FileUse::Replacing);
    const qint64 written = copy.write(bytes);
    if (written != bytes.size() || !FileSync::data(copy)) {
        const FailureKind kind = writeFailureKind(copy, path, bytes.size() - std::max<qint64>(written, 0));
        copy.cancelWriting();
        return kind;
    }
    if (!copy.commit())
        return FailureKind::ReplaceFailed;
    FileSync::folder(QFileInfo(path).absolutePath());
    return std::nullopt;
}

// The file named by the last exec line of a file of ours, without its folder: the part it runs next.
QString execTarget(const QString &path)
{
    QFile file(path);
    // A file of ours holds at most one part's bytes; anything much larger is not ours.
    if (!file.open(QIODevice::ReadOnly) || file.size() > (1 << 20))
        return {};
    const QString text = Cp1252::decode(file.readAll());
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (lines.isEmpty() || !ExportHeader::isHeader(lines.constFirst()))
        return {};
    const QString last = lines.constLast().trimmed();
    if (!last.startsWith(QLatin1String("exec ")))
        return {};
    QString name = last.mid(5).trimmed();
    if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"'))
        name = name.mid(1, name.size() - 2);
    const qsizetype slash = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    return name.mid(slash + 1);
}

// Whether a new file can be made in folder: tried, since rights, read-only mounts and full tables of
// names all say no only then.
bool takesNewFile(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.kelvantrix-XXXXXX"));
    return probe.open();
}

} // namespace

GameFileWriter::Plan GameFileWriter::plan(const ItemBuffer &buffer, const QString &fileName,
                                          GameEngine game, const std::optional<QString> &execFolder)
{
    Plan plan;
    plan.fileName = fileName;
    plan.execFolder = execFolder;
    const QStringList lines = ConfigFileWriter::lines(buffer, game, ConfigFileWriter::Target::GameFile);
    QList<qsizetype> bytes;
    bytes.reserve(lines.size());
    // One byte a character in the file's code page, and CR LF.
    const qsizetype headerBytes = header().size() + 2;
    plan.bytes = headerBytes;
    // An item left out of the file takes no room in it.
    for (const QString &line : lines) {
        const qsizetype size = line.isNull() ? 0 : line.size() + 2;
        bytes.append(size);
        plan.bytes += size;
    }
    const qsizetype limit = ConfigFileParts::partLimit(game);
    plan.tooLarge = plan.bytes > limit;
    plan.canSplit = ConfigFileParts::canChain(fileName);
    if (plan.tooLarge && plan.canSplit)
        plan.partLines =
            ConfigFileParts::split(bytes, headerBytes, fileName, limit, plan.execFolder.value_or(QString()));
    else
        plan.partLines = {int(lines.size())};
    return plan;
}

std::optional<CheckFinding> GameFileWriter::finding(const Plan &plan, GameEngine game, NameSet set)
{
    if (!plan.tooLarge)
        return std::nullopt;
    if (!plan.canSplit || plan.partCount() < 2)
        return SetupCheck::tooLargeFinding(plan.bytes, plan.fileName, game);
    QStringList others;
    for (int part = 2; part <= plan.partCount(); ++part)
        others.append(ConfigFileParts::partName(plan.fileName, part, set));
    return SetupCheck::splitFinding(plan.bytes, plan.fileName, others, game);
}

std::optional<CheckFinding> GameFileWriter::execFolderFinding(const Plan &plan, GameEngine game,
                                                             const QString &gameFolder)
{
    if (plan.execFolder || !plan.tooLarge || !plan.canSplit || plan.partCount() < 2)
        return std::nullopt;
    return CheckFinding{
        0,
        tr("%1 lies in no game or mod folder of %2 that Kelvantrix knows, so it cannot tell the path by "
           "which the game finds the parts that %1 runs in turn: it names them by their file names alone, "
           "and the game finds them only when %1 lies in a mod folder itself.")
            .arg(plan.fileName, game.profile().displayName()),
        gameFolder.isEmpty()
            ? tr("Write anyway when the file goes straight into a mod folder; otherwise set the game folder "
                 "in the options and export into a mod folder below it.")
            : tr("Write anyway when the file goes straight into a mod folder; otherwise export into a mod "
                 "folder below %1.")
                  .arg(QDir::toNativeSeparators(gameFolder))};
}

NameSet GameFileWriter::newPartSet(const QString &path)
{
    const QString fileName = QFileInfo(path).fileName();
    const QString next = execTarget(path);
    if (next.isEmpty())
        return NameSet::First;
    return next == ConfigFileParts::partName(fileName, 2, NameSet::First) ? NameSet::Second : NameSet::First;
}

QStringList GameFileWriter::files(const QString &path, const Plan &plan)
{
    QStringList result{path};
    if (plan.partCount() < 2)
        return result;
    const NameSet set = newPartSet(path);
    for (int part = 2; part <= plan.partCount(); ++part)
        result.append(partPath(path, plan.fileName, part, set));
    return result;
}

QString GameFileWriter::obstacle(const QString &path, const Plan &plan)
{
    const QString folder = QFileInfo(path).absolutePath();
    // A folder that is not there is the writer's to report, file by file.
    if (plan.partCount() < 2 || !QFileInfo(folder).isDir() || takesNewFile(folder))
        return {};
    return tr("The folder %1 takes no new file, and the setup needs %2 and %n more file(s) there: nothing "
              "is written into it.",
              nullptr, plan.partCount() - 1)
        .arg(folder, plan.fileName);
}

void GameFileWriter::setAfterFileHook(std::function<void(const QString &)> hook)
{
    afterFileHook() = std::move(hook);
}

GameFileWriter::Result GameFileWriter::write(UserInteraction &interaction, const ItemBuffer &buffer,
                                             const QString &path, const Plan &plan, GameEngine game)
{
    Result result;
    if (const QString blocked = obstacle(path, plan); !blocked.isEmpty()) {
        result.file = path;
        result.reason = blocked;
        return result;
    }
    const int count = plan.partCount();
    const NameSet set = count > 1 ? newPartSet(path) : NameSet::First;
    QList<int> firstItem{1};
    for (int part = 1; part < count; ++part)
        firstItem.append(firstItem.constLast() + plan.partLines.at(part - 1));

    // The new parts go in first, under names the chain the game runs now does not use; the file itself
    // last, which makes the game run the new chain. Until then, anything that fails takes the new parts
    // away again and leaves the old chain as it was.
    QStringList newParts;
    const auto giveUp = [&] {
        for (const QString &file : std::as_const(newParts))
            QFile::remove(file);
        FileSync::folder(QFileInfo(path).absolutePath());
        result.outcome = Result::Outcome::NotWritten;
        return result;
    };
    result.outcome = Result::Outcome::Written;
    for (int step = 0; step < count; ++step) {
        const int part = step + 2 <= count ? step + 2 : 1;
        const QString file = partPath(path, plan.fileName, part, set);
        const Kept kept = keepHandWritten(interaction, file);
        if (!kept.kept) {
            result.file = file;
            result.reason = tr("Kelvantrix did not write it, and it could not be kept as %1: %2")
                                .arg(QDir::toNativeSeparators(kept.copy), kept.reason);
            return giveUp();
        }
        if (!kept.copy.isEmpty())
            result.backups.append(kept.copy);
        const ConfigItem next =
            part < count ? ConfigFileParts::execItem(ConfigFileParts::partName(plan.fileName, part + 1, set),
                                                     plan.execFolder.value_or(QString()))
                         : ConfigItem();
        const int first = firstItem.at(part - 1);
        const ConfigFileWriter::Result wrote =
            ConfigFileWriter::writePart(interaction, buffer, first, first + plan.partLines.at(part - 1) - 1, next,
                                        file, header(), game, ConfigFileWriter::Target::GameFile);
        if (wrote.outcome == Result::Outcome::NotWritten) {
            result.aborted = wrote.aborted;
            result.file = file;
            result.reason = wrote.reason();
            return giveUp();
        }
        if (wrote.outcome == Result::Outcome::WrittenShort && result.outcome == Result::Outcome::Written) {
            result.outcome = Result::Outcome::WrittenShort;
            result.file = file;
            result.reason = wrote.reason();
        }
        if (part != 1)
            newParts.append(file);
        if (afterFileHook())
            afterFileHook()(file);
    }

    // The game runs the new chain now: what the old one used goes.
    if (count > 1) {
        removeSetAfter(path, count, set);
        removeSetAfter(path, 1, ConfigFileParts::otherSet(set));
    } else {
        removePartsAfter(path, 1);
    }
    FileSync::folder(QFileInfo(path).absolutePath());
    return result;
}

bool GameFileWriter::isOurs(const QString &file)
{
    QFile existing(file);
    if (!QFileInfo(file).isFile() || !existing.open(QIODevice::ReadOnly))
        return false;
    return ExportHeader::isHeader(firstLine(existing));
}

GameFileWriter::Kept GameFileWriter::keepHandWritten(UserInteraction &interaction, const QString &file)
{
    Kept result;
    const QFileInfo info(file);
    // Nothing there to lose; a folder of that name is the writer's to report.
    if (!info.exists() || !info.isFile() || info.size() == 0)
        return result;
    QFile original(file);
    if (!original.open(QIODevice::ReadOnly)) {
        result.kept = false;
        result.reason = failureText(openFailureKind(file, FileUse::Reading));
        return result;
    }
    if (ExportHeader::isHeader(firstLine(original)))
        return result;
    const QByteArray bytes = original.readAll();
    if (original.error() != QFileDevice::NoError) {
        result.kept = false;
        result.reason = failureText(FailureKind::DeviceIO);
        return result;
    }

    // An older copy stays: the new one takes the first name free, unless a copy of these very contents
    // is there already.
    const QString first = file + backupSuffix();
    QString free;
    for (int n = 1; n < 1000 && free.isEmpty(); ++n) {
        const QString name = n == 1 ? first : first + QString::number(n);
        const QFileInfo copy(name);
        if (!copy.exists() && !copy.isSymLink()) {
            free = name;
            break;
        }
        QFile older(name);
        if (copy.isFile() && copy.size() == bytes.size() && older.open(QIODevice::ReadOnly) &&
            older.readAll() == bytes) {
            result.copy = name;
            return result;
        }
    }
    if (free.isEmpty()) {
        result.kept = false;
        result.copy = first;
        result.reason = tr("there are too many older copies");
        return result;
    }
    const StepFailure failure = writeCopy(free, bytes);
    if (!failure) {
        result.copy = free;
        return result;
    }
    // A folder that takes no new file: the copy of old can be written over, once the player agrees.
    if (InPlaceWrite::applies(first) && keepInPlace(interaction, bytes, first, result.reason)) {
        result.copy = first;
        return result;
    }
    result.kept = false;
    result.copy = free;
    if (result.reason.isEmpty())
        result.reason = failureText(*failure);
    return result;
}

void GameFileWriter::removePartsAfter(const QString &path, int lastPart)
{
    removeSetAfter(path, lastPart, NameSet::First);
    removeSetAfter(path, lastPart, NameSet::Second);
}

void GameFileWriter::removeSetAfter(const QString &path, int lastPart, NameSet set)
{
    const QString fileName = QFileInfo(path).fileName();
    for (int part = std::max(lastPart, 1) + 1;; ++part) {
        const QString file = partPath(path, fileName, part, set);
        if (!QFileInfo::exists(file))
            return;
        // A file of that name that we did not write is the player's: it stays.
        if (isOurs(file))
            QFile::remove(file);
    }
}
