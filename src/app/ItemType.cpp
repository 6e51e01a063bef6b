#include "app/ItemType.h"

#include <QCoreApplication>

namespace {
const std::array<const char *, ItemType::Count> Names = {
    QT_TRANSLATE_NOOP("ItemType", "Key binding"), QT_TRANSLATE_NOOP("ItemType", "Quake setting"),
    QT_TRANSLATE_NOOP("ItemType", "Command alias"), QT_TRANSLATE_NOOP("ItemType", "Comment")};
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

QString ItemType::displayName(const QString &typeName)
{
    const int i = index(typeName);
    if (i < 0)
        return typeName;
    return QCoreApplication::translate("ItemType", Names[std::size_t(i)]);
}
