#pragma once

#include <QLatin1String>

// The names the program is known by: in the per-user settings store, and to the desktop.
class ApplicationNames
{
public:
    static constexpr QLatin1String organisation{"Kelvantrix"};
    static constexpr QLatin1String application{"Kelvantrix"};
    // The one section of the store the options live in.
    static constexpr QLatin1String settingsSection{"Setup"};
    // The id of the installed desktop entry, its icon and its metainfo (see resources/).
    static constexpr QLatin1String desktopEntry{"org.kelvantrix.kelvantrix"};
};
