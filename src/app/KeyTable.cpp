/*
 * Builds the key chooser's table of labels and answers every lookup on it by label index. Each
 * label starts from key's defaults and is changed by nesting small constexpr helpers, which take
 * it by value and return the changed copy. name and nameInTable read a label's own or per-game key
 * name. labelForKeyName passes a name through the space-separated list of preselectable names
 * before it searches the table, and isPreselectable builds on it. labelForVirtualKey maps letters,
 * main-block digits and function keys through their label names, and every other key through a
 * fixed code table.
 */
#include "app/KeyTable.h"

#include <QStringList>
#include <QtGlobal>

namespace {

using Font = KeyLabel::Font;

// The base of every label is 435 by 255 twips (29 by 17 pixels at 15 twips to a pixel), in the
// dialog's own font and size, enabled, left-aligned and with no per-game names. A label given no
// spoken name is spoken as its caption, which is why the digits and function keys pass none.
// Neighbouring keys stand 480 twips apart, which leaves a 45-twip gap.
constexpr KeyLabel key(const char *caption, const char *name, int left, int top, const char *spoken = nullptr)
{
    // The values follow KeyLabel's field order: caption, name, spoken, place, size, font, point
    // size 0 (the dialog's size), enabled, not right-aligned; gameNames is not listed and keeps
    // its default of three nulls.
    return {caption, name, spoken ? spoken : caption, left, top, 435, 255, Font::Dialog, 0, true, false};
}

// Changes only the size; the top-left corner stays where key put it. Wide keys span whole key
// places: Backspace's 915 twips is two 480-twip steps less one 45-twip gap, and the tall keys' 555
// is two 300-twip rows less 45.
constexpr KeyLabel sized(KeyLabel k, int width, int height)
{
    k.width = width;
    k.height = height;
    return k;
}

// Sets the font and its size together; a size of 0 would mean the dialog's own size, which key
// already gives.
constexpr KeyLabel inFont(KeyLabel k, Font font, double pointSize)
{
    k.font = font;
    k.pointSize = pointSize;
    return k;
}

// The fixed-pitch font at 8.25 points, used for the punctuation captions and the blank key.
constexpr KeyLabel fixed(KeyLabel k)
{
    return inFont(k, Font::Fixed, 8.25);
}

// 9.75 points for the symbol captions: the arrow heads and both Shift marks.
constexpr KeyLabel symbol(KeyLabel k)
{
    return inFont(k, Font::Symbol, 9.75);
}

// Changes only the enabled flag. Each label the table disables is also built with an empty name,
// so KeySelection cannot select it through the table's names either.
constexpr KeyLabel disabled(KeyLabel k)
{
    k.enabled = false;
    return k;
}

// The names of the key in the key tables of Quake 1, 2 and 3, where they differ from the label's own name;
// null keeps it.
constexpr KeyLabel inGames(KeyLabel k, const char *quake1, const char *quake2, const char *quake3)
{
    // All three columns are replaced at once, so a null argument drops any earlier override for
    // that game, and nameInTable falls back to the label's own name there. The arguments follow
    // the order of KeyNameTable, whose value indexes the array.
    k.gameNames = {quake1, quake2, quake3};
    return k;
}

// A key of the keypad: Quake 1 reads it as the key of the main block it stands for.
constexpr KeyLabel keypad(KeyLabel k, const char *quake1)
{
    // Only the Quake 1 column is set; Quake 2 and 3 read the label's own KP_ name. For keypad 7,
    // nameInTable gives HOME for Quake 1 and KP_HOME for the other two.
    return inGames(k, quake1, nullptr, nullptr);
}

constexpr KeyLabel alignedRight(KeyLabel k)
{
    // Only the caption's alignment changes; the place and size stay as they are.
    k.rightAligned = true;
    return k;
}

// Captions and spoken names are in the context "KeyChooser", where the chooser translates them.
const std::array<KeyLabel, KeyTable::LabelCount> Labels = {{
    key(QT_TRANSLATE_NOOP("KeyChooser", "Esc"), "ESCAPE", 180, 60, QT_TRANSLATE_NOOP("KeyChooser", "Escape")),
    key(QT_TRANSLATE_NOOP("KeyChooser", "F1"), "F1", 960, 60),
    key(QT_TRANSLATE_NOOP("KeyChooser", "F2"), "F2", 1440, 60),
    key(QT_TRANSLATE_NOOP("KeyChooser", "F3"), "F3", 1920, 60),
    key(QT_TRANSLATE_NOOP("KeyChooser", "F4"), "F4", 2400, 60),
    key(QT_TRANSLATE_NOOP("KeyChooser", "F5"), "F5", 3060, 60),
    key(QT_TRANSLATE_NOOP("KeyChooser", "F6"), "F6", 3540, 60),
    key(QT_TRANSLATE_NOOP("KeyChooser", "F7"), "F7", 4020, 60),
    key(QT_TRANSLATE_NOOP("KeyChooser", "F8"), "F8", 4500, 60),
    key(QT_TRANSLATE_NOOP("KeyChooser", "F9"), "F9", 5160, 60),
    key(QT_TRANSLATE_NOOP("KeyChooser", "F10"), "F10", 5640, 60),
    key(QT_TRANSLATE_NOOP("KeyChooser", "F11"), "F11", 6120, 60),
    key(QT_TRANSLATE_NOOP("KeyChooser", "F12"), "F12", 6600, 60),
    // 13: the key left of 1, which every game names by the character it types without Shift.
    fixed(key(QT_TRANSLATE_NOOP("KeyChooser", "~"), "`", 60, 420, QT_TRANSLATE_NOOP("KeyChooser", "Tilde"))),
    key(QT_TRANSLATE_NOOP("KeyChooser", "1"), "1", 540, 420),
    key(QT_TRANSLATE_NOOP("KeyChooser", "2"), "2", 1020, 420),
    key(QT_TRANSLATE_NOOP("KeyChooser", "3"), "3", 1500, 420),
    key(QT_TRANSLATE_NOOP("KeyChooser", "4"), "4", 1980, 420),
    key(QT_TRANSLATE_NOOP("KeyChooser", "5"), "5", 2460, 420),
    key(QT_TRANSLATE_NOOP("KeyChooser", "6"), "6", 2940, 420),
    key(QT_TRANSLATE_NOOP("KeyChooser", "7"), "7", 3420, 420),
    key(QT_TRANSLATE_NOOP("KeyChooser", "8"), "8", 3900, 420),
    key(QT_TRANSLATE_NOOP("KeyChooser", "9"), "9", 4380, 420),
    key(QT_TRANSLATE_NOOP("KeyChooser", "0"), "0", 4860, 420),
    fixed(
        key(QT_TRANSLATE_NOOP("KeyChooser", "-"), "-", 5340, 420, QT_TRANSLATE_NOOP("KeyChooser", "Minus"))),
    fixed(
        key(QT_TRANSLATE_NOOP("KeyChooser", "="), "=", 5820, 420, QT_TRANSLATE_NOOP("KeyChooser", "Equals"))),
    inFont(sized(key(QT_TRANSLATE_NOOP("KeyChooser", "<--"), "BACKSPACE", 6300, 420,
                     QT_TRANSLATE_NOOP("KeyChooser", "Backspace")),
                 915, 255),
           Font::Fixed, 9),
    key(QT_TRANSLATE_NOOP("KeyChooser", "Ins"), "INS", 7500, 420, QT_TRANSLATE_NOOP("KeyChooser", "Insert")),
    key(QT_TRANSLATE_NOOP("KeyChooser", "Home"), "HOME", 7980, 420),
    key(QT_TRANSLATE_NOOP("KeyChooser", "PgUp"), "PGUP", 8460, 420,
        QT_TRANSLATE_NOOP("KeyChooser", "Page Up")),
    key(QT_TRANSLATE_NOOP("KeyChooser", "Del"), "DEL", 7500, 720, QT_TRANSLATE_NOOP("KeyChooser", "Delete")),
    key(QT_TRANSLATE_NOOP("KeyChooser", "End"), "END", 7980, 720),
    key(QT_TRANSLATE_NOOP("KeyChooser", "PgDn"), "PGDN", 8460, 720,
        QT_TRANSLATE_NOOP("KeyChooser", "Page Down")),
    sized(key(QT_TRANSLATE_NOOP("KeyChooser", "Tab"), "TAB", 60, 720), 555, 255),
    key(QT_TRANSLATE_NOOP("KeyChooser", "q"), "q", 660, 720, QT_TRANSLATE_NOOP("KeyChooser", "Q")),
    key(QT_TRANSLATE_NOOP("KeyChooser", "w"), "w", 1140, 720, QT_TRANSLATE_NOOP("KeyChooser", "W")),
    key(QT_TRANSLATE_NOOP("KeyChooser", "e"), "e", 1620, 720, QT_TRANSLATE_NOOP("KeyChooser", "E")),
    key(QT_TRANSLATE_NOOP("KeyChooser", "r"), "r", 2100, 720, QT_TRANSLATE_NOOP("KeyChooser", "R")),
    key(QT_TRANSLATE_NOOP("KeyChooser", "t"), "t", 2580, 720, QT_TRANSLATE_NOOP("KeyChooser", "T")),
    key(QT_TRANSLATE_NOOP("KeyChooser", "y"), "y", 3060, 720, QT_TRANSLATE_NOOP("KeyChooser", "Y")),
    key(QT_TRANSLATE_NOOP("KeyChooser", "u"), "u", 3540, 720, QT_TRANSLATE_NOOP("KeyChooser", "U")),
    key(QT_TRANSLATE_NOOP("KeyChooser", "i"), "i", 4020, 720, QT_TRANSLATE_NOOP("KeyChooser", "I")),
    key(QT_TRANSLATE_NOOP("KeyChooser", "o"), "o", 4500, 720, QT_TRANSLATE_NOOP("KeyChooser", "O")),
    key(QT_TRANSLATE_NOOP("KeyChooser", "p"), "p", 4980, 720, QT_TRANSLATE_NOOP("KeyChooser", "P")),
    sized(key(QT_TRANSLATE_NOOP("KeyChooser", "CapsLck"), "CAPSLOCK", 60, 1020,
              QT_TRANSLATE_NOOP("KeyChooser", "Caps Lock")),
          735, 255),
    key(QT_TRANSLATE_NOOP("KeyChooser", "a"), "a", 840, 1020, QT_TRANSLATE_NOOP("KeyChooser", "A")),
    key(QT_TRANSLATE_NOOP("KeyChooser", "s"), "s", 1320, 1020, QT_TRANSLATE_NOOP("KeyChooser", "S")),
    key(QT_TRANSLATE_NOOP("KeyChooser", "d"), "d", 1800, 1020, QT_TRANSLATE_NOOP("KeyChooser", "D")),
    inFont(key(QT_TRANSLATE_NOOP("KeyChooser", "f"), "f", 2280, 1020, QT_TRANSLATE_NOOP("KeyChooser", "F")),
           Font::Underlined, 8.25),
    key(QT_TRANSLATE_NOOP("KeyChooser", "g"), "g", 2760, 1020, QT_TRANSLATE_NOOP("KeyChooser", "G")),
    key(QT_TRANSLATE_NOOP("KeyChooser", "h"), "h", 3240, 1020, QT_TRANSLATE_NOOP("KeyChooser", "H")),
    inFont(key(QT_TRANSLATE_NOOP("KeyChooser", "j"), "j", 3720, 1020, QT_TRANSLATE_NOOP("KeyChooser", "J")),
           Font::Underlined, 8.25),
    key(QT_TRANSLATE_NOOP("KeyChooser", "k"), "k", 4200, 1020, QT_TRANSLATE_NOOP("KeyChooser", "K")),
    key(QT_TRANSLATE_NOOP("KeyChooser", "l"), "l", 4680, 1020, QT_TRANSLATE_NOOP("KeyChooser", "L")),
    symbol(key(QT_TRANSLATE_NOOP("KeyChooser", "⇧"), "SHIFT", 60, 1320,
               QT_TRANSLATE_NOOP("KeyChooser", "Left Shift"))),
    fixed(key(QT_TRANSLATE_NOOP("KeyChooser", "\\"), "\\", 540, 1320,
              QT_TRANSLATE_NOOP("KeyChooser", "Backslash"))),
    key(QT_TRANSLATE_NOOP("KeyChooser", "z"), "z", 1020, 1320, QT_TRANSLATE_NOOP("KeyChooser", "Z")),
    key(QT_TRANSLATE_NOOP("KeyChooser", "x"), "x", 1500, 1320, QT_TRANSLATE_NOOP("KeyChooser", "X")),
    key(QT_TRANSLATE_NOOP("KeyChooser", "c"), "c", 1980, 1320, QT_TRANSLATE_NOOP("KeyChooser", "C")),
    key(QT_TRANSLATE_NOOP("KeyChooser", "v"), "v", 2460, 1320, QT_TRANSLATE_NOOP("KeyChooser", "V")),
    key(QT_TRANSLATE_NOOP("KeyChooser", "b"), "b", 2940, 1320, QT_TRANSLATE_NOOP("KeyChooser", "B")),
    key(QT_TRANSLATE_NOOP("KeyChooser", "n"), "n", 3420, 1320, QT_TRANSLATE_NOOP("KeyChooser", "N")),
    key(QT_TRANSLATE_NOOP("KeyChooser", "m"), "m", 3900, 1320, QT_TRANSLATE_NOOP("KeyChooser", "M")),
    // 63: a blank key that hands back no name, so it cannot be chosen.
    disabled(fixed(key(" ", "", 4380, 1320, QT_TRANSLATE_NOOP("KeyChooser", "Blank key")))),
    key(QT_TRANSLATE_NOOP("KeyChooser", "+"), "+", 4860, 1320, QT_TRANSLATE_NOOP("KeyChooser", "Plus")),
    fixed(key(QT_TRANSLATE_NOOP("KeyChooser", "["), "[", 5460, 720,
              QT_TRANSLATE_NOOP("KeyChooser", "Left bracket"))),
    fixed(
        key(QT_TRANSLATE_NOOP("KeyChooser", ","), ",", 5160, 1020, QT_TRANSLATE_NOOP("KeyChooser", "Comma"))),
    fixed(key(QT_TRANSLATE_NOOP("KeyChooser", "."), ".", 5640, 1020,
              QT_TRANSLATE_NOOP("KeyChooser", "Period"))),
    key(QT_TRANSLATE_NOOP("KeyChooser", "?"), "?", 5340, 1320,
        QT_TRANSLATE_NOOP("KeyChooser", "Question mark")),
    alignedRight(sized(key(QT_TRANSLATE_NOOP("KeyChooser", "Return /enter"), "ENTER", 6420, 720,
                           QT_TRANSLATE_NOOP("KeyChooser", "Enter")),
                       795, 555)),
    fixed(key(QT_TRANSLATE_NOOP("KeyChooser", "]"), "]", 5940, 720,
              QT_TRANSLATE_NOOP("KeyChooser", "Right bracket"))),
    fixed(
        key(QT_TRANSLATE_NOOP("KeyChooser", "/"), "/", 6120, 1020, QT_TRANSLATE_NOOP("KeyChooser", "Slash"))),
    symbol(sized(key(QT_TRANSLATE_NOOP("KeyChooser", "⇧"), "SHIFT", 5820, 1320,
                     QT_TRANSLATE_NOOP("KeyChooser", "Right Shift")),
                 1395, 255)),
    sized(key(QT_TRANSLATE_NOOP("KeyChooser", "Ctrl"), "CTRL", 60, 1620,
              QT_TRANSLATE_NOOP("KeyChooser", "Left Ctrl")),
          615, 255),
    sized(key(QT_TRANSLATE_NOOP("KeyChooser", "Alt"), "ALT", 1140, 1620,
              QT_TRANSLATE_NOOP("KeyChooser", "Left Alt")),
          615, 255),
    sized(key(QT_TRANSLATE_NOOP("KeyChooser", "---Space---"), "SPACE", 1800, 1620,
              QT_TRANSLATE_NOOP("KeyChooser", "Space")),
          3195, 255),
    sized(key(QT_TRANSLATE_NOOP("KeyChooser", "AltGr"), "ALT", 5040, 1620), 615, 255),
    sized(key(QT_TRANSLATE_NOOP("KeyChooser", "Ctrl"), "CTRL", 6600, 1620,
              QT_TRANSLATE_NOOP("KeyChooser", "Right Ctrl")),
          615, 255),
    symbol(key(QT_TRANSLATE_NOOP("KeyChooser", "▲"), "UPARROW", 7980, 1320,
               QT_TRANSLATE_NOOP("KeyChooser", "Up arrow"))),
    symbol(key(QT_TRANSLATE_NOOP("KeyChooser", "▼"), "DOWNARROW", 7980, 1620,
               QT_TRANSLATE_NOOP("KeyChooser", "Down arrow"))),
    symbol(key(QT_TRANSLATE_NOOP("KeyChooser", "◀"), "LEFTARROW", 7500, 1620,
               QT_TRANSLATE_NOOP("KeyChooser", "Left arrow"))),
    symbol(key(QT_TRANSLATE_NOOP("KeyChooser", "▶"), "RIGHTARROW", 8460, 1620,
               QT_TRANSLATE_NOOP("KeyChooser", "Right arrow"))),
    disabled(sized(key(QT_TRANSLATE_NOOP("KeyChooser", "PrtScr"), "", 7380, 60,
                       QT_TRANSLATE_NOOP("KeyChooser", "Print Screen")),
                   495, 255)),
    disabled(sized(key(QT_TRANSLATE_NOOP("KeyChooser", "ScrLck"), "", 7920, 60,
                       QT_TRANSLATE_NOOP("KeyChooser", "Scroll Lock")),
                   555, 255)),
    sized(key(QT_TRANSLATE_NOOP("KeyChooser", "Break"), "PAUSE", 8520, 60,
              QT_TRANSLATE_NOOP("KeyChooser", "Pause")),
          555, 255),
    // Of the games only Quake 3 names Num Lock and the keypad's *; Quake 1 reads the keypad operators as
    // the keys of the main block.
    inGames(key(QT_TRANSLATE_NOOP("KeyChooser", "Num"), "", 9120, 420,
                QT_TRANSLATE_NOOP("KeyChooser", "Num Lock")),
            nullptr, nullptr, "KP_NUMLOCK"),
    inGames(fixed(key(QT_TRANSLATE_NOOP("KeyChooser", "/"), "", 9600, 420,
                      QT_TRANSLATE_NOOP("KeyChooser", "Keypad slash"))),
            "/", "KP_SLASH", "KP_SLASH"),
    inGames(fixed(key(QT_TRANSLATE_NOOP("KeyChooser", "*"), "", 10080, 420,
                      QT_TRANSLATE_NOOP("KeyChooser", "Keypad asterisk"))),
            "*", "*", "KP_STAR"),
    inGames(fixed(key(QT_TRANSLATE_NOOP("KeyChooser", "-"), "", 10560, 420,
                      QT_TRANSLATE_NOOP("KeyChooser", "Keypad minus"))),
            "-", "KP_MINUS", "KP_MINUS"),
    keypad(key(QT_TRANSLATE_NOOP("KeyChooser", "7"), "KP_HOME", 9120, 720,
               QT_TRANSLATE_NOOP("KeyChooser", "Keypad 7")),
           "HOME"),
    keypad(key(QT_TRANSLATE_NOOP("KeyChooser", "8"), "KP_UPARROW", 9600, 720,
               QT_TRANSLATE_NOOP("KeyChooser", "Keypad 8")),
           "UPARROW"),
    keypad(key(QT_TRANSLATE_NOOP("KeyChooser", "9"), "KP_PGUP", 10080, 720,
               QT_TRANSLATE_NOOP("KeyChooser", "Keypad 9")),
           "PGUP"),
    inGames(fixed(sized(key(QT_TRANSLATE_NOOP("KeyChooser", "+"), "", 10560, 720,
                            QT_TRANSLATE_NOOP("KeyChooser", "Keypad plus")),
                        435, 555)),
            "+", "KP_PLUS", "KP_PLUS"),
    keypad(key(QT_TRANSLATE_NOOP("KeyChooser", "4"), "KP_LEFTARROW", 9120, 1020,
               QT_TRANSLATE_NOOP("KeyChooser", "Keypad 4")),
           "LEFTARROW"),
    keypad(key(QT_TRANSLATE_NOOP("KeyChooser", "5"), "KP_5", 9600, 1020,
               QT_TRANSLATE_NOOP("KeyChooser", "Keypad 5")),
           "5"),
    keypad(key(QT_TRANSLATE_NOOP("KeyChooser", "6"), "KP_RIGHTARROW", 10080, 1020,
               QT_TRANSLATE_NOOP("KeyChooser", "Keypad 6")),
           "RIGHTARROW"),
    keypad(key(QT_TRANSLATE_NOOP("KeyChooser", "1"), "KP_END", 9120, 1320,
               QT_TRANSLATE_NOOP("KeyChooser", "Keypad 1")),
           "END"),
    keypad(key(QT_TRANSLATE_NOOP("KeyChooser", "2"), "KP_DOWNARROW", 9600, 1320,
               QT_TRANSLATE_NOOP("KeyChooser", "Keypad 2")),
           "DOWNARROW"),
    keypad(key(QT_TRANSLATE_NOOP("KeyChooser", "3"), "KP_PGDN", 10080, 1320,
               QT_TRANSLATE_NOOP("KeyChooser", "Keypad 3")),
           "PGDN"),
    keypad(sized(key(QT_TRANSLATE_NOOP("KeyChooser", "Enter"), "KP_ENTER", 10560, 1320,
                     QT_TRANSLATE_NOOP("KeyChooser", "Keypad Enter")),
                 435, 555),
           "ENTER"),
    keypad(sized(key(QT_TRANSLATE_NOOP("KeyChooser", "0"), "KP_INS", 9120, 1620,
                     QT_TRANSLATE_NOOP("KeyChooser", "Keypad 0")),
                 915, 255),
           "INS"),
    keypad(fixed(key(QT_TRANSLATE_NOOP("KeyChooser", "."), "KP_DEL", 10080, 1620,
                     QT_TRANSLATE_NOOP("KeyChooser", "Keypad period"))),
           "DEL"),
    sized(key(QT_TRANSLATE_NOOP("KeyChooser", "Left"), "MOUSE1", 2340, 2580,
              QT_TRANSLATE_NOOP("KeyChooser", "Left mouse button")),
          675, 255),
    sized(key(QT_TRANSLATE_NOOP("KeyChooser", "Middle"), "MOUSE3", 3060, 2580,
              QT_TRANSLATE_NOOP("KeyChooser", "Middle mouse button")),
          675, 255),
    sized(key(QT_TRANSLATE_NOOP("KeyChooser", "Right"), "MOUSE2", 3780, 2580,
              QT_TRANSLATE_NOOP("KeyChooser", "Right mouse button")),
          675, 255),
    sized(key(QT_TRANSLATE_NOOP("KeyChooser", "Wheel up"), "MWHEELUP", 2880, 2280,
              QT_TRANSLATE_NOOP("KeyChooser", "Mouse wheel up")),
          1035, 255),
    sized(key(QT_TRANSLATE_NOOP("KeyChooser", "Wheel down"), "MWHEELDOWN", 2880, 2880,
              QT_TRANSLATE_NOOP("KeyChooser", "Mouse wheel down")),
          1035, 255),
    // The keys added to the drawing of old: the mouse's side buttons beside its left button, which only
    // Quake 3 names, and the semicolon and apostrophe keys in the room right of AltGr.
    sized(key(QT_TRANSLATE_NOOP("KeyChooser", "Button 4"), "MOUSE4", 1560, 2880,
              QT_TRANSLATE_NOOP("KeyChooser", "Mouse button 4")),
          735, 255),
    sized(key(QT_TRANSLATE_NOOP("KeyChooser", "Button 5"), "MOUSE5", 1560, 2280,
              QT_TRANSLATE_NOOP("KeyChooser", "Mouse button 5")),
          735, 255),
    fixed(key(QT_TRANSLATE_NOOP("KeyChooser", ";"), "SEMICOLON", 5700, 1620,
              QT_TRANSLATE_NOOP("KeyChooser", "Semicolon"))),
    fixed(key(QT_TRANSLATE_NOOP("KeyChooser", "'"), "'", 6150, 1620,
              QT_TRANSLATE_NOOP("KeyChooser", "Apostrophe"))),
}};

// The names the chooser preselects when it opens on one. The digits, HOME, END, the backslash and the
// key left of 1 are not among them. Separated by spaces.
constexpr const char *PreselectedNames =
    "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z ESCAPE TAB F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 "
    "F11 F12 INS DEL PGDN PGUP ALT SHIFT CTRL CAPSLOCK SPACE LEFTARROW RIGHTARROW UPARROW DOWNARROW "
    "- = BACKSPACE ENTER / ] [ . , ? + PAUSE KP_HOME KP_UPARROW KP_PGUP KP_LEFTARROW KP_5 "
    "KP_RIGHTARROW KP_END KP_DOWNARROW KP_PGDN KP_INS KP_DEL KP_ENTER MWHEELUP MWHEELDOWN MOUSE1 "
    "MOUSE2 MOUSE3";

// One row of the code table: the code of a real keyboard key and the position in Labels of the
// label that key selects.
struct KeyCodeLabel
{
    int virtualKey;
    // Nothing here checks this index: labelForVirtualKey returns it as it stands, so each row must
    // give its label's position in Labels.
    int label;
};

// Keys of the real keyboard other than the letters and the main block's digits, which select the
// label named by their own character.
constexpr KeyCodeLabel KeyCodeLabels[] = {
    {8, 26},
    {9, 33},
    {13, 69},
    {16, 54},
    {17, 73},
    {19, 84},
    {20, 44},
    {27, 0},
    {32, 75},
    {33, 29},
    {34, 32},
    {35, 31},
    {36, 28},
    {37, 80},
    {38, 78},
    {39, 81},
    {40, 79},
    {45, 27},
    {46, 30},
    {96, 100},
    {97, 96},
    {98, 97},
    {99, 98},
    {100, 93},
    {101, 94},
    {102, 95},
    {103, 89},
    {104, 90},
    {105, 91},
    {106, 87},
    {107, 92},
    {108, 99},
    {109, 88},
    {111, 86},
    {144, 85},
    {219, 65},                  // the key that types "["
    {221, 70},                  // the key that types "]"
    {192, 13},                  // the key that types "~"
    {186, KeyTable::Semicolon}, // keys added since
    {222, KeyTable::Apostrophe},
};

// Searches the labels' own names, exactly and case-sensitively, and ignores their per-game names.
// The first match wins, and -1 comes back when there is none. Of two labels that share a name the
// earlier one is found: SHIFT and CTRL give the left key, and ALT gives Alt rather than AltGr.
int labelNamed(const QString &name)
{
    for (int i = 0; i < KeyTable::LabelCount; ++i) {
        if (QString::fromUtf8(Labels[std::size_t(i)].name) == name)
            return i;
    }
    return -1;
}

} // namespace

