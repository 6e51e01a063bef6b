/*
 * Keeps the key chooser's highlight and writes each chosen name straight into the caller's string.
 * Clicks, preselection and key releases all end in select, the only place where either changes.
 */
#include "app/KeySelection.h"

#include "app/KeyTable.h"

KeySelection::KeySelection(QString &chosenKey, QStringList labelNames)
    : m_chosenKey(chosenKey), m_names(std::move(labelNames))
{
    // A list of the wrong length is replaced whole by the table's names, so at() finds an entry
    // for every label below LabelCount.
    if (m_names.size() != KeyTable::LabelCount) {
        m_names.clear();
        for (int i = 0; i < KeyTable::LabelCount; ++i)
            m_names.append(KeyTable::name(i));
    }
}

QString KeySelection::labelName(int label) const
{
    return label >= 0 && label < KeyTable::LabelCount ? m_names.at(label) : QString();
}

bool KeySelection::select(int label)
{
    if (label < 0 || label >= KeyTable::LabelCount || label == m_highlighted || m_names.at(label).isEmpty())
        return false;
    m_highlighted = label;
    m_chosenKey = m_names.at(label);
    return true;
}

void KeySelection::preselect(const QString &keyName)
{
    if (keyName.isEmpty())
        return;
    for (int i = 0; i < KeyTable::LabelCount; ++i) {
        // The first match ends the search whether or not that label may be preselected.
        if (m_names.at(i).compare(keyName, Qt::CaseInsensitive) == 0) {
            if (KeyTable::isPreselectable(i))
                select(i);
            return;
        }
    }
}

bool KeySelection::keyReleased(int virtualKey)
{
    const int label = KeyTable::labelForVirtualKey(virtualKey);
    if (label < 0)
        return false;
    // True whenever the key has a label, even when select refused it.
    select(label);
    return true;
}
