#include "commands/GameFileWriter.h"

#include "games/GameProfile.h"
#include "app/ItemBuffer.h"
#include "app/UserInteraction.h"
#include "commands/ExportHeader.h"
#include "formats/ConfigFileParts.h"
#include "formats/ConfigFileWriter.h"
#include "formats/Cp1252.h"
#include "formats/InPlaceWrite.h"
#include "formats/SetupCheck.h"
#include "formats/StepRunner.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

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
QString partPath(const QString &path, const QString &fileName, int part)
{
    return path.left(path.size() - fileName.size()) + ConfigFileParts::partName(fileName, part);
}

// Writes the contents of original over the older copy at backup, in a folder that takes no new file,
// once the player has agreed. A failed write puts the older copy back, and its box says so.
bool keepInPlace(UserInteraction &interaction, QFile &original, const QString &backup)
{
    const QByteArray bytes = original.readAll();
    if (original.error() != QFileDevice::NoError || !InPlaceWrite::confirm(interaction, backup))
        return false;
    InPlaceWrite copy(backup);
    StepRunner steps(interaction, StepRunner::Direction::Writing, backup);
    if (steps.run([&] { return copy.open(); }) != StepRunner::Outcome::Done)
        return false;
    return steps.run([&]() -> StepRunner::Failure {
        const StepRunner::Failure failure = copy.write(bytes);
        steps.setNote(copy.note());
        return failure;
    }) == StepRunner::Outcome::Done;
}

} // namespace

GameFileWriter::Plan GameFileWriter::plan(const ItemBuffer &buffer, const QString &fileName,
                                          Game game, const std::optional<QString> &execFolder)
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

std::optional<CheckFinding> GameFileWriter::finding(const Plan &plan, Game game)
{
    if (!plan.tooLarge)
        return std::nullopt;
    if (!plan.canSplit || plan.partCount() < 2)
        return SetupCheck::tooLargeFinding(plan.bytes, plan.fileName, game);
    QStringList others;
    for (int part = 2; part <= plan.partCount(); ++part)
        others.append(ConfigFileParts::partName(plan.fileName, part));
    return SetupCheck::splitFinding(plan.bytes, plan.fileName, others, game);
}

std::optional<CheckFinding> GameFileWriter::execFolderFinding(const Plan &plan, Game game,
                                                             const QString &gameFolder)
{
    if (plan.execFolder || !plan.tooLarge || !plan.canSplit || plan.partCount() < 2)
        return std::nullopt;
    return CheckFinding{
        0,
        tr("%1 lies in no game or mod folder of %2 that Kelvantrix knows, so it cannot tell the path by "
           "which the game finds the parts that %1 runs in turn: it names them by their file names alone, "
           "and the game finds them only when %1 lies in a mod folder itself.")
            .arg(plan.fileName, GameProfile::of(game).displayName()),
        gameFolder.isEmpty()
            ? tr("Write anyway when the file goes straight into a mod folder; otherwise set the game folder "
                 "in the options and export into a mod folder below it.")
            : tr("Write anyway when the file goes straight into a mod folder; otherwise export into a mod "
                 "folder below %1.")
                  .arg(QDir::toNativeSeparators(gameFolder))};
}

std::optional<QString> GameFileWriter::write(UserInteraction &interaction, const ItemBuffer &buffer,
                                             const QString &path, const Plan &plan, Game game)
{
    int first = 1;
    for (int part = 1; part <= plan.partCount(); ++part) {
        const QString file = partPath(path, plan.fileName, part);
        const int last = first + plan.partLines.at(part - 1) - 1;
        // A part left out would cut the chain: the parts after it are not written either.
        if (!keepHandWritten(interaction, file))
            return file;
        const ConfigItem next =
            part < plan.partCount()
                ? ConfigFileParts::execItem(ConfigFileParts::partName(plan.fileName, part + 1),
                                            plan.execFolder.value_or(QString()))
                : ConfigItem();
        // Whatever the writer answers, the next part is written too: its box has told the player.
        ConfigFileWriter::writePart(interaction, buffer, first, last, next, file, header(), game,
                                    ConfigFileWriter::Target::GameFile);
        first = last + 1;
    }
    removePartsAfter(path, plan.partCount());
    return std::nullopt;
}

bool GameFileWriter::isOurs(const QString &file)
{
    QFile existing(file);
    if (!QFileInfo(file).isFile() || !existing.open(QIODevice::ReadOnly))
        return false;
    return ExportHeader::isHeader(firstLine(existing));
}

bool GameFileWriter::keepHandWritten(UserInteraction &interaction, const QString &file)
{
    const QFileInfo info(file);
    // Nothing there to lose; a folder of that name is the writer's to report.
    if (!info.exists() || !info.isFile() || info.size() == 0)
        return true;
    QFile original(file);
    if (!original.open(QIODevice::ReadOnly))
        return false;
    if (ExportHeader::isHeader(firstLine(original)))
        return true;

    const QString backup = file + backupSuffix();
    QSaveFile copy(backup);
    // Unbuffered: a write that fails says so at once.
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return InPlaceWrite::applies(backup) && keepInPlace(interaction, original, backup);
    while (!original.atEnd()) {
        const QByteArray chunk = original.read(1 << 20);
        if (chunk.isEmpty() || copy.write(chunk) != chunk.size()) {
            copy.cancelWriting();
            break;
        }
    }
    return copy.commit();
}

void GameFileWriter::removePartsAfter(const QString &path, int lastPart)
{
    const QString fileName = QFileInfo(path).fileName();
    for (int part = std::max(lastPart, 1) + 1;; ++part) {
        const QString file = partPath(path, fileName, part);
        if (!QFileInfo::exists(file))
            return;
        // A file of that name that we did not write is the player's: it stays.
        if (isOurs(file))
            QFile::remove(file);
    }
}
