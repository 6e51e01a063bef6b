/*
 * Turns a Qt key and its modifiers into a main-window command: the key becomes a virtual-key code,
 * the modifiers a sum of Shift, Ctrl and Alt, and the first table row with that code whose
 * modifiers are Any or equal to the sum gives the command.
 */
#include "app/ShortcutTable.h"

#include <array>

struct ShortcutTable::Shortcut
{
    int virtualKey;
    int modifiers; // exact sum, or AnyModifiers
    MainCommand command;
};

namespace {

constexpr int KeypadPlus = 107;
constexpr int KeypadMinus = 109;
constexpr int F1 = 112;
constexpr int F5 = 116;

} // namespace

std::optional<MainCommand> ShortcutTable::command(int qtKey, Qt::KeyboardModifiers modifiers)
{
    constexpr int Any = AnyModifiers;
    static constexpr std::array<Shortcut, 16> Shortcuts = {{
        {'N', Ctrl, MainCommand::New},
        {'O', Ctrl, MainCommand::OpenSetup},
        {'S', Ctrl, MainCommand::SaveSetup},
        {'S', Ctrl + Shift, MainCommand::SaveAsSetup},
        {'P', Ctrl, MainCommand::Print},
        {'A', Any, MainCommand::AddFolder},
        {'R', Any, MainCommand::RemoveFolder},
        {'U', Any, MainCommand::Update},
        {KeypadPlus, Any, MainCommand::AddItem},
        {KeypadMinus, Any, MainCommand::RemoveItem},
        {'E', Any, MainCommand::EditItem},
        {'X', Any, MainCommand::Export},
        {'I', Any, MainCommand::ImportSettings},
        {F1, 0, MainCommand::Help},
        {F1, Shift, MainCommand::About},
        {F5, Any, MainCommand::Options},
    }};

    // Keys other than the letters, F1 to F12 and keypad plus and minus give 0, which no row holds.
    const int key = virtualKey(qtKey, modifiers);
    if (key == 0)
        return std::nullopt;
    const int sum = modifierSum(modifiers);
    // Rows are tried in order and the first match wins. With Shift and Ctrl held, S sums to 3, so
    // the Ctrl-only row (2) fails and Save As matches. F1 with Ctrl (sum 2) matches neither F1
    // row.
    for (const Shortcut &s : Shortcuts) {
        if (s.virtualKey == key && (s.modifiers == Any || s.modifiers == sum))
            return s.command;
    }
    return std::nullopt;
}

int ShortcutTable::virtualKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return F1 + (qtKey - Qt::Key_F1);
    // Plus and minus on the main row carry no keypad flag, so they give 0.
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (qtKey == Qt::Key_Plus)
            return KeypadPlus;
        if (qtKey == Qt::Key_Minus)
            return KeypadMinus;
    }
    return 0;
}

int ShortcutTable::modifierSum(Qt::KeyboardModifiers modifiers)
{
    // Meta and the keypad flag add nothing, so Meta+F1 sums to 0 and gives Help.
    int sum = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        sum += Shift;
    if (modifiers.testFlag(Qt::ControlModifier))
        sum += Ctrl;
    if (modifiers.testFlag(Qt::AltModifier))
        sum += Alt;
    return sum;
}
