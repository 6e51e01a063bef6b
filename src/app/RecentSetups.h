#pragma once

#include <QString>
#include <QStringList>

// The setups opened or saved last, newest first, kept in the settings store (section "RecentSetups",
// values "File1" to "File8") so that they are offered again after a restart.
class RecentSetups
{
public:
    static constexpr int Limit = 8;

    static QStringList list();
    // Puts the file first; an older mention of it goes, and the ninth file drops out.
    static void add(const QString &path);
    static void remove(const QString &path);
    // The folders of the recent setups, newest first, each once.
    static QStringList folders();
};
