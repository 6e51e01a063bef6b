#pragma once

#include "app/Module.h"
#include "support/MemoryLists.h"
#include "support/ScriptedUserInteraction.h"

#include <QTemporaryDir>

// A module of its own for one test, with scripted answers and in-memory lists.
struct TestModule
{
    ScriptedUserInteraction interaction;
    MemoryConfigItemList lstConfig;
    MemoryFolderList lstSetup;
    Module module;

    TestModule()
    {
        module.interaction = &interaction;
        module.lstConfig = &lstConfig;
        module.lstSetup = &lstSetup;
    }
};

// Points the per-user settings store at a fresh temporary folder, never the real user's.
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

// An item from three texts.
ConfigItem makeItem(const char *type, const char *item, const char *configuration);

// Writes bytes to a file, for fixtures made inside a test.
void writeBytes(const QString &path, const QByteArray &bytes);
QByteArray readBytes(const QString &path);
