#pragma once

#include <QtGlobal>

#include <array>

// The command that begins a setting's line. Quake III's seta, sets and setu set the variable as set
// does and flag it too: seta makes the game save it in its own config at quit, sets shows it to the
// server browser (serverinfo), setu sends it with the player's info (userinfo).
enum class SettingCommand : quint8 {
    Game, // made in the program: the setup's game's own form for a setting the player wants kept
    Bare, // no command: the variable's name, then its value
    Set,
    Seta,
    Sets,
    Setu,
};

// The commands a line may begin with, in the order the item editor offers them.
inline constexpr std::array<SettingCommand, 5> LineSettingCommands = {
    SettingCommand::Seta, SettingCommand::Set, SettingCommand::Sets, SettingCommand::Setu,
    SettingCommand::Bare};

// How the line of a Quake setting is written, so that a setting read from a file is written back the way
// it stood: a player's "floodprot 4 4 10" stays three words, "seta sensitivity 5" keeps its seta, a
// "sets location 0" stays shown to the server browser.
struct SettingForm
{
    SettingCommand command = SettingCommand::Game;
    // The value's words stand apart, as the line had them ("set x a b c", "floodprot 4 4 10"); otherwise
    // the value is one word between quotes.
    bool apart = false;

    static const SettingForm Game;       // made in the program: written the way the setup's game takes it
    static const SettingForm Set;        // set name "value"
    static const SettingForm Bare;       // name value, the value's words apart as they stood
    static const SettingForm BareQuoted; // name "value"

    // The form of a line that begins with the command (Bare for none), its value quoted or apart.
    static constexpr SettingForm of(SettingCommand command, bool apart = false) { return {command, apart}; }

    // One number for the form, kept with a row of the list and in undo steps; 0 is Game.
    constexpr int stored() const { return int(command) * 2 + (apart ? 1 : 0); }
    static constexpr SettingForm fromStored(int number)
    {
        if (number <= 0 || number > int(SettingCommand::Setu) * 2 + 1)
            return {};
        return {SettingCommand(number / 2), (number & 1) != 0};
    }

    friend constexpr bool operator==(SettingForm a, SettingForm b)
    {
        return a.command == b.command && a.apart == b.apart;
    }
    friend constexpr bool operator!=(SettingForm a, SettingForm b) { return !(a == b); }
};

inline constexpr SettingForm SettingForm::Game{SettingCommand::Game, false};
inline constexpr SettingForm SettingForm::Set{SettingCommand::Set, false};
inline constexpr SettingForm SettingForm::Bare{SettingCommand::Bare, true};
inline constexpr SettingForm SettingForm::BareQuoted{SettingCommand::Bare, false};

// The word a line of the command begins with ("seta"); empty for Game and Bare.
constexpr const char16_t *settingCommandWord(SettingCommand command)
{
    switch (command) {
    case SettingCommand::Set:
        return u"set";
    case SettingCommand::Seta:
        return u"seta";
    case SettingCommand::Sets:
        return u"sets";
    case SettingCommand::Setu:
        return u"setu";
    case SettingCommand::Game:
    case SettingCommand::Bare:
        break;
    }
    return u"";
}
