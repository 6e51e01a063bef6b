#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

// The four item types, and None for an empty entry (a hole that every consumer skips). The settings
// store holds the default type as the numbers 0 to 3 (storedNumber, itemTypeFromStoredNumber); the list
// shows a type by its name in the user's language (itemTypeDisplayName).
enum class ItemType : int { None = -1, KeyBinding = 0, QuakeSetting = 1, CommandAlias = 2, Comment = 3 };

// The four types, in the order the settings store numbers them and the type buttons stand.
inline constexpr std::array<ItemType, 4> ItemTypes = {ItemType::KeyBinding, ItemType::QuakeSetting,
                                                      ItemType::CommandAlias, ItemType::Comment};
inline constexpr std::size_t ItemTypeCount = ItemTypes.size();

// The number the settings store and the type buttons hold for a type.
constexpr int storedNumber(ItemType type)
{
    return static_cast<int>(type);
}

// The position of one of the four types in ItemTypes, for arrays sized ItemTypeCount.
constexpr std::size_t itemTypeIndex(ItemType type)
{
    return std::size_t(storedNumber(type));
}

// The type of a stored number, or none for a number out of range.
std::optional<ItemType> itemTypeFromStoredNumber(int number);

// The English type name ("Key binding", ...); empty for None or a value of no type.
QString itemTypeName(ItemType type);
// The type of an English type name (exact, case-sensitive), or none.
std::optional<ItemType> itemTypeFromName(const QString &typeName);
// The type's name as the user reads it, in the user's language; empty for None.
QString itemTypeDisplayName(ItemType type);
