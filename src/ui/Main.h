#pragma once

// The start of the program: the main window, the program state from the settings store, and the
// window on the screen. Returns at once; the program then lives in the event loop.
void Main();
