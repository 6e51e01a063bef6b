#pragma once

#include <QColor>
#include <QRect>

class QAbstractItemView;

// The look of the main window's two lists: green text on black. The list with the keyboard focus has a
// bright frame and a bright outline around its current row; the selection of the other list is dimmed.
class ListColours
{
public:
    static void apply(QAbstractItemView *view);
    // The bright green of the focus marks.
    static QColor markColour();
    // Outlines the current row (rect, in the viewport) while the view has the focus.
    static void paintCurrentMark(QAbstractItemView *view, const QRect &rect);
};
