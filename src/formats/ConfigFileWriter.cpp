#include "formats/ConfigFileWriter.h"

#include "app/FileSync.h"
#include "app/ItemBuffer.h"
#include "app/ItemTransfer.h"
#include "app/ItemType.h"
#include "formats/Cp1252.h"
#include "formats/FileFailure.h"
#include "formats/GameLine.h"
#include "formats/InPlaceWrite.h"
#include "formats/LineSource.h"
#include "formats/StepRunner.h"
#include "games/GameConsole.h"
#include "games/GameProfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The bytes of all lines and where each ends, CR LF included.
struct EncodedLines
{
    QByteArray bytes;
    std::vector<qsizetype> ends;

    qsizetype start(std::size_t line) const { return line == 0 ? 0 : ends[line - 1]; }
    // The length of a line without its line end.
    qsizetype length(std::size_t line) const { return ends[line] - start(line) - 2; }

    // Room for the lines of about size bytes in all.
    void reserve(qsizetype size, std::size_t lines)
    {
        m_room.resize(size);
        ends.reserve(lines);
    }
    void append(QStringView text)
    {
        char *out = room(text.size() + 2);
        endLine(out + Cp1252::encodeTo(text, out));
    }
    // Where the next line goes, with room for size bytes.
    char *room(qsizetype size)
    {
        if (m_room.size() - m_used < size)
            m_room.resize(std::max(m_used + size, m_room.size() * 2));
        return m_room.data() + m_used;
    }
    // The next line, put where room() said, ends at end: its CR LF goes after it.
    void endLine(char *end)
    {
        *end++ = '\r';
        *end++ = '\n';
        m_used = end - m_room.constData();
        ends.push_back(m_used);
    }
    // Every line is in: the bytes are those of the lines alone.
    void finish()
    {
        m_room.truncate(m_used);
        bytes = std::exchange(m_room, QByteArray());
    }
    // The same lines without those left out.
    QByteArray without(const std::vector<std::size_t> &leftOut) const
    {
        QByteArray kept = bytes;
        for (auto it = leftOut.rbegin(); it != leftOut.rend(); ++it)
            kept.remove(start(*it), ends[*it] - start(*it));
        return kept;
    }

private:
    // The lines as they are built, in the first m_used bytes.
    QByteArray m_room;
    qsizetype m_used = 0;
};

// Every write reaches the file at once, so a failure shows at the write that met it, not later.
constexpr QIODevice::OpenMode SaveMode = QIODevice::WriteOnly | QIODevice::Unbuffered;

// The name in lower case; a name without capitals is kept as it is.
QString lowerCase(const QString &name)
{
    for (const QChar c : name) {
        if (c.unicode() >= 0x80 || (c >= u'A' && c <= u'Z'))
            return name.toLower();
    }
    return name;
}

// The names of the aliases the items define: in the games that have aliases, a Quake setting of
// that name is a command.
QSet<QString> aliasNames(const ItemBuffer &buffer, int count, GameEngine game)
{
    QSet<QString> names;
    if (!game.console().hasAlias)
        return names;
    std::vector<int> aliases;
    for (int i = 1; i <= count; ++i) {
        if (buffer[i].type == ItemType::CommandAlias)
            aliases.push_back(i);
    }
    names.reserve(qsizetype(aliases.size()));
    for (const int i : aliases)
        names.insert(lowerCase(buffer[i].name));
    return names;
}

// Whether the reader takes the name written in a line back as the same name: it reads a name as one word
// cut at spaces and tabs, without the quotes at its ends, and a line ends at a line break.
bool readsBackAsName(QStringView name)
{
    if (name.startsWith(u'"') || name.endsWith(u'"'))
        return false;
    for (const QChar c : name) {
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\0')
            return false;
    }
    return true;
}

// One write of a file: the lines built for it and the steps that put them on disk, each failure asked
// about through the step runner.
class FileWrite
{
public:
    FileWrite(UserInteraction &interaction, const QString &path)
        : m_interaction(interaction), m_steps(interaction, StepRunner::Direction::Writing, path), m_path(path)
    {
    }

    // Builds every line before the file is touched: the header, then the items at positions first to
    // last, each in the game's own form, then the line of the item after when it is not empty. The
    // aliases of every item of the buffer count.
    void buildLines(const ItemBuffer &buffer, int first, int last, const ConfigItem &after,
                    const QString &header, GameEngine game, ConfigFileWriter::Target target);
    // Every step in turn, with what became of the write.
    ConfigFileWriter::Result run();

private:
    // A line longer than the reader takes would make a file that cannot be opened again, and in a setup
    // file an item whose name the reader would take for another name would change on its way back: such
    // a line is refused before the file is touched (Ignore leaves it out). False after Abort.
    bool refuseUnreadableLines();
    // Opens the new file beside the target. Where the folder takes no new file but the target may be
    // written, asks whether to write over the target itself instead. False after Abort and after No.
    bool open();
    // The bytes in one block; only when that fails are they written again line by line, so that the
    // line that fails gets its box. False after Abort, which leaves the old file as it was. Written over
    // the target itself, a failed block is undone by writing the old contents back.
    bool writeLines();
    // Replaces the old file, only now that every line is written and on the disk.
    StepRunner::Outcome commit();

