#pragma once

#include "app/ConfigItem.h"

// The item Add item (and a new setup) starts with, one for each item type.
class NewItem
{
public:
    // The first item of an item type; an empty item for a type out of range.
    static ConfigItem ofType(int type);
};
