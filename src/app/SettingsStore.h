#pragma once

#include <QList>
#include <QString>

#include <utility>

// The per-user settings store: text values under the application's name (ApplicationNames), addressed by
// section and value name.
class SettingsStore
{
public:
    static QString read(const QString &section, const QString &name, const QString &defaultValue);
    static void write(const QString &section, const QString &name, const QString &text);
    // Writes several values (name, text) of the section, saving the store once.
    static void write(const QString &section, const QList<std::pair<QString, QString>> &values);
};
