#pragma once

#include "app/ConfigItem.h"

#include <QCoreApplication>

#include <optional>

// The item a new row starts with, by the default item type: a key binding of ESCAPE, or a setting,
// an alias or a comment with placeholder texts the user then overwrites.
class NewItem
{
    Q_DECLARE_TR_FUNCTIONS(NewItem)

public:
    // Nothing for a type index out of range.
    static std::optional<ConfigItem> ofType(int typeIndex);
};
