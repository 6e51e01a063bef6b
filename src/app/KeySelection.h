#pragma once

#include <QString>

// What the key chooser has selected: at most one highlighted label, and the chosen key name. The chosen
// name belongs to the caller and outlives the chooser: it keeps the name chosen last across openings,
// also after Cancel.
class KeySelection
{
public:
    explicit KeySelection(QString &chosenKey) : m_chosenKey(chosenKey) {}

    // The highlighted label, or -1 for none.
    int highlighted() const { return m_highlighted; }
    const QString &chosenKey() const { return m_chosenKey; }

    // Highlights the label and chooses its key name; false when it was highlighted already, which
    // changes nothing.
    bool select(int label);
    // On opening: highlights the label the key name stands for, where the chooser knows that name.
    // Otherwise nothing is highlighted and the chosen name stays as it was.
    void preselect(const QString &keyName);
    // A key of the real keyboard came up: selects its label; false when it has none.
    bool keyReleased(int virtualKey);

private:
    QString &m_chosenKey;
    int m_highlighted = -1;
};
