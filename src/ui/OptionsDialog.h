#pragma once

#include "app/Game.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class UserInteraction;
struct ProgramState;

// "Options": the Quake version, the three game folders and the default type of new items. OK puts
// them into the program state and writes all five to the settings store; Cancel changes nothing.
class OptionsDialog : public QDialog
{
    Q_OBJECT

public:
    OptionsDialog(ProgramState &state, UserInteraction &interaction, QWidget *parent = nullptr);

    void accept() override;

private:
    void browse(Game game);

    ProgramState &m_state;
    UserInteraction &m_interaction;
    QComboBox *m_version;
    PerGame<QLineEdit *> m_folders{};
    QButtonGroup *m_type;
};
