#include "app/ItemType.h"

#include <QCoreApplication>

namespace {
const std::array<const char *, ItemTypeCount> Names = {
    QT_TRANSLATE_NOOP("ItemType", "Key binding"), QT_TRANSLATE_NOOP("ItemType", "Quake setting"),
    QT_TRANSLATE_NOOP("ItemType", "Command alias"), QT_TRANSLATE_NOOP("ItemType", "Comment")};

// Shared, so that a million items do not make a million copies of four names.
const std::array<QString, ItemTypeCount> &shared()
{
    static const std::array<QString, ItemTypeCount> names = {
        QString::fromLatin1(Names[0]), QString::fromLatin1(Names[1]), QString::fromLatin1(Names[2]),
        QString::fromLatin1(Names[3])};
    return names;
}
} // namespace

std::optional<ItemType> itemTypeFromStoredNumber(int number)
{
    if (number < 0 || number >= int(ItemTypeCount))
        return std::nullopt;
    return static_cast<ItemType>(number);
}

QString itemTypeName(ItemType type)
{
    const int index = storedNumber(type);
    if (index < 0 || index >= int(ItemTypeCount))
        return {};
    return shared()[std::size_t(index)];
}

std::optional<ItemType> itemTypeFromName(const QString &typeName)
{
    // The length and the first letter leave one name to compare; most type names are the shared
    // ones, found by their storage without comparing text.
    ItemType candidate;
    switch (typeName.size()) {
    case 11:
        candidate = ItemType::KeyBinding;
        break;
    case 13:
        candidate = typeName.front() == u'Q' ? ItemType::QuakeSetting : ItemType::CommandAlias;
        break;
    case 7:
        candidate = ItemType::Comment;
        break;
    default:
        return std::nullopt;
    }
    const auto index = std::size_t(storedNumber(candidate));
    if (typeName.constData() == shared()[index].constData())
        return candidate;
    const char *name = Names[index];
    for (qsizetype i = 0; i < typeName.size(); ++i) {
        if (typeName[i].unicode() != char16_t(name[i]))
            return std::nullopt;
    }
    return candidate;
}

bool hasItemType(const QString &typeName, ItemType type)
{
    return itemTypeFromName(typeName) == type;
}

QString itemTypeDisplayName(const QString &typeName)
{
    const std::optional<ItemType> type = itemTypeFromName(typeName);
    if (!type)
        return typeName;
    return QCoreApplication::translate("ItemType", Names[std::size_t(storedNumber(*type))]);
}
