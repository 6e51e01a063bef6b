#pragma once

struct ProgramState;

// The options the program keeps in the section "Setup" of the settings store: the game, each game's
// folder and the type of new items. The value names of the game folders are the games' profiles'.
class OptionsStore
{
public:
    // Reads the options into the state, with their defaults.
    static void read(ProgramState &state);
    // Writes the options from the state.
    static void write(const ProgramState &state);
};
