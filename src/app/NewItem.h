#pragma once

#include "app/ConfigItem.h"
#include "app/ItemType.h"

// The item Add item (and a new setup) starts with, one for each item type.
class NewItem
{
public:
    // The first item of an item type; an empty item for a value of no type.
    static ConfigItem ofType(ItemType type);
};
