#include "app/ItemType.h"

namespace {
const std::array<const char *, ItemType::Count> Names = {"Key binding", "Quake setting", "Command alias",
                                                         "Comment"};
}

QString ItemType::name(int index)
{
    // Shared, so that a million items do not make a million copies of four names.
    static const std::array<QString, Count> Shared = {
        QString::fromLatin1(Names[0]), QString::fromLatin1(Names[1]), QString::fromLatin1(Names[2]),
        QString::fromLatin1(Names[3])};
    if (index < 0 || index >= Count)
        return {};
    return Shared[std::size_t(index)];
}

int ItemType::index(const QString &typeName)
{
    for (int i = 0; i < Count; ++i) {
        if (typeName == QLatin1String(Names[std::size_t(i)]))
            return i;
    }
    return -1;
}
