#include "app/SettingsStore.h"

#include "app/ItemType.h"
#include "app/ProgramState.h"

#include <QDir>
#include <QSettings>

namespace {

const QString Section = QStringLiteral("Setup");

QSettings store()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kelvantrix"),
                     QStringLiteral("Kelvantrix"));
}

QString key(const QString &section, const QString &name)
{
    return section + QLatin1Char('/') + name;
}

// The program only ever stores decimal integers in range; anything else a hand-edited store
// may hold gives the default.
qint16 readNumber(const QString &name, int defaultValue, int lowest, int highest)
{
    const QString text = SettingsStore::read(Section, name, QString::number(defaultValue)).trimmed();
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || value < lowest || value > highest)
        return qint16(defaultValue);
    return qint16(value);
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

void SettingsStore::readOptions(ProgramState &state)
{
    state.QuakeVersion = readNumber(QStringLiteral("QuakeVersion"), 1, 0, 2);
    state.Quake1 = read(Section, QStringLiteral("Quake1"), defaultGameFolder(0));
    state.Quake2 = read(Section, QStringLiteral("Quake2"), defaultGameFolder(1));
    state.Quake3 = read(Section, QStringLiteral("Quake3"), defaultGameFolder(2));
    state.SettingType = readNumber(QStringLiteral("SettingType"), 0, 0, ItemType::Count - 1);
}

void SettingsStore::writeOptions(const ProgramState &state)
{
    write(Section, QStringLiteral("QuakeVersion"), QString::number(state.QuakeVersion));
    write(Section, QStringLiteral("Quake1"), state.Quake1);
    write(Section, QStringLiteral("Quake2"), state.Quake2);
    write(Section, QStringLiteral("Quake3"), state.Quake3);
    write(Section, QStringLiteral("SettingType"), QString::number(state.SettingType));
}

QString SettingsStore::defaultGameFolder(int version)
{
    static const char *const Names[] = {"Quake", "Quake2", "Quake3"};
    if (version < 0 || version > 2)
        return {};
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\Games\\") + QLatin1String(Names[version]);
#else
    return QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/Games/") +
                                    QLatin1String(Names[version]));
#endif
}
