#pragma once

#include "app/SettingForm.h"

#include <QString>

// One configuration item: type name, item and configuration. An entry without a type name
// is an empty entry (a hole) that every consumer skips. A Quake setting also keeps the form of its line.
struct ConfigItem
{
    QString typeName;
    QString item;
    QString configuration;
    SettingForm form = SettingForm::Game;

    bool isEmpty() const { return typeName.isEmpty(); }
    void clear()
    {
        typeName.clear();
        item.clear();
        configuration.clear();
        form = SettingForm::Game;
    }
    // Two items are the same item when their three texts are. The form is how a setting's line is
    // written: a setting made in the program and written once comes back with the form its line shows.
    friend bool operator==(const ConfigItem &a, const ConfigItem &b)
    {
        return a.typeName == b.typeName && a.item == b.item && a.configuration == b.configuration;
    }
};
