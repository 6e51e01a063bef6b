#include "app/ItemType.h"

namespace {
const std::array<const char *, ItemType::Count> Names = {"Key binding", "Quake setting", "Command alias",
                                                          "Comment"};
}

QString ItemType::name(int index)
{
    if (index < 0 || index >= Count)
        return {};
    return QString::fromLatin1(Names[std::size_t(index)]);
}

int ItemType::index(const QString &typeName)
{
    for (int i = 0; i < Count; ++i) {
        if (typeName == QLatin1String(Names[std::size_t(i)]))
            return i;
    }
    return -1;
}