const std::array<KeyLabel, KeyTable::LabelCount> &KeyTable::labels()
{
    // The table itself, for the chooser to draw. It is a namespace-scope constant, so the
    // reference stays good for the whole run.
    return Labels;
}

// The label's own name from the table. It is empty for an index out of range and for each label
// built with an empty name, such as the blank key, Print Screen, Scroll Lock and the keypad
// operators.
QString KeyTable::name(int index)
{
    if (index < 0 || index >= LabelCount)
        return {};
    return QString::fromUtf8(label(index).name);
}

// A label's name in one game's key table: its entry in that column when the label has one,
// otherwise its own name. Keypad slash gives "/" for Quake 1 and KP_SLASH for Quake 2 and 3. Num
// Lock gives KP_NUMLOCK for Quake 3 and its empty own name for the other two. Esc gives ESCAPE in
// every table.
QString KeyTable::nameInTable(int index, KeyNameTable table)
{
    if (index < 0 || index >= LabelCount)
        return {};
    const KeyLabel &k = label(index);
    const auto column = std::size_t(table);
    // A table value outside the three columns reads no column and falls back, as a null entry
    // does.
    if (column < k.gameNames.size() && k.gameNames[column])
        return QString::fromUtf8(k.gameNames[column]);
    return name(index);
}

