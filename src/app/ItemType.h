#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

// The four item types. The list's first column and the buffer carry an item's type as its English
// type name, compared exactly (itemTypeName, itemTypeFromName); the settings store holds the default
// type as the numbers 0 to 3 (storedNumber, itemTypeFromStoredNumber).
enum class ItemType : int { KeyBinding = 0, QuakeSetting = 1, CommandAlias = 2, Comment = 3 };

// The four types, in the order the settings store numbers them and the type buttons stand.
inline constexpr std::array<ItemType, 4> ItemTypes = {ItemType::KeyBinding, ItemType::QuakeSetting,
                                                      ItemType::CommandAlias, ItemType::Comment};
inline constexpr std::size_t ItemTypeCount = ItemTypes.size();

// The number the settings store and the type buttons hold for a type.
constexpr int storedNumber(ItemType type)
{
    return static_cast<int>(type);
}

// The type of a stored number, or none for a number out of range.
std::optional<ItemType> itemTypeFromStoredNumber(int number);

// The text of the English type names that items share (itemTypeName): an item holding one of them is
// told its type by where its type name's text is, without comparing it.
namespace ItemTypeText {
inline constexpr char16_t KeyBinding[] = u"Key binding";
inline constexpr char16_t QuakeSetting[] = u"Quake setting";
inline constexpr char16_t CommandAlias[] = u"Command alias";
inline constexpr char16_t Comment[] = u"Comment";
// In the order of ItemTypes.
inline constexpr std::array<const char16_t *, ItemTypeCount> Shared = {KeyBinding, QuakeSetting, CommandAlias,
                                                                       Comment};
} // namespace ItemTypeText

// The English type name, as the list and the buffer hold it; empty for a value of no type. Every item
// of a type shares the text of its name.
QString itemTypeName(ItemType type);
// The type of a type name that is not one of the shared ones (exact, case-sensitive), or none.
std::optional<ItemType> itemTypeFromText(const QString &typeName);
// Whether a type name (exact, case-sensitive) is one of the four, and type set to its type. The
// reader and the writer ask this of every item: it gives a flag and sets the type, as GCC builds an
// optional of a type in memory by parts and reads it back whole, a stall on every item.
inline bool findItemType(const QString &typeName, ItemType &type)
{
    // The readers and the list hand over the shared names: most are found by their text's address.
    const auto *text = reinterpret_cast<const char16_t *>(typeName.constData());
    for (std::size_t i = 0; i < ItemTypeCount; ++i) {
        if (text == ItemTypeText::Shared[i]) {
            type = ItemTypes[i];
            return true;
        }
    }
    if (const std::optional<ItemType> found = itemTypeFromText(typeName)) {
        type = *found;
        return true;
    }
    return false;
}
// The type of a type name (exact, case-sensitive), or none.
inline std::optional<ItemType> itemTypeFromName(const QString &typeName)
{
    if (ItemType type; findItemType(typeName, type))
        return type;
    return std::nullopt;
}
// Whether the type name is exactly that of the type.
inline bool hasItemType(const QString &typeName, ItemType type)
{
    ItemType found;
    return findItemType(typeName, found) && found == type;
}
// The type name as the user reads it, in the user's language. The type name itself is what files and
// lists hold; a text that is none of the four comes back as it is.
QString itemTypeDisplayName(const QString &typeName);
