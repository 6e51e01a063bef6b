#include "app/VirtualKey.h"

#include <QChar>

namespace {

struct CodePair
{
    int from;
    int virtualKey;
};

// Keys of the numeric keypad by Qt's key, with Num Lock on (digits) or off (navigation keys).
constexpr CodePair KeypadKeys[] = {
    {Qt::Key_0, 96},         {Qt::Key_Insert, 96},  {Qt::Key_1, 97},      {Qt::Key_End, 97},
    {Qt::Key_2, 98},         {Qt::Key_Down, 98},    {Qt::Key_3, 99},      {Qt::Key_PageDown, 99},
    {Qt::Key_4, 100},        {Qt::Key_Left, 100},   {Qt::Key_5, 101},     {Qt::Key_Clear, 101},
    {Qt::Key_6, 102},        {Qt::Key_Right, 102},  {Qt::Key_7, 103},     {Qt::Key_Home, 103},
    {Qt::Key_8, 104},        {Qt::Key_Up, 104},     {Qt::Key_9, 105},     {Qt::Key_PageUp, 105},
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},   {Qt::Key_Enter, 108}, {Qt::Key_Return, 108},
    {Qt::Key_Minus, 109},    {Qt::Key_Period, 110}, {Qt::Key_Comma, 110}, {Qt::Key_Delete, 110},
    {Qt::Key_Slash, 111},
};

// The keys that follow the layout by the character they type, shifted or not.
constexpr CodePair LayoutKeys[] = {
    {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},  {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},  {Qt::Key_AsciiTilde, 192}, {Qt::Key_QuoteLeft, 192},
    {Qt::Key_Dead_Tilde, 192},  {Qt::Key_Dead_Grave, 192},
};

// XKB key codes (the Linux input codes plus 8) of keys that are the same key on every layout.
constexpr CodePair PlacedKeys[] = {
    {9, 27},   {10, '1'}, {11, '2'}, {12, '3'},  {13, '4'}, {14, '5'},  {15, '6'}, {16, '7'},  {17, '8'},
    {18, '9'}, {19, '0'}, {22, 8},   {23, 9},    {36, 13},  {37, 17},   {50, 16},  {62, 16},   {63, 106},
    {64, 18},  {65, 32},  {66, 20},  {67, 112},  {68, 113}, {69, 114},  {70, 115}, {71, 116},  {72, 117},
    {73, 118}, {74, 119}, {75, 120}, {76, 121},  {77, 144}, {78, 145},  {79, 103}, {80, 104},  {81, 105},
    {82, 109}, {83, 100}, {84, 101}, {85, 102},  {86, 107}, {87, 97},   {88, 98},  {89, 99},   {90, 96},
    {91, 110}, {95, 122}, {96, 123}, {104, 108}, {105, 17}, {106, 111}, {107, 44}, {108, 165}, {110, 36},
    {111, 38}, {112, 33}, {113, 37}, {114, 39},  {115, 35}, {116, 40},  {117, 34}, {118, 45},  {119, 46},
    {127, 19}, {133, 91}, {134, 92}, {135, 93},
};

// XKB key codes of the letter keys by their place on a US keyboard: where a layout types no Latin
// letters, Windows names these keys by those places.
constexpr CodePair LetterPlaces[] = {
    {24, 'Q'}, {25, 'W'}, {26, 'E'}, {27, 'R'}, {28, 'T'}, {29, 'Y'}, {30, 'U'}, {31, 'I'}, {32, 'O'},
    {33, 'P'}, {38, 'A'}, {39, 'S'}, {40, 'D'}, {41, 'F'}, {42, 'G'}, {43, 'H'}, {44, 'J'}, {45, 'K'},
    {46, 'L'}, {52, 'Z'}, {53, 'X'}, {54, 'C'}, {55, 'V'}, {56, 'B'}, {57, 'N'}, {58, 'M'},
};

// The remaining keys by Qt's key alone, for platforms without XKB key codes.
constexpr CodePair QtKeys[] = {
    {Qt::Key_Backspace, 8},    {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},      {Qt::Key_Return, 13},
    {Qt::Key_Enter, 108},      {Qt::Key_Shift, 16},    {Qt::Key_Control, 17},     {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},       {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},      {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},      {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},         {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},        {Qt::Key_Up, 38},       {Qt::Key_Right, 39},       {Qt::Key_Down, 40},
    {Qt::Key_Print, 44},       {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},      {Qt::Key_Meta, 91},
    {Qt::Key_Menu, 93},        {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145}, {Qt::Key_AltGr, 165},
    {Qt::Key_Semicolon, 186},  {Qt::Key_Equal, 187},   {Qt::Key_Plus, 187},       {Qt::Key_Comma, 188},
    {Qt::Key_Minus, 189},      {Qt::Key_Period, 190},  {Qt::Key_Slash, 191},      {Qt::Key_Backslash, 220},
    {Qt::Key_Apostrophe, 222},
};

template <std::size_t N> int lookUp(const CodePair (&table)[N], int from)
{
    for (const CodePair &pair : table) {
        if (pair.from == from)
            return pair.virtualKey;
    }
    return 0;
}

} // namespace

int VirtualKey::fromKeyEvent(int qtKey, Qt::KeyboardModifiers modifiers, quint32 xkbKeycode)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 'A' + (qtKey - Qt::Key_A);
    if (const int key = lookUp(LayoutKeys, qtKey))
        return key;
    if (xkbKeycode != 0) {
        if (const int key = lookUp(PlacedKeys, int(xkbKeycode)))
            return key;
        // A letter of another script, on a letter key.
        if (qtKey > 0xff && qtKey < Qt::Key_Escape && QChar::isLetter(char32_t(qtKey)))
            return lookUp(LetterPlaces, int(xkbKeycode));
    }
    if (modifiers.testFlag(Qt::KeypadModifier))
        return lookUp(KeypadKeys, qtKey);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    return lookUp(QtKeys, qtKey);
}
