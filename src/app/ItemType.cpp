/*
 * Converts item types to and from stored numbers, English names and translated names. All of them
 * come from one table of English names, kept in the order of ItemTypes and marked for translation
 * in the context "ItemType".
 */
#include "app/ItemType.h"

#include <QCoreApplication>

namespace {
// In the order of ItemTypes.
const std::array<const char *, ItemTypeCount> Names = {
    QT_TRANSLATE_NOOP("ItemType", "Key binding"), QT_TRANSLATE_NOOP("ItemType", "Quake setting"),
    QT_TRANSLATE_NOOP("ItemType", "Command alias"), QT_TRANSLATE_NOOP("ItemType", "Comment")};

// True for the four types only; None (-1) and any other value would index Names out of range.
bool isType(ItemType type)
{
    return storedNumber(type) >= 0 && storedNumber(type) < int(ItemTypeCount);
}
} // namespace

std::optional<ItemType> itemTypeFromStoredNumber(int number)
{
    if (number < 0 || number >= int(ItemTypeCount))
        return std::nullopt;
    return ItemTypes[std::size_t(number)];
}

QString itemTypeName(ItemType type)
{
    if (!isType(type))
        return {};
    return QString::fromLatin1(Names[itemTypeIndex(type)]);
}

// Compares with the English table, so a translated name gives none.
std::optional<ItemType> itemTypeFromName(const QString &typeName)
{
    for (ItemType type : ItemTypes) {
        if (typeName == QLatin1String(Names[itemTypeIndex(type)]))
            return type;
    }
    return std::nullopt;
}

QString itemTypeDisplayName(ItemType type)
{
    if (!isType(type))
        return {};
    return QCoreApplication::translate("ItemType", Names[itemTypeIndex(type)]);
}
