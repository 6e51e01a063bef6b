#pragma once

#include <QString>

#include <array>

// The four item types. The index is what the default item type and the type buttons hold;
// the name is what the list's first column and the buffer carry, compared exactly.
class ItemType
{
public:
    static constexpr int KeyBinding = 0;
    static constexpr int QuakeSetting = 1;
    static constexpr int CommandAlias = 2;
    static constexpr int Comment = 3;
    static constexpr int Count = 4;

    // The type name of an index, or an empty string for an index out of range.
    static QString name(int index);
    // The index of a type name (exact, case-sensitive), or -1.
    static int index(const QString &typeName);
    // The type name as the user reads it, in the user's language. The type name itself is what files
    // and lists hold; a text that is none of the four comes back as it is.
    static QString displayName(const QString &typeName);
};
