#pragma once

class QWidget;

// Where the program's windows appear.
class WindowPlacement
{
public:
    // Centres the window, title bar and frame included where known, on the screen it is on.
    static void centreOnScreen(QWidget *window);
};
