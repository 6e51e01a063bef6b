#pragma once

#include "app/AppContext.h"
#include "app/ConfigItemList.h"
#include "support/MemoryLists.h"
#include "support/ScriptedUserInteraction.h"

#include <QSettings>
#include <QTemporaryDir>

// A program context of its own for one test, with scripted answers and in-memory lists.
struct TestContext
{
    ScriptedUserInteraction interaction;
    MemoryConfigItemList items;
    MemoryFolderList configFolders;
    AppContext context;

    TestContext()
    {
        context.interaction = &interaction;
        context.items = &items;
        context.configFolders = &configFolders;
    }
};

// Points the per-user settings store at a fresh temporary folder, never the real user's. On Windows the
// store becomes a file there, since the registry cannot be moved.
class IsolatedSettings
{
public:
    IsolatedSettings();
    ~IsolatedSettings();
    // Removes everything stored so far.
    void wipe();
    // The stored keys of the section "Setup".
    QStringList storedKeys() const;

private:
    QTemporaryDir m_dir;
};

// The per-user settings store the program reads, wherever IsolatedSettings put it.
QSettings *newUserSettings();

// Every row of an item list, top to bottom.
QList<ConfigItem> allRows(const ConfigItemList &list);

// An item from its type's English name, its name and its value; of no type (ItemType::None) for a name
// that is none of the four.
ConfigItem makeItem(const char *type, const char *name, const char *value);

// Items written short, one per row: "b:key=command" a binding, "s:name=value" a setting (name may be
// empty), "a:name=text" an alias, "c:text" a comment.
QList<ConfigItem> shorthandItems(const QStringList &rows);

// Writes bytes to a file, for fixtures made inside a test.
void writeBytes(const QString &path, const QByteArray &bytes);
QByteArray readBytes(const QString &path);
