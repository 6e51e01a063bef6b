#pragma once

#include <Qt>
#include <QtGlobal>

// Windows virtual-key codes name the physical keys of a keyboard (A 65, F5 116, keypad 7 103, ...). This
// turns what Qt tells of a key event back into that code, so the program means the same key everywhere.
//
// Letters and the keys of "[", "]" and "~" follow the user's layout, as they do on Windows. Every other
// key is taken by its place: the keypad keys are the keypad keys with Num Lock on or off, and the digit
// row gives its digits with Shift held too. Left and right Shift give Shift, left and right Ctrl give
// Ctrl, as Windows reports them.
class VirtualKey
{
public:
    // xkbKeycode: the event's native scan code where the platform uses XKB key codes (X11, Wayland),
    // 0 where it does not or is unknown. Returns 0 for a key without a code.
    static int fromKeyEvent(int qtKey, Qt::KeyboardModifiers modifiers, quint32 xkbKeycode = 0);
};
