#pragma once

#include <QKeyCombination>
#include <Qt>

// How a released key is matched against a command's shortcut key. The modifiers count exactly (Shift,
// Ctrl and Alt; the keypad flag is no modifier) or not at all. The plus and minus keys count only on
// the numeric keypad, which Qt marks with Qt::KeypadModifier; the main keyboard's do nothing.
class ShortcutKey
{
public:
    enum class Modifiers {
        Exactly,
        Any,
    };

    static bool matches(QKeyCombination shortcut, Modifiers rule, int qtKey, Qt::KeyboardModifiers held);
};
