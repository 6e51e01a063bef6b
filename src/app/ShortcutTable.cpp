#include "app/ShortcutTable.h"

#include <array>

namespace {

struct Shortcut
{
    int virtualKey;
    int modifiers; // exact sum, or AnyModifiers
    MainCommand command;
};

constexpr int Any = ShortcutTable::AnyModifiers;
constexpr int Ctrl = ShortcutTable::Ctrl;
constexpr int Shift = ShortcutTable::Shift;

constexpr std::array<Shortcut, 16> Shortcuts = {{
    {'N', Ctrl, MainCommand::New},
    {'O', Ctrl, MainCommand::OpenSetup},
    {'S', Ctrl, MainCommand::SaveSetup},
    {'S', Ctrl + Shift, MainCommand::SaveAsSetup},
    {'P', Ctrl, MainCommand::Print},
    {'A', Any, MainCommand::AddFolder},
    {'R', Any, MainCommand::RemoveFolder},
    {'U', Any, MainCommand::Update},
    {107, Any, MainCommand::AddItem},
    {109, Any, MainCommand::RemoveItem},
    {'E', Any, MainCommand::EditItem},
    {'X', Any, MainCommand::Export},
    {'I', Any, MainCommand::ImportSettings},
    {112, 0, MainCommand::Help},
    {112, Shift, MainCommand::About},
    {116, Any, MainCommand::Options},
}};

} // namespace

int ShortcutTable::virtualKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (qtKey == Qt::Key_Plus)
            return 107;
        if (qtKey == Qt::Key_Minus)
            return 109;
    }
    return 0;
}

int ShortcutTable::modifierSum(Qt::KeyboardModifiers modifiers)
{
    int sum = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        sum += Shift;
    if (modifiers.testFlag(Qt::ControlModifier))
        sum += Ctrl;
    if (modifiers.testFlag(Qt::AltModifier))
        sum += Alt;
    return sum;
}

std::optional<MainCommand> ShortcutTable::command(int virtualKey, int modifierSum)
{
    for (const Shortcut &s : Shortcuts) {
        if (s.virtualKey == virtualKey && (s.modifiers == Any || s.modifiers == modifierSum))
            return s.command;
    }
    return std::nullopt;
}

std::optional<MainCommand> ShortcutTable::command(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const int key = virtualKey(qtKey, modifiers);
    if (key == 0)
        return std::nullopt;
    return command(key, modifierSum(modifiers));
}
