#include "formats/ConfigFileWriter.h"

#include "app/ItemType.h"
#include "app/Module.h"
#include "formats/Cp1252.h"
#include "formats/FileFailure.h"
#include "formats/Quoting.h"
#include "formats/StepRunner.h"

#include <QSaveFile>

#include <algorithm>
#include <memory>
#include <vector>

QString ConfigLine(const ConfigItem &entry)
{
    const QString gap = QStringLiteral(" ");
    switch (ItemType::index(entry.typeName)) {
    case ItemType::Comment:
        return QStringLiteral("//") + entry.item + gap + entry.configuration;
    case ItemType::KeyBinding:
        return QStringLiteral("bind ") + entry.item + gap + Quote(entry.configuration);
    case ItemType::QuakeSetting:
        // A setting without a name is a bare console command such as unbindall or +mlook, which
        // the games only accept as it stands; it reads back as the same item.
        if (entry.item.isEmpty())
            return entry.configuration;
        return QStringLiteral("set ") + entry.item + gap + Quote(entry.configuration);
    case ItemType::CommandAlias:
        return QStringLiteral("alias ") + entry.item + gap + Quote(entry.configuration);
    default:
        return entry.item + gap + Quote(entry.configuration);
    }
}

bool WriteConfigFile(Module &module, const QString &path, const QString &header)
{
    const ItemBuffer &buffer = module.buffer;
    const int count = std::min(buffer.ItemCount, ItemBuffer::LastPosition);

    // Every line is built before the file is touched.
    std::vector<QString> lines;
    lines.reserve(std::size_t(std::max(count + 1, 0)));
    if (count >= 0)
        lines.push_back(header);
    for (int i = 1; i <= count; ++i)
        lines.push_back(ConfigLine(buffer[i]));

    StepRunner steps(*module.interaction, StepRunner::Direction::Writing, path);
    auto file = std::make_unique<QSaveFile>(path);

    const StepRunner::Outcome opened = steps.run([&]() -> StepRunner::Failure {
        if (!file->open(QIODevice::WriteOnly))
            return openFailureKind(*file, path);
        return std::nullopt;
    });
    if (opened == StepRunner::Outcome::Aborted)
        return false;

    // Everything written, kept so that a retried replace can write it all again.
    QByteArray written;
    for (const QString &line : lines) {
        const qsizetype start = written.size();
        Cp1252::encodeInto(line, written);
        written.append("\r\n", 2);
        const qsizetype size = written.size() - start;
        const StepRunner::Outcome wrote = steps.run([&]() -> StepRunner::Failure {
            if (!file->isOpen())
                return FailureKind::FileNotOpen;
            if (file->write(written.constData() + start, size) != size)
                return FailureKind::DeviceIO;
            return std::nullopt;
        });
        if (wrote == StepRunner::Outcome::Aborted)
            return false; // the old file stays as it was
        if (wrote == StepRunner::Outcome::Skipped)
            written.truncate(start);
    }

    // The old file is replaced only now, when every line is written.
    return steps.run([&]() -> StepRunner::Failure {
        if (!file->isOpen()) {
            if (opened != StepRunner::Outcome::Done)
                return FailureKind::FileNotOpen;
            // A failed replace has closed the file: write it all again for the retry.
            file = std::make_unique<QSaveFile>(path);
            if (!file->open(QIODevice::WriteOnly) || file->write(written) != written.size())
                return FailureKind::ReplaceFailed;
        }
        if (!file->commit())
            return FailureKind::ReplaceFailed;
        return std::nullopt;
    }) != StepRunner::Outcome::Aborted;
}
