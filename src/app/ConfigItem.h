#pragma once

#include <QString>

// One configuration item: type name, item and configuration. An entry without a type name
// is an empty entry (a hole) that every consumer skips.
struct ConfigItem
{
    QString typeName;
    QString item;
    QString configuration;

    bool isEmpty() const { return typeName.isEmpty(); }
    void clear()
    {
        typeName.clear();
        item.clear();
        configuration.clear();
    }
    friend bool operator==(const ConfigItem &, const ConfigItem &) = default;
};
