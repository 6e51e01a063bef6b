#pragma once

#include <array>

// The key tables of the games: each names the keys a little otherwise. A game's profile says which one
// its bind command reads.
enum class KeyNameTable : int { Quake1, Quake2, Quake3 };
inline constexpr std::size_t KeyNameTableCount = 3;

// One key of the key chooser's drawing of a keyboard and a mouse: what it shows, the Quake key name it
// stands for, and where it lies. Places and sizes are in twips (15 to a pixel at 96 DPI).
struct KeyLabel
{
    enum class Font {
        Dialog,     // the dialog's own font
        Fixed,      // the system's fixed-pitch font
        Symbol,     // arrow heads and the Shift mark
        Underlined, // the dialog's font, underlined: the two keys with a bump for the fingers
    };

    const char *caption; // marked for translation in the context "KeyChooser"
    const char *name;    // Quake's name for the key, empty for a key that hands back no name
    const char *spoken;  // the key as a screen reader says it, marked for translation too
    int left;
    int top;
    int width;
    int height;
    Font font;
    double pointSize; // 0 for the dialog's own size
    bool enabled;
    bool rightAligned;
    // Where a key table names the key otherwise, its name there, by the table (KeyNameTable); null for
    // the name above. Quake 1 reads the keypad as the keys of the main block, Quake 3 has names of its
    // own for more keys.
    std::array<const char *, KeyNameTableCount> gameNames{};
};