    std::unique_ptr<QSaveFile> newFile() const;
    // The open as a step of its own, with its box. False after Abort.
    bool openStep();
    bool writeLineByLine();
    bool writeInPlace();
    // Why a replace failed: a write that did not reach the disk, or the replace itself.
    FailureKind commitFailureKind() const;
    // The bytes still to be in the file: those of the kept lines, without the lines skipped on a failed
    // line write.
    QByteArray keptBytes() const;

    UserInteraction &m_interaction;
    StepRunner m_steps;
    QString m_path;
    EncodedLines m_lines;
    std::vector<std::size_t> m_leftOut;
    // The lines, in order, of items whose names would not read back.
    std::vector<std::size_t> m_unreadableNames;
    QByteArray m_bytes;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<InPlaceWrite> m_inPlace;
    StepRunner::Outcome m_opened = StepRunner::Outcome::Skipped;
    // Written over itself: whether that write was done (a skipped one put the old contents back).
    StepRunner::Outcome m_wroteInPlace = StepRunner::Outcome::Skipped;
    std::vector<std::pair<qsizetype, qsizetype>> m_skipped;
    // A line was left out after its box: the file holds less than it should.
    bool m_short = false;
};

ConfigFileWriter::Result FileWrite::run()
{
    ConfigFileWriter::Result result;
    const auto ended = [&](ConfigFileWriter::Result::Outcome outcome, bool aborted) {
        result.outcome = outcome;
        result.aborted = aborted;
        result.failure = m_steps.lastFailure();
        result.failureLine = m_steps.lastFailureLine();
        return result;
    };
    using Outcome = ConfigFileWriter::Result::Outcome;
    if (!refuseUnreadableLines())
        return ended(Outcome::NotWritten, true);
    if (!open())
        return ended(Outcome::NotWritten, m_opened == StepRunner::Outcome::Aborted);
    // Nothing was opened to write into: the write ends here, rather than failing once for every line.
    if (m_opened != StepRunner::Outcome::Done)
        return ended(Outcome::NotWritten, false);
    if (!writeLines())
        return ended(Outcome::NotWritten, true);
    if (m_inPlace) {
        if (m_wroteInPlace != StepRunner::Outcome::Done)
            return ended(Outcome::NotWritten, false);
        return ended(m_short ? Outcome::WrittenShort : Outcome::Written, false);
    }
    switch (commit()) {
    case StepRunner::Outcome::Aborted:
        return ended(Outcome::NotWritten, true);
    case StepRunner::Outcome::Skipped:
        return ended(Outcome::NotWritten, false);
    case StepRunner::Outcome::Done:
        break;
    }
    return ended(m_short || !m_skipped.empty() ? Outcome::WrittenShort : Outcome::Written, false);
}

void FileWrite::buildLines(const ItemBuffer &buffer, int first, int last, const ConfigItem &after,
                           const QString &header, GameEngine game, ConfigFileWriter::Target target)
{
    const bool gameFile = target == ConfigFileWriter::Target::GameFile;
    const int count = ItemTransfer::lastWritePosition(buffer);
    last = std::min(last, count);
    // Room for the lines as most items give them: the lead, the item, a space, the value between
    // quotes and the line end.
    qsizetype estimate = header.size() + 2;
    for (int i = first; i <= last; ++i)
        estimate += buffer[i].name.size() + buffer[i].value.size() + 12;
    m_lines.reserve(estimate, std::size_t(std::max(last - first + 3, 0)));
    if (last >= 0)
        m_lines.append(header);
    const GameLine writer(game, [&] { return aliasNames(buffer, count, game); });
    for (int i = first; i <= last; ++i) {
        const ConfigItem &item = buffer[i];
        char *out = m_lines.room(item.name.size() + item.value.size() + GameLine::PlainLineRoom + 2);
        if (const auto plain = writer.encodePlainLine(item, out)) {
            // A plain line runs its one command; only its length can keep it out of a game file.
            if (!gameFile || plain->length <= GameConsole::LongestCommand)
                m_lines.endLine(out + plain->bytes);
            continue;
        }
        const QString line = writer.line(buffer[i]);
        if (!gameFile || !writer.fault(buffer[i], line))
            m_lines.append(line);
    }
    // A setup file is read back by the program: each item must come back as it went.
    if (!gameFile) {
        for (int i = first; i <= last; ++i) {
            if (buffer[i].type != ItemType::Comment && !readsBackAsName(buffer[i].name))
                m_unreadableNames.push_back(std::size_t(i - first + 1));
        }
    }
    if (!after.isEmpty())
        m_lines.append(writer.line(after));
    m_lines.finish();
}

