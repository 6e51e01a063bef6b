#include "formats/ConfigFileWriter.h"

#include "app/ItemBuffer.h"
#include "app/ItemType.h"
#include "formats/Cp1252.h"
#include "formats/FileFailure.h"
#include "formats/Quoting.h"
#include "formats/StepRunner.h"

#include <QSaveFile>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// One written line, piece by piece: lead, item, gap, then the configuration between the quotes it needs.
struct LinePieces
{
    QStringView lead;
    QStringView item;
    QStringView gap;
    Quoting::QuoteMarks quotes = {false, false};
    QStringView configuration;
};

LinePieces linePieces(const ConfigItem &entry)
{
    const QStringView gap = u" ";
    const Quoting::QuoteMarks quotes = Quoting::quoteMarks(entry.configuration);
    switch (ItemType::index(entry.typeName)) {
    case ItemType::Comment:
        // Nothing of a comment is quoted.
        return {u"//", entry.item, gap, {false, false}, entry.configuration};
    case ItemType::KeyBinding:
        return {u"bind ", entry.item, gap, quotes, entry.configuration};
    case ItemType::QuakeSetting:
        // A setting without a name is a bare console command such as unbindall or +mlook, which
        // the games only accept as it stands; it reads back as the same item.
        if (entry.item.isEmpty())
            return {{}, {}, {}, {false, false}, entry.configuration};
        return {u"set ", entry.item, gap, quotes, entry.configuration};
    case ItemType::CommandAlias:
        return {u"alias ", entry.item, gap, quotes, entry.configuration};
    default:
        return {{}, entry.item, gap, quotes, entry.configuration};
    }
}

template <typename Append> void joinPieces(const LinePieces &line, Append &&append)
{
    static const QString quote = QStringLiteral("\"");
    append(line.lead);
    append(line.item);
    append(line.gap);
    if (line.quotes.front)
        append(quote);
    append(line.configuration);
    if (line.quotes.back)
        append(quote);
}

} // namespace

// All three games read these lines alike, so the game does not change them yet.
QString ConfigFileWriter::line(const ConfigItem &entry, [[maybe_unused]] int quakeVersion)
{
    QString line;
    joinPieces(linePieces(entry), [&](QStringView piece) { line.append(piece); });
    return line;
}

bool ConfigFileWriter::write(UserInteraction &interaction, const ItemBuffer &buffer, const QString &path,
                             const QString &header, [[maybe_unused]] int quakeVersion)
{
    const int count = std::min(buffer.itemCount(), ItemBuffer::LastPosition);

    // Every line is built before the file is touched: the bytes of all lines, and where each ends.
    QByteArray bytes;
    qsizetype estimate = header.size() + 2;
    for (int i = 1; i <= count; ++i)
        estimate += buffer[i].item.size() + buffer[i].configuration.size() + 12;
    bytes.reserve(estimate);
    std::vector<qsizetype> lineEnds;
    lineEnds.reserve(std::size_t(std::max(count + 1, 0)));
    const auto endLine = [&] {
        bytes.append("\r\n", 2);
        lineEnds.push_back(bytes.size());
    };
    if (count >= 0) {
        Cp1252::encodeInto(header, bytes);
        endLine();
    }
    for (int i = 1; i <= count; ++i) {
        joinPieces(linePieces(buffer[i]), [&](QStringView piece) { Cp1252::encodeInto(piece, bytes); });
        endLine();
    }

    StepRunner steps(interaction, StepRunner::Direction::Writing, path);
    auto file = std::make_unique<QSaveFile>(path);

    const StepRunner::Outcome opened = steps.run([&]() -> StepRunner::Failure {
        if (!file->open(QIODevice::WriteOnly))
            return openFailureKind(*file, path);
        return std::nullopt;
    });
    if (opened == StepRunner::Outcome::Aborted)
        return false;

    // Lines whose write was skipped, so that a retried replace writes again exactly what was written.
    std::vector<std::pair<qsizetype, qsizetype>> skipped;
    qsizetype start = 0;
    for (const qsizetype end : lineEnds) {
        const char *line = bytes.constData() + start;
        const qsizetype size = end - start;
        start = end;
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

    // The old file is replaced only now, when every line is written.
    return steps.run([&]() -> StepRunner::Failure {
        if (!file->isOpen()) {
            if (opened != StepRunner::Outcome::Done)
                return FailureKind::FileNotOpen;
            // A failed replace has closed the file: write it all again for the retry.
            QByteArray written = bytes;
            for (auto it = skipped.rbegin(); it != skipped.rend(); ++it)
                written.remove(it->first, it->second);
            file = std::make_unique<QSaveFile>(path);
            if (!file->open(QIODevice::WriteOnly) || file->write(written) != written.size())
                return FailureKind::ReplaceFailed;
        }
        if (!file->commit())
            return FailureKind::ReplaceFailed;
        return std::nullopt;
    }) != StepRunner::Outcome::Aborted;
}
