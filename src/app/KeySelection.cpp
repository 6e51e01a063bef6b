#include "app/KeySelection.h"

#include "app/KeyTable.h"

bool KeySelection::select(int label)
{
    if (label < 0 || label >= KeyTable::LabelCount || label == m_highlighted)
        return false;
    m_highlighted = label;
    m_chosenKey = KeyTable::name(label);
    return true;
}

void KeySelection::preselect(const QString &keyName)
{
    select(KeyTable::labelForKeyName(keyName));
}

bool KeySelection::keyReleased(int virtualKey)
{
    const int label = KeyTable::labelForVirtualKey(virtualKey);
    if (label < 0)
        return false;
    select(label);
    return true;
}