// Whether preselect may highlight this label when the chooser opens on the label's name. A label
// passes when labelForKeyName leads back to it: the list of preselectable names decides which
// names count, and the earlier of two labels with one name wins.
bool KeyTable::isPreselectable(int index)
{
    if (index < 0 || index >= LabelCount)
        return false;
    // The keys that had no name of old, and the keys added since, have nothing to keep.
    const QString own = name(index);
    // These skip the list check. A label with no name cannot be reached by name anyway, and the
    // names of the labels from Mouse4 on, such as MOUSE4 and SEMICOLON, are not in the list, so
    // the check below would turn them down.
    if (own.isEmpty() || index >= Mouse4)
        return true;
    // True only when the name is in the list and no earlier label carries it, letter case aside.
    // Right Shift, right Ctrl and AltGr lose to the earlier keys that share their names. The
    // digits, HOME and END fail because the list lacks them, while the keypad's KP_ names pass.
    return labelForKeyName(own) == index;
}

int KeyTable::labelForKeyName(const QString &keyName)
{
    // Split once, on the first call; every later call reuses the static list.
    static const QStringList known = QString::fromLatin1(PreselectedNames).split(u' ');
    // The list is in capitals and the letter labels are named in lower case, so both sides are
    // upper-cased: "q" becomes "Q", is found in the list, and matches the label named "q".
    const QString upper = keyName.toUpper();
    // A name outside the list gives -1 even when a label carries it: "1" and "home" both return
    // -1, although labels with those names exist.
    if (!known.contains(upper))
        return -1;
    // The first label whose upper-cased name matches; for "shift" that is the left Shift, so the
    // right Shift is never returned.
    for (int i = 0; i < LabelCount; ++i) {
        if (name(i).toUpper() == upper)
            return i;
    }
    // Reached only for a listed name that no label carries.
    return -1;
}

int KeyTable::labelForVirtualKey(int virtualKey)
{
    // Letter keys come as the capital's character code, while the letter labels are named in lower
    // case: 'Q' looks up "q".
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return labelNamed(QString(QChar(virtualKey)).toLower());
    // The main block's digit labels carry the digit itself. The keypad's digit labels are named
    // KP_..., so these codes never reach them.
    if (virtualKey >= '0' && virtualKey <= '9')
        return labelNamed(QString(QChar(virtualKey)));
    // Function keys by their offset: 112 gives F1 (112 - 111) and 123 gives F12; codes outside
    // this range fall through to the code table.
    if (virtualKey >= 112 && virtualKey <= 123)
        return labelNamed(QStringLiteral("F%1").arg(virtualKey - 111));
    // The first row with this code wins. A code the table lacks gives -1, which
    // KeySelection::keyReleased reports as a key it did not handle.
    for (const KeyCodeLabel &k : KeyCodeLabels) {
        if (k.virtualKey == virtualKey)
            return k.label;
    }
    return -1;
}
