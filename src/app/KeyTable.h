#pragma once

#include "app/KeyLabel.h"

#include <QString>

#include <array>

// The key chooser's 107 key labels, and the two ways to reach one without the mouse: by the Quake key
// name it stands for (when the chooser opens on a name) and by a key of the real keyboard.
class KeyTable
{
public:
    // The 107 keys of the drawing of old, then the keys added since: the two side buttons of the mouse,
    // the semicolon and the apostrophe.
    static constexpr int LabelCount = 111;
    static constexpr int Mouse4 = 107;
    static constexpr int Mouse5 = 108;
    static constexpr int Semicolon = 109;
    static constexpr int Apostrophe = 110;

    static const std::array<KeyLabel, LabelCount> &labels();
    static const KeyLabel &label(int index) { return labels().at(std::size_t(index)); }
    // The Quake key name a label hands back (empty for none).
    static QString name(int index);
    // The name the key table gives the key of the label, where it names it otherwise than name() says.
    // Whether a game knows the name at all is for its key names to say.
    static QString nameInTable(int index, KeyNameTable table);
    // Whether opening the chooser on the label's name highlights it: the digits, Home, End, the
    // backslash and the key left of 1 never are, as ever.
    static bool isPreselectable(int index);

    // The label a key name preselects: for the names the chooser knows, compared in upper case, the
    // lowest label whose name matches; -1 for any other name.
    static int labelForKeyName(const QString &keyName);
    // The label a released key selects, by its virtual-key code; -1 for a key without one.
    static int labelForVirtualKey(int virtualKey);
};
