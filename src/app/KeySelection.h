#pragma once

#include <QString>
#include <QStringList>

// What the key chooser has selected: at most one highlighted label, and the chosen key name. The chosen
// name belongs to the caller and outlives the chooser: it keeps the name chosen last across openings,
// also after Cancel.
//
// Each label gives the name the selection is told for it (by default the key table's own names); a
// label without a name cannot be selected, by click, key or preselection, and changes nothing.
class KeySelection
{
public:
    explicit KeySelection(QString &chosenKey, QStringList labelNames = {});

    // The highlighted label, or -1 for none.
    int highlighted() const { return m_highlighted; }
    const QString &chosenKey() const { return m_chosenKey; }
    QString labelName(int label) const;

    // Highlights the label and chooses its key name; false when it was highlighted already or gives no
    // name, which changes nothing.
    bool select(int label);
    // On opening: highlights the first label that gives the key name (letter case does not count),
    // where that label is one the chooser preselects. Otherwise nothing is highlighted and the chosen
    // name stays as it was.
    void preselect(const QString &keyName);
    // A key of the real keyboard came up: selects its label; false when it has none.
    bool keyReleased(int virtualKey);

private:
    QString &m_chosenKey;
    QStringList m_names;
    int m_highlighted = -1;
};
