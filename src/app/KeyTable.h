#pragma once

#include "app/KeyLabel.h"

#include <QString>

#include <array>

// The key chooser's 107 key labels, and the two ways to reach one without the mouse: by the Quake key
// name it stands for (when the chooser opens on a name) and by a key of the real keyboard.
class KeyTable
{
public:
    static constexpr int LabelCount = 107;

    static const std::array<KeyLabel, LabelCount> &labels();
    static const KeyLabel &label(int index) { return labels().at(std::size_t(index)); }
    // The Quake key name a label hands back (empty for none).
    static QString name(int index);

    // The label a key name preselects: for the names the chooser knows, compared in upper case, the
    // lowest label whose name matches; -1 for any other name.
    static int labelForKeyName(const QString &keyName);
    // The label a released key selects, by its virtual-key code; -1 for a key without one.
    static int labelForVirtualKey(int virtualKey);
};
