#pragma once

class QAbstractItemView;

// The look of the main window's two lists: green text on black.
class ListColours
{
public:
    static void apply(QAbstractItemView *view);
};
