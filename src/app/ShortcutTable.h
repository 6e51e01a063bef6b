#pragma once

#include "app/MainCommand.h"

#include <Qt>

#include <optional>

// The main window's keyboard shortcuts. Keys are named by the platform-neutral virtual-key codes of
// the physical keys (A 65 ... Z 90, keypad plus 107, keypad minus 109, F1 112 ... F12 123) and the
// modifier state by a sum: Shift 1, Ctrl 2, Alt 4.
class ShortcutTable
{
public:
    static constexpr int Shift = 1;
    static constexpr int Ctrl = 2;
    static constexpr int Alt = 4;
    static constexpr int AnyModifiers = -1;

    // The virtual-key code of a Qt key event, or 0 for a key the table does not know. The plus and
    // minus keys count only on the numeric keypad.
    static int virtualKey(int qtKey, Qt::KeyboardModifiers modifiers);
    // The modifier sum; the keypad flag is no modifier.
    static int modifierSum(Qt::KeyboardModifiers modifiers);
    // The command a released key starts, if any.
    static std::optional<MainCommand> command(int virtualKey, int modifierSum);
    static std::optional<MainCommand> command(int qtKey, Qt::KeyboardModifiers modifiers);
};
