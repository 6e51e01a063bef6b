#pragma once

#include <QString>

class QAbstractItemView;

// A greyed note painted inside a list while it has no rows, telling the player how to fill it. It is
// only paint: it is no row, so it never reaches a file, a selection or a count.
class EmptyListHint
{
public:
    // Paints the hint over the view's viewport; call at the end of the view's paintEvent.
    static void paint(QAbstractItemView *view, const QString &hint);
    // Keeps the view's accessible description in step: the hint while the view is empty, else nothing.
    static void describe(QAbstractItemView *view, const QString &hint, bool empty);
};
