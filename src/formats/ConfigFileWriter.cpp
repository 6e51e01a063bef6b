#include "formats/ConfigFileWriter.h"

#include "app/ItemType.h"
#include "app/Module.h"
#include "formats/Cp1252.h"
#include "formats/FileFailure.h"
#include "formats/Quoting.h"
#include "formats/StepRunner.h"

#include <QSaveFile>

#include <algorithm>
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
    QSaveFile file(path);

    if (steps.run([&]() -> StepRunner::Failure {
            if (!file.open(QIODevice::WriteOnly))
                return openFailureKind(file, path);
            return std::nullopt;
        }) == StepRunner::Outcome::Aborted)
        return false;

    QByteArray bytes;
    for (const QString &line : lines) {
        bytes.clear();
        Cp1252::encodeInto(line, bytes);
        bytes.append("\r\n", 2);
        if (steps.run([&]() -> StepRunner::Failure {
                if (!file.isOpen())
                    return FailureKind::FileNotOpen;
                if (file.write(bytes) != bytes.size())
                    return FailureKind::DeviceIO;
                return std::nullopt;
            }) == StepRunner::Outcome::Aborted) {
            file.cancelWriting();
            return false;
        }
    }

    if (steps.run([&]() -> StepRunner::Failure {
            if (!file.isOpen())
                return FailureKind::FileNotOpen;
            if (!file.commit())
                return FailureKind::ReplaceFailed;
            return std::nullopt;
        }) == StepRunner::Outcome::Aborted)
        return false;
    return true;
}
