/*
 * Redirects the per-user QSettings store into a temporary folder for a test, and offers helpers
 * that build config items, read item lists and move raw bytes in and out of files. newUserSettings
 * opens the store at whatever path was set last, so an IsolatedSettings must exist before the
 * program reads settings. It wipes the store both when made and when destroyed.
 */
#include "support/TestContext.h"

#include "app/ApplicationNames.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <memory>

IsolatedSettings::IsolatedSettings()
{
#ifdef Q_OS_WIN
    // The registry cannot be redirected, so on Windows the process-wide default format becomes an
    // INI file, which newUserSettings then picks up.
    QSettings::setDefaultFormat(QSettings::IniFormat);
#endif
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    // Runs after both setPath calls, since the check inside wipe needs the store already in m_dir.
    wipe();
}

IsolatedSettings::~IsolatedSettings()
{
    wipe();
}

void IsolatedSettings::wipe()
{
    const std::unique_ptr<QSettings> settings(newUserSettings());
    // On failure QVERIFY2 returns here, so a store outside the temporary folder is never cleared.
    QVERIFY2(QDir::fromNativeSeparators(settings->fileName()).startsWith(m_dir.path()),
             qPrintable(QStringLiteral("settings must live in the test's folder, not in ") +
                        settings->fileName()));
    settings->clear();
    settings->sync();
}

QStringList IsolatedSettings::storedKeys() const
{
    const std::unique_ptr<QSettings> settings(newUserSettings());
    // Keys of every group, each as "Group/key".
    return settings->allKeys();
}

QSettings *newUserSettings()
{
    return new QSettings(QSettings::defaultFormat(), QSettings::UserScope, ApplicationNames::organisation,
                         ApplicationNames::application);
}

QList<ConfigItem> allRows(const ConfigItemList &list)
{
    QList<ConfigItem> rows;
    // Rows are counted from 1 up to rowCount inclusive.
    for (int r = 1; r <= list.rowCount(); ++r)
        rows.append(list.row(r));
    return rows;
}

ConfigItem makeItem(const char *type, const char *name, const char *value)
{
    // A name that is none of the four types' (an empty one, one in other letter case) gives an item of no
    // type, as a file could never give.
    return {itemTypeFromName(QString::fromUtf8(type)).value_or(ItemType::None), QString::fromUtf8(name),
            QString::fromUtf8(value)};
}

QList<ConfigItem> shorthandItems(const QStringList &rows)
{
    QList<ConfigItem> result;
    for (const QString &row : rows) {
        // Drops the type letter and colon: "b:F5=say hi" gives the name "F5" and the value "say
        // hi".
        const QString body = row.mid(2);
        const qsizetype equals = body.indexOf(u'=');
        const QString name = equals < 0 ? QString() : body.left(equals);
        // With no '=' the whole body is the value and the name stays empty, so "c:text" gives a
        // nameless comment.
        const QString value = equals < 0 ? body : body.mid(equals + 1);
        // Any leading letter other than b, s or a gives a comment.
        const ItemType type = row.startsWith(u'b')   ? ItemType::KeyBinding
                              : row.startsWith(u's') ? ItemType::QuakeSetting
                              : row.startsWith(u'a') ? ItemType::CommandAlias
                                                     : ItemType::Comment;
        result.append({type, name, value});
    }
    return result;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed open or short write fails the test and returns.
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // An unreadable file reads as empty, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
