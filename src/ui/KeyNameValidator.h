#pragma once

#include "app/Game.h"
#include <QValidator>

class QLineEdit;
struct ProgramState;

// Checks a key name as the player types it against the key names of the setup's game: a name the game
// knows is accepted in any letter case and shown as the game writes it ("mouse2" becomes "MOUSE2"), the
// beginning of one may stand for now, and a character that leads to no name is refused. A text that is
// no key name already (as loaded from a row) may be edited freely until it is one.
class KeyNameValidator : public QValidator
{
    Q_OBJECT

public:
    KeyNameValidator(QLineEdit *field, const ProgramState &state);

    State validate(QString &input, int &pos) const override;
    // Whether some key name of the game begins with the text, letter case aside.
    static bool beginsKeyName(const QString &text, Game game);

private:
    const ProgramState &m_state;
    // The field's text before the change being checked.
    QString m_before;
};
