#pragma once

#include "app/ItemType.h"
#include "app/SettingForm.h"

#include <QString>

// One configuration item: its type, its name (key name, setting name, alias name or comment text) and
// its value (command, value, alias definition or further comment text). An entry of no type is an
// empty entry (a hole) that every consumer skips. A Quake setting also keeps the form of its line.
struct ConfigItem
{
    ItemType type = ItemType::None;
    QString name;
    QString value;
    SettingForm form = SettingForm::Game;

    bool isEmpty() const { return type == ItemType::None; }
    void clear()
    {
        type = ItemType::None;
        name.clear();
        value.clear();
        form = SettingForm::Game;
    }
    // Two items are the same item when their type and both texts are. The form is how a setting's line
    // is written: a setting made in the program and written once comes back with the form its line shows.
    friend bool operator==(const ConfigItem &a, const ConfigItem &b)
    {
        return a.type == b.type && a.name == b.name && a.value == b.value;
    }
};
