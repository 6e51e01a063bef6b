/*
 * Loads and saves the program's options through SettingsStore under one section: the chosen game,
 * one folder for each game profile, and the default item type. read fills a ProgramState, taking
 * defaults for missing or unusable values. write stores the same values back under the same value
 * names, so a write followed by a read gives back the same state.
 */
#include "games/OptionsStore.h"

#include "app/ApplicationNames.h"
#include "app/ItemType.h"
#include "app/ProgramState.h"
#include "app/SettingsStore.h"
#include "games/GameProfile.h"

namespace {

const QString Section = ApplicationNames::settingsSection;

// The program only ever stores decimal integers in range; anything else a hand-edited store
// may hold gives the default.
int readNumber(const QString &name, int defaultValue, int lowest, int highest)
{
    // The default goes in as text, so a missing value parses back to defaultValue. Trimming lets "
    // 7 " read as 7, while "7x" or "0x7" fail base-10 parsing and also give the default.
    const QString text = SettingsStore::read(Section, name, QString::number(defaultValue)).trimmed();
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || value < lowest || value > highest)
        return defaultValue;
    return value;
}

} // namespace

void OptionsStore::read(ProgramState &state)
{
    // The range 0 to GameCount - 1 keeps a hand-edited number out of gameFromStoredNumber; Quake
    // II is the default.
    state.game = gameFromStoredNumber(
        readNumber(QStringLiteral("QuakeVersion"), storedNumber(Game::Quake2), 0, int(GameCount) - 1));
    for (const GameProfile *profile : GameProfile::all()) {
        state.gameFolders[profile->game] =
            SettingsStore::read(Section, QLatin1String(profile->settingsKey), profile->defaultGameFolder());
    }
    // The same range check bounds the number before it is converted, so the converted value is
    // dereferenced at once.
    state.defaultItemType = *itemTypeFromStoredNumber(readNumber(
        QStringLiteral("SettingType"), storedNumber(ItemType::KeyBinding), 0, int(ItemTypeCount) - 1));
}

void OptionsStore::write(const ProgramState &state)
{
    SettingsStore::write(Section, QStringLiteral("QuakeVersion"), QString::number(storedNumber(state.game)));
    for (const GameProfile *profile : GameProfile::all())
        SettingsStore::write(Section, QLatin1String(profile->settingsKey), state.gameFolders[profile->game]);
    SettingsStore::write(Section, QStringLiteral("SettingType"),
                         QString::number(storedNumber(state.defaultItemType)));
}
