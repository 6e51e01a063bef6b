#include "app/SettingsStore.h"

#include "app/ApplicationNames.h"
#include "app/ItemType.h"
#include "app/ProgramState.h"

#include <QDir>
#include <QSettings>

namespace {

const QString Section = ApplicationNames::settingsSection;

// The platform's own store of the user's settings (the registry on Windows): the default format is the
// native one unless the host names another, as the tests do on Windows, where the registry cannot be moved
// to a folder of their own.
QSettings store()
{
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope, ApplicationNames::organisation,
                     ApplicationNames::application);
}

// The value names of the game folders: "Quake1", "Quake2", "Quake3".
QString gameFolderName(QuakeVersion version)
{
    return QStringLiteral("Quake") + QString::number(storedNumber(version) + 1);
}

QString key(const QString &section, const QString &name)
{
    return section + QLatin1Char('/') + name;
}

// The program only ever stores decimal integers in range; anything else a hand-edited store
// may hold gives the default.
int readNumber(const QString &name, int defaultValue, int lowest, int highest)
{
    const QString text = SettingsStore::read(Section, name, QString::number(defaultValue)).trimmed();
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || value < lowest || value > highest)
        return defaultValue;
    return value;
}

} // namespace

QString SettingsStore::read(const QString &section, const QString &name, const QString &defaultValue)
{
    const QVariant value = store().value(key(section, name));
    if (!value.isValid())
        return defaultValue;
    return value.toString();
}

void SettingsStore::write(const QString &section, const QString &name, const QString &text)
{
    QSettings settings = store();
    settings.setValue(key(section, name), text);
    settings.sync();
}

void SettingsStore::write(const QString &section, const QList<std::pair<QString, QString>> &values)
{
    QSettings settings = store();
    for (const auto &[name, text] : values)
        settings.setValue(key(section, name), text);
    settings.sync();
}

void SettingsStore::readOptions(ProgramState &state)
{
    state.quakeVersion = fromStoredNumber(readNumber(
        QStringLiteral("QuakeVersion"), storedNumber(QuakeVersion::Quake2), 0, int(QuakeVersionCount) - 1));
    for (const QuakeVersion version : QuakeVersions)
        state.gameFolders[version] = read(Section, gameFolderName(version), defaultGameFolder(version));
    state.defaultItemType = *itemTypeFromStoredNumber(readNumber(
        QStringLiteral("SettingType"), storedNumber(ItemType::KeyBinding), 0, int(ItemTypeCount) - 1));
}

void SettingsStore::writeOptions(const ProgramState &state)
{
    write(Section, QStringLiteral("QuakeVersion"), QString::number(storedNumber(state.quakeVersion)));
    for (const QuakeVersion version : QuakeVersions)
        write(Section, gameFolderName(version), state.gameFolders[version]);
    write(Section, QStringLiteral("SettingType"), QString::number(storedNumber(state.defaultItemType)));
}

QString SettingsStore::defaultGameFolder(QuakeVersion version)
{
    static const PerGame<const char *> Names = {{"Quake", "Quake2", "Quake3"}};
    if (!isKnownGame(version))
        return {};
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\Games\\") + QLatin1String(Names[version]);
#else
    return QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/Games/") +
                                    QLatin1String(Names[version]));
#endif
}
