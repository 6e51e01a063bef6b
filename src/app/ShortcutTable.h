#pragma once

#include "app/MainCommand.h"

#include <Qt>

#include <optional>

// The main window's keyboard shortcuts: which command a released key starts.
class ShortcutTable
{
public:
    // The command that releasing qtKey with these modifiers starts, if any. The plus and minus keys
    // count only on the numeric keypad (Qt::KeypadModifier), which is no modifier of its own.
    static std::optional<MainCommand> command(int qtKey, Qt::KeyboardModifiers modifiers);

private:
    // Keys are named in the table by the platform-neutral virtual-key codes of the physical keys
    // (A 65 ... Z 90, keypad plus 107, keypad minus 109, F1 112 ... F12 123), and the modifier state
    // by a sum: Shift 1, Ctrl 2, Alt 4.
    static constexpr int Shift = 1;
    static constexpr int Ctrl = 2;
    static constexpr int Alt = 4;
    static constexpr int AnyModifiers = -1;

    struct Shortcut;
    // The virtual-key code of a Qt key, or 0 for a key the table does not know.
    static int virtualKey(int qtKey, Qt::KeyboardModifiers modifiers);
    static int modifierSum(Qt::KeyboardModifiers modifiers);
};
