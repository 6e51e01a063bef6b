#pragma once

#include "app/QuakeVersion.h"

#include <QList>
#include <QString>

#include <utility>

struct ProgramState;

// The per-user settings store: text values under the application's name (ApplicationNames), addressed by
// section and value name.
class SettingsStore
{
public:
    static QString read(const QString &section, const QString &name, const QString &defaultValue);
    static void write(const QString &section, const QString &name, const QString &text);
    // Writes several values (name, text) of the section, saving the store once.
    static void write(const QString &section, const QList<std::pair<QString, QString>> &values);

    // Reads the five options of the section "Setup" into the state, with their defaults.
    static void readOptions(ProgramState &state);
    // Writes the five options of the section "Setup" from the state.
    static void writeOptions(const ProgramState &state);

    // The default game folder of a Quake version.
    static QString defaultGameFolder(QuakeVersion version);
};
