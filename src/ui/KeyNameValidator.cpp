/*
 * Checks each edit of a key-name field against the game in the program state. A known name in any
 * case is accepted and rewritten to the game's spelling, and a prefix of one is kept as
 * intermediate. Otherwise the edit is refused, unless the text before it was already no key name.
 * The text before the edit is kept from the field's textChanged, so during validate it holds the
 * text last shown.
 */
#include "ui/KeyNameValidator.h"

#include "app/ProgramState.h"
#include "games/GameKeyNames.h"
#include "games/GameProfile.h"

#include <QLineEdit>

KeyNameValidator::KeyNameValidator(QLineEdit *field, const ProgramState &state)
    : QValidator(field), m_state(state), m_before(field->text())
{
    connect(field, &QLineEdit::textChanged, this, [this](const QString &text) { m_before = text; });
}

bool KeyNameValidator::beginsKeyName(const QString &text, Game game)
{
    const QStringList names = GameKeyNames::names(game);
    for (const QString &name : names) {
        if (name.startsWith(text, Qt::CaseInsensitive))
            return true;
    }
    // Quake 3 takes any key as "0x" and two hex digits.
    if (GameProfile::of(game).hexKeyNames && text.size() < 4) {
        const QString hex = QStringLiteral("0x00");
        // The text is completed with the rest of "0x00", so "0x" tests "0x00" and "0x4" tests
        // "0x40"; text of four or more characters is not tried.
        if (GameKeyNames::knows(QString(text + hex.mid(text.size())), game))
            return true;
    }
    return false;
}

QValidator::State KeyNameValidator::validate(QString &input, int &pos) const
{
    const Game game = m_state.game;
    if (input.isEmpty())
        return Intermediate;
    const QString spelled = GameKeyNames::spelling(input, game);
    if (!spelled.isEmpty()) {
        if (spelled != input) {
            // The cursor moves to the end only when the game's spelling has another length; a
            // change of case alone keeps it where it is.
            if (spelled.size() != input.size())
                pos = int(spelled.size());
            input = spelled;
        }
        return Acceptable;
    }
    if (beginsKeyName(input, game))
        return Intermediate;
    const QString &before = m_before;
    // A text that was already neither a key name nor a prefix of one, such as one loaded from a
    // row, may be edited freely; an empty one may not.
    if (!before.isEmpty() && !GameKeyNames::knows(before, game) && !beginsKeyName(before, game))
        return Intermediate;
    return Invalid;
}
