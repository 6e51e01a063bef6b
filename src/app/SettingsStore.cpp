#include "app/SettingsStore.h"

#include "app/ApplicationNames.h"

#include <QSettings>

namespace {

// The platform's own store of the user's settings (the registry on Windows): the default format is the
// native one unless the host names another, as the tests do on Windows, where the registry cannot be moved
// to a folder of their own.
QSettings store()
{
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope, ApplicationNames::organisation,
                     ApplicationNames::application);
}

QString key(const QString &section, const QString &name)
{
    return section + QLatin1Char('/') + name;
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
