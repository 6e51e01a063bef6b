#pragma once

#include "app/KeySelection.h"
#include "app/KeyTable.h"

#include <QDialog>

#include <array>

class KeyCap;
class QKeyEvent;

// The key chooser: a keyboard and a mouse drawn as keys to click. A key is chosen by clicking it or by
// pressing it on the real keyboard (the key released last decides); OK hands back its Quake key name.
// No control takes the focus, so every key, Enter and Escape too, selects a key instead of acting on
// the dialog: OK and Cancel are clicked.
class KeyChooser : public QDialog
{
    Q_OBJECT

public:
    // chosenKey: the key name chosen last in this run, which the chooser updates and which outlives
    // it. keyName: the key name the item shows now, highlighted when the chooser knows it.
    KeyChooser(QString &chosenKey, const QString &keyName, QWidget *parent = nullptr);

    KeyCap *keyCap(int index) const { return m_keys.at(std::size_t(index)); }
    int highlighted() const { return m_selection.highlighted(); }
    // The key name OK hands back.
    const QString &chosenKey() const { return m_selection.chosenKey(); }

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void select(int label);
    void keyReleased(const QKeyEvent &key);

    KeySelection m_selection;
    std::array<KeyCap *, KeyTable::LabelCount> m_keys{};
};
