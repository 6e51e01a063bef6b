#pragma once

#include <QString>

// The operations the program needs on the configuration folder list. Entries are numbered from 0.
class FolderList
{
public:
    virtual ~FolderList() = default;

    virtual int count() const = 0;
    virtual QString entry(int j) const = 0;
    virtual void append(const QString &folder) = 0;
    virtual void remove(int j) = 0;
    virtual void removeAll() = 0;
    // The selected entry's number, or -1 when none is selected.
    virtual int selectedIndex() const = 0;
};
