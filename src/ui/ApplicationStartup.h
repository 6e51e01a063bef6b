#pragma once

// The start of the program.
class ApplicationStartup
{
public:
    // Puts the main window on the screen with the program state read from the settings store.
    // Returns at once; the program then lives in the event loop.
    static void start();
};
