#include "formats/ConfigFileWriter.h"

#include "app/ItemBuffer.h"
#include "app/ItemType.h"
#include "formats/Cp1252.h"
#include "formats/FileFailure.h"
#include "formats/GameCommands.h"
#include "formats/GameLine.h"
#include "formats/LineSource.h"
#include "formats/StepRunner.h"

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

    void append(QStringView text)
    {
        Cp1252::encodeInto(text, bytes);
        endLine();
    }
    // The pieces go straight into the bytes: the writer's way for most lines.
    void append(const GameLine::PlainLine &line)
    {
        const qsizetype start = bytes.size();
        bytes.resize(start + line.lead.size() + line.item.size() + line.value.size() + 5);
        char *out = bytes.data() + start;
        qsizetype n = Cp1252::encodeTo(line.lead, out);
        n += Cp1252::encodeTo(line.item, out + n);
        out[n++] = ' ';
        out[n++] = '"';
        n += Cp1252::encodeTo(line.value, out + n);
        out[n++] = '"';
        out[n++] = '\r';
        out[n++] = '\n';
        bytes.truncate(start + n);
        ends.push_back(bytes.size());
    }
    void endLine()
    {
        bytes.append("\r\n", 2);
        ends.push_back(bytes.size());
    }
    // The same lines without those left out.
    QByteArray without(const std::vector<std::size_t> &leftOut) const
    {
        QByteArray kept = bytes;
        for (auto it = leftOut.rbegin(); it != leftOut.rend(); ++it)
            kept.remove(start(*it), ends[*it] - start(*it));
        return kept;
    }
};

// The names of the aliases the items define: in the games that have aliases, a Quake setting of
// that name is a command.
QSet<QString> aliasNames(const ItemBuffer &buffer, int count, int quakeVersion)
{
    QSet<QString> names;
    if (!GameCommands::hasAliasCommand(quakeVersion))
        return names;
    for (int i = 1; i <= count; ++i) {
        if (ItemType::index(buffer[i].typeName) == ItemType::CommandAlias)
            names.insert(buffer[i].item.toLower());
    }
    return names;
}

} // namespace

QString ConfigFileWriter::line(const ConfigItem &entry, int quakeVersion)
{
    return GameLine(quakeVersion).line(entry);
}

QStringList ConfigFileWriter::lines(const ItemBuffer &buffer, int quakeVersion)
{
    const int count = std::min(buffer.itemCount(), ItemBuffer::LastPosition);
    const GameLine game(quakeVersion, aliasNames(buffer, count, quakeVersion));
    QStringList result;
    result.reserve(std::max(count, 0));
    for (int i = 1; i <= count; ++i)
        result.append(game.line(buffer[i]));
    return result;
}

bool ConfigFileWriter::write(UserInteraction &interaction, const ItemBuffer &buffer, const QString &path,
                             const QString &header, int quakeVersion)
{
    const int count = std::min(buffer.itemCount(), ItemBuffer::LastPosition);
    return writePart(interaction, buffer, 1, count, ConfigItem(), path, header, quakeVersion);
}

