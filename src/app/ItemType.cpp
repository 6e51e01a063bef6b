#include "app/ItemType.h"

#include <QCoreApplication>

#include <string>

namespace {
const std::array<const char *, ItemTypeCount> Names = {
    QT_TRANSLATE_NOOP("ItemType", "Key binding"), QT_TRANSLATE_NOOP("ItemType", "Quake setting"),
    QT_TRANSLATE_NOOP("ItemType", "Command alias"), QT_TRANSLATE_NOOP("ItemType", "Comment")};

// Shared, so that a million items do not make a million copies of four names: each is the one text of
// its name, which no copy of it allocates or counts.
const std::array<QString, ItemTypeCount> &shared()
{
    const auto name = [](const char16_t *text) {
        return QString::fromRawData(reinterpret_cast<const QChar *>(text),
                                    qsizetype(std::char_traits<char16_t>::length(text)));
    };
    static const std::array<QString, ItemTypeCount> names = {
        name(ItemTypeText::Shared[0]), name(ItemTypeText::Shared[1]), name(ItemTypeText::Shared[2]),
        name(ItemTypeText::Shared[3])};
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

std::optional<ItemType> itemTypeFromText(const QString &typeName)
{
    // The length and the first letter leave one name to compare.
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
    const char *name = Names[std::size_t(storedNumber(candidate))];
    for (qsizetype i = 0; i < typeName.size(); ++i) {
        if (typeName[i].unicode() != char16_t(name[i]))
            return std::nullopt;
    }
    return candidate;
}

QString itemTypeDisplayName(const QString &typeName)
{
    const std::optional<ItemType> type = itemTypeFromName(typeName);
    if (!type)
        return typeName;
    return QCoreApplication::translate("ItemType", Names[std::size_t(storedNumber(*type))]);
}
