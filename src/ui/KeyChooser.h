#pragma once

#include "app/KeySelection.h"
#include "app/KeyTable.h"
#include "commands/StartupState.h"
#include "formats/KeyBindings.h"
#include "games/GameKeyboard.h"

#include <QDialog>

#include <array>

class KeyCap;
class QKeyEvent;
class QLabel;

// The key chooser: a keyboard and a mouse drawn as keys to click. A key is chosen by clicking it or by
// pressing it on the real keyboard (the key released last decides); OK hands back its key name in the
// setup's game. No control takes the focus, so every key, Enter and Escape too, selects a key instead of
// acting on the dialog: OK and Cancel are clicked.
//
// Each key shows whether the setup binds it (once or more than once) and what to; a key the setup's game
// cannot bind is disabled and says so. A line names the key OK will write.
class SetupScripts;

class KeyChooser : public QDialog
{
    Q_OBJECT

public:
    // chosenKey: the key name chosen last in this run, which the chooser updates and which outlives
    // it; a name the game does not know is dropped. keyName: the key name the item shows now,
    // highlighted when the chooser knows it. bindings: the setup's key bindings. gameKeys: the keys the
    // game's own files bind at start-up, where the setup does not (the key as the game writes it).
    // scripts, where given, say what each key the setup binds runs.
    KeyChooser(QString &chosenKey, const QString &keyName, Game game, const KeyBindings &bindings = {},
               QWidget *parent = nullptr, const QList<StartupState::Entry> &gameKeys = {},
               const SetupScripts *scripts = nullptr);

    KeyCap *keyCap(int index) const { return m_keys.at(std::size_t(index)); }
    int highlighted() const { return m_selection.highlighted(); }
    // The key name OK hands back.
    const QString &chosenKey() const { return m_selection.chosenKey(); }
    // What a key says about itself in its tooltip and to a screen reader.
    QString keyDescription(int index) const;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildKeys();
    void buildLegend();
    void select(int label);
    void keyReleased(const QKeyEvent &key);
    void showChosenKey();

    GameKeyboard m_keyboard;
    KeyBindings m_bindings;
    // By the key in lower case.
    QHash<QString, StartupState::Entry> m_gameKeys;
    const SetupScripts *m_scripts = nullptr;
    KeySelection m_selection;
    std::array<KeyCap *, KeyTable::LabelCount> m_keys{};
    QLabel *m_chosenLine = nullptr;
    KeyCap *m_ok = nullptr;
};
