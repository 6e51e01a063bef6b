#pragma once

#include "app/Game.h"

#include "ui/ButtonOnlyDialog.h"

#include <array>

class QLineEdit;
class QToolButton;
class UserInteraction;
struct ProgramState;

// "New setup...": the game of the new setup and its game folder. The dialog holds a folder per game,
// copied from the program state when it is made; switching the game shows that game's folder, and
// editing the text changes only the chosen game's. OK only hides the dialog, so the next new setup
// finds it as it was left. Neither OK nor Cancel answers Enter or Escape.
class NewSetupDialog : public ButtonOnlyDialog
{
    Q_OBJECT

public:
    NewSetupDialog(const ProgramState &state, UserInteraction &interaction, QWidget *parent = nullptr);

    // The game chosen.
    Game game() const;
    // The folder the dialog holds for each game.
    const PerGame<QString> &gameFolders() const { return m_folders; }

private:
    void chooseVersion(Game game);
    void browse();

    UserInteraction &m_interaction;
    PerGame<QString> m_folders;
    PerGame<QToolButton *> m_versions{};
    QLineEdit *m_folder;
};
