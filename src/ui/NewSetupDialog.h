#pragma once

#include "app/QuakeVersion.h"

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

    // The game chosen: 0 Quake 1, 1 Quake 2, 2 Quake 3.
    int quakeVersion() const;
    // The folder the dialog holds for each game.
    const std::array<QString, QuakeVersion::count> &gameFolders() const { return m_folders; }

private:
    void chooseVersion(int version);
    void browse();

    UserInteraction &m_interaction;
    std::array<QString, QuakeVersion::count> m_folders;
    std::array<QToolButton *, QuakeVersion::count> m_versions{};
    QLineEdit *m_folder;
};
