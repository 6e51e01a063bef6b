/*
 * Matches a released key to a shortcut by checking the key first, then the keypad rule, then the
 * modifiers.
 */
#include "app/ShortcutKey.h"

namespace {

constexpr Qt::KeyboardModifiers Counted = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

bool keypadOnly(int qtKey)
{
    return qtKey == Qt::Key_Plus || qtKey == Qt::Key_Minus;
}

} // namespace

bool ShortcutKey::matches(QKeyCombination shortcut, Modifiers rule, int qtKey, Qt::KeyboardModifiers held)
{
    if (qtKey != shortcut.key())
        return false;
    if (keypadOnly(qtKey) && !held.testFlag(Qt::KeypadModifier))
        return false;
    // Masking with Counted drops the keypad flag, so keypad plus with no modifiers matches a plain
    // plus shortcut.
    return rule == Modifiers::Any || (held & Counted) == (shortcut.keyboardModifiers() & Counted);
}
