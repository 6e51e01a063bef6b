#include "support/TestContext.h"

#include "app/ApplicationNames.h"

#include <QFile>
#include <QSettings>
#include <QTest>

IsolatedSettings::IsolatedSettings()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    wipe();
}

IsolatedSettings::~IsolatedSettings()
{
    wipe();
}

void IsolatedSettings::wipe()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, ApplicationNames::organisation,
                       ApplicationNames::application);
    QVERIFY2(settings.fileName().startsWith(m_dir.path()), "settings must live in the test's folder");
    settings.clear();
    settings.sync();
}

QStringList IsolatedSettings::storedKeys() const
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, ApplicationNames::organisation,
                       ApplicationNames::application);
    return settings.allKeys();
}

QList<ConfigItem> allRows(const ConfigItemList &list)
{
    QList<ConfigItem> rows;
    for (int r = 1; r <= list.rowCount(); ++r)
        rows.append(list.row(r));
    return rows;
}

ConfigItem makeItem(const char *type, const char *item, const char *configuration)
{
    return {QString::fromUtf8(type), QString::fromUtf8(item), QString::fromUtf8(configuration)};
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