bool FileWrite::refuseUnreadableLines()
{
    auto unreadableName = m_unreadableNames.cbegin();
    for (std::size_t k = 0; k < m_lines.ends.size(); ++k) {
        const bool tooLong = m_lines.length(k) > LineSource::LongestLine;
        const bool nameChanges = unreadableName != m_unreadableNames.cend() && *unreadableName == k;
        if (nameChanges)
            ++unreadableName;
        if (!tooLong && !nameChanges)
            continue;
        m_steps.setLine(int(k));
        const FailureKind failure = tooLong ? FailureKind::LineTooLongToWrite : FailureKind::NameNotReadBack;
        const StepRunner::Outcome fits = m_steps.run([failure]() -> StepRunner::Failure { return failure; });
        if (fits == StepRunner::Outcome::Aborted)
            return false;
        m_leftOut.push_back(k);
        m_short = true;
    }
    m_steps.setLine(-1);
    m_bytes = m_leftOut.empty() ? m_lines.bytes : m_lines.without(m_leftOut);
    return true;
}

std::unique_ptr<QSaveFile> FileWrite::newFile() const
{
    return std::make_unique<QSaveFile>(m_path);
}

bool FileWrite::open()
{
    m_file = newFile();
    // The safe save is tried first; only where its folder takes no new file is writing over the target
    // itself offered, and never without the player's word.
    if (!m_file->open(SaveMode) && InPlaceWrite::applies(m_path)) {
        m_file.reset();
        if (!InPlaceWrite::confirm(m_interaction, m_path))
            return false;
        m_inPlace = std::make_unique<InPlaceWrite>(m_path);
    }
    return openStep();
}

bool FileWrite::openStep()
{
    m_steps.setLine(-1);
    m_opened = m_steps.run([&]() -> StepRunner::Failure {
        if (m_inPlace)
            return m_inPlace->open();
        if (m_file->isOpen() || m_file->open(SaveMode))
            return std::nullopt;
        return openFailureKind(m_path, FileUse::Replacing);
    });
    return m_opened != StepRunner::Outcome::Aborted;
}

bool FileWrite::writeInPlace()
{
    const StepRunner::Outcome wrote = m_steps.run([&]() -> StepRunner::Failure {
        const StepRunner::Failure failure = m_inPlace->write(m_bytes);
        // The box says whether the old contents are back.
        m_steps.setNote(m_inPlace->note());
        return failure;
    });
    m_steps.setNote(QString());
    m_wroteInPlace = wrote;
    return wrote != StepRunner::Outcome::Aborted;
}

bool FileWrite::writeLines()
{
    if (m_inPlace && m_opened == StepRunner::Outcome::Done)
        return writeInPlace();
    if (m_opened == StepRunner::Outcome::Done && m_file->write(m_bytes) == m_bytes.size())
        return true;
    if (m_opened == StepRunner::Outcome::Done) {
        // Start again with a new file, so that what the failed block left in it is gone.
        // The commit goes by the first open, which succeeded.
        m_file->cancelWriting();
        m_file = newFile();
        if (!openStep())
            return false;
        // The new file could not be opened and the player let it be: nothing can be written.
        if (m_opened != StepRunner::Outcome::Done)
            return true;
    }
    return writeLineByLine();
}

bool FileWrite::writeLineByLine()
{
    EncodedLines kept;
    kept.bytes = m_bytes;
    for (std::size_t k = 0, dropped = 0; k < m_lines.ends.size(); ++k) {
        if (dropped < m_leftOut.size() && m_leftOut[dropped] == k) {
            ++dropped;
            continue;
        }
        kept.ends.push_back((kept.ends.empty() ? 0 : kept.ends.back()) + m_lines.length(k) + 2);
    }
    for (std::size_t k = 0; k < kept.ends.size(); ++k) {
        const char *line = m_bytes.constData() + kept.start(k);
        const qsizetype size = kept.ends[k] - kept.start(k);
        m_steps.setLine(int(k));
        const StepRunner::Outcome wrote = m_steps.run([&]() -> StepRunner::Failure {
            if (!m_file || !m_file->isOpen())
                return FailureKind::FileNotOpen;
            const qint64 written = m_file->write(line, size);
            if (written != size)
                return writeFailureKind(*m_file, m_path, size - std::max<qint64>(written, 0));
            return std::nullopt;
        });
        if (wrote == StepRunner::Outcome::Aborted)
            return false;
        if (wrote == StepRunner::Outcome::Skipped)
            m_skipped.emplace_back(line - m_bytes.constData(), size);
    }
    m_steps.setLine(-1);
    return true;
}

