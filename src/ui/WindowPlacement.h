#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QWidget;

// Where the program's windows appear.
class WindowPlacement
{
public:
    // Centres the window, title bar and frame included where known, on the screen it is on.
    static void centreOnScreen(QWidget *window);

    // Puts the window where it stood when it was last hidden or closed (kept in the settings store under
    // the name), or centres it when nothing is kept or the kept place is off every screen now. The place
    // kept is the top-left corner of the window's inside (its client area), which is where the window
    // comes back, whether the window manager has drawn its frame yet or not. Called once the window has
    // been shown.
    static void restore(QWidget *window, const QString &name);
    // Moves the window so that its inside begins at the place.
    static void moveInside(QWidget *window, const QPoint &place);
    // From now on, keeps the window's place under the name each time it is hidden or closed.
    static void keep(QWidget *window, const QString &name);
    // Keeps the window's place under the name now.
    static void remember(const QWidget *window, const QString &name);

    // Whether a window whose frame stands at the rectangle can be reached: a piece of its top edge, where
    // its title bar is grabbed, lies on one of the screens' available areas.
    static bool isReachable(const QRect &frame, const QList<QRect> &screens);
};