bool ConfigFileWriter::writePart(UserInteraction &interaction, const ItemBuffer &buffer, int first, int last,
                                 const ConfigItem &after, const QString &path, const QString &header,
                                 int quakeVersion)
{
    const int count = std::min(buffer.itemCount(), ItemBuffer::LastPosition);
    last = std::min(last, count);
    StepRunner steps(interaction, StepRunner::Direction::Writing, path);

    // Every line is built before the file is touched.
    EncodedLines lines;
    qsizetype estimate = header.size() + 2;
    for (int i = first; i <= last; ++i)
        estimate += buffer[i].item.size() + buffer[i].configuration.size() + 12;
    lines.bytes.reserve(estimate);
    lines.ends.reserve(std::size_t(std::max(last - first + 3, 0)));
    if (last >= 0)
        lines.append(header);
    const GameLine game(quakeVersion, aliasNames(buffer, count, quakeVersion));
    for (int i = first; i <= last; ++i) {
        if (const auto plain = game.plainLine(buffer[i]))
            lines.append(*plain);
        else
            lines.append(game.line(buffer[i]));
    }
    if (!after.isEmpty())
        lines.append(game.line(after));

    // A line longer than the reader takes would make a file that cannot be opened again: such a line
    // is refused before the file is touched (Ignore leaves it out).
    std::vector<std::size_t> leftOut;
    for (std::size_t k = 0; k < lines.ends.size(); ++k) {
        if (lines.length(k) <= LineSource::LongestLine)
            continue;
        steps.setLine(int(k));
        const StepRunner::Outcome fits =
            steps.run([]() -> StepRunner::Failure { return FailureKind::LineTooLongToWrite; });
        if (fits == StepRunner::Outcome::Aborted)
            return false;
        leftOut.push_back(k);
    }
    steps.setLine(-1);
    const QByteArray bytes = leftOut.empty() ? lines.bytes : lines.without(leftOut);

    const auto openFile = [&path] {
        auto file = std::make_unique<QSaveFile>(path);
        // A writable file in a folder that takes no new file is written in place.
        file->setDirectWriteFallback(true);
        return file;
    };
    auto file = openFile();
    const auto open = [&]() -> StepRunner::Failure {
        if (!file->open(QIODevice::WriteOnly))
            return openFailureKind(*file, path);
        return std::nullopt;
    };
    const StepRunner::Outcome opened = steps.run(open);
    if (opened == StepRunner::Outcome::Aborted)
        return false;

    // The bytes go in one block. Only when that fails are they written again line by line, so that
    // the line that fails gets its box.
    std::vector<std::pair<qsizetype, qsizetype>> skipped;
    if (opened != StepRunner::Outcome::Done || file->write(bytes) != bytes.size()) {
        if (opened == StepRunner::Outcome::Done) {
            file->cancelWriting();
            file = openFile();
            if (steps.run(open) == StepRunner::Outcome::Aborted)
                return false;
        }
        EncodedLines kept;
        kept.bytes = bytes;
        for (std::size_t k = 0, dropped = 0; k < lines.ends.size(); ++k) {
            if (dropped < leftOut.size() && leftOut[dropped] == k) {
                ++dropped;
                continue;
            }
            kept.ends.push_back((kept.ends.empty() ? 0 : kept.ends.back()) + lines.length(k) + 2);
        }
        for (std::size_t k = 0; k < kept.ends.size(); ++k) {
            const char *line = bytes.constData() + kept.start(k);
            const qsizetype size = kept.ends[k] - kept.start(k);
            const StepRunner::Outcome wrote = steps.run([&]() -> StepRunner::Failure {
                if (!file->isOpen())
                    return FailureKind::FileNotOpen;
                if (file->write(line, size) != size)
                    return FailureKind::DeviceIO;
                return std::nullopt;
            });
            if (wrote == StepRunner::Outcome::Aborted)
                return false; // the old file stays as it was
            if (wrote == StepRunner::Outcome::Skipped)
                skipped.emplace_back(line - bytes.constData(), size);
        }
    }

    // The old file is replaced only now, when every line is written.
    return steps.run([&]() -> StepRunner::Failure {
        if (!file->isOpen()) {
            if (opened != StepRunner::Outcome::Done)
                return FailureKind::FileNotOpen;
            // A failed replace has closed the file: write it all again for the retry.
            QByteArray written = bytes;
            for (auto it = skipped.rbegin(); it != skipped.rend(); ++it)
                written.remove(it->first, it->second);
            file = openFile();
            if (!file->open(QIODevice::WriteOnly) || file->write(written) != written.size())
                return FailureKind::ReplaceFailed;
        }
        if (!file->commit())
            return FailureKind::ReplaceFailed;
        return std::nullopt;
    }) != StepRunner::Outcome::Aborted;
}