QByteArray FileWrite::keptBytes() const
{
    QByteArray written = m_bytes;
    for (auto it = m_skipped.rbegin(); it != m_skipped.rend(); ++it)
        written.remove(it->first, it->second);
    return written;
}

FailureKind FileWrite::commitFailureKind() const
{
    const QFileDevice::FileError error = m_file->error();
    if (error == QFileDevice::WriteError || error == QFileDevice::ResourceError)
        return writeFailureKind(*m_file, m_path, 0);
    return FailureKind::ReplaceFailed;
}

StepRunner::Outcome FileWrite::commit()
{
    m_steps.setLine(-1);
    const StepRunner::Outcome replaced = m_steps.run([&]() -> StepRunner::Failure {
        if (!m_file || !m_file->isOpen()) {
            if (m_opened != StepRunner::Outcome::Done)
                return FailureKind::FileNotOpen;
            // A failed replace has closed the file: write it all again for the retry.
            const QByteArray written = keptBytes();
            m_file = newFile();
            if (!m_file->open(SaveMode))
                return openFailureKind(m_path, FileUse::Replacing);
            const qint64 wrote = m_file->write(written);
            if (wrote != written.size()) {
                const FailureKind kind =
                    writeFailureKind(*m_file, m_path, written.size() - std::max<qint64>(wrote, 0));
                m_file.reset();
                return kind;
            }
        }
        // The data on the disk before the new file takes the old one's place: a crash right after the
        // swap must not leave an empty file where the old one was.
        if (!FileSync::data(*m_file)) {
            const FailureKind kind = writeFailureKind(*m_file, m_path, 0);
            m_file->cancelWriting();
            m_file.reset();
            return kind;
        }
        if (!m_file->commit())
            return commitFailureKind();
        return std::nullopt;
    });
    if (replaced != StepRunner::Outcome::Done)
        return replaced;
    // The swap itself on the disk. A folder the system cannot flush leaves the save as safe as it can be.
    const QString folder = QFileInfo(m_path).absolutePath();
    return m_steps.run([&]() -> StepRunner::Failure {
        if (!FileSync::folder(folder))
            return FailureKind::DeviceIO;
        return std::nullopt;
    }) == StepRunner::Outcome::Aborted
               ? StepRunner::Outcome::Aborted
               : StepRunner::Outcome::Done;
}

} // namespace

QString ConfigFileWriter::Result::reason() const
{
    if (!failure)
        return {};
    const FailureInfo info = failureInfo(*failure);
    if (failureLine < 0)
        return QCoreApplication::translate("ConfigFileWriter", "error %1: %2").arg(info.number).arg(info.description);
    return QCoreApplication::translate("ConfigFileWriter", "error %1: %2, line %3")
        .arg(info.number)
        .arg(info.description)
        .arg(failureLine + 1);
}

QString ConfigFileWriter::line(const ConfigItem &entry, GameEngine game)
{
    return GameLine(game).line(entry);
}

QStringList ConfigFileWriter::lines(const ItemBuffer &buffer, GameEngine game, Target target)
{
    const int count = ItemTransfer::lastWritePosition(buffer);
    const GameLine writer(game, [&] { return aliasNames(buffer, count, game); });
    QStringList result;
    result.reserve(std::max(count, 0));
    for (int i = 1; i <= count; ++i) {
        const QString line = writer.line(buffer[i]);
        result.append(target == Target::GameFile && writer.fault(buffer[i], line) ? QString() : line);
    }
    return result;
}

ConfigFileWriter::Result ConfigFileWriter::write(UserInteraction &interaction, const ItemBuffer &buffer,
                                                 const QString &path,
                             const QString &header, GameEngine game)
{
    return writePart(interaction, buffer, 1, ItemTransfer::lastWritePosition(buffer), ConfigItem(), path,
                     header, game);
}

ConfigFileWriter::Result ConfigFileWriter::writePart(UserInteraction &interaction, const ItemBuffer &buffer,
                                                     int first, int last, const ConfigItem &after,
                                                     const QString &path, const QString &header,
                                                     GameEngine game, Target target)
{
    FileWrite file(interaction, path);
    file.buildLines(buffer, first, last, after, header, game, target);
    return file.run();
}
