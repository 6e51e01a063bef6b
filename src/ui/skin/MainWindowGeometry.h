#pragma once

#include "app/MainCommand.h"

#include <QPolygon>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

#include <span>

// Everything the main window's look and hit areas are made of. The skin, the window mask and the
// picture areas are all built from these tables, so they can never drift apart.
class MainWindowGeometry
{
public:
    struct PictureArea
    {
        const char *name;    // control name, e.g. "cmdNew"
        QRect rect;          // client coordinates
        const char *tooltip; // empty for none; translated in the context "MainWindow"
        const char *caption; // drawn on the skin; translated in the context "MainWindow"
        MainCommand command;
    };

    // Size of the client area: the outline reaches x 596 and the item list ends at y 455.
    static QSize clientSize() { return {598, 456}; }
    static QRect itemListRect() { return {188, 292, 373, 163}; }
    static QRect folderListRect() { return {212, 164, 364, 69}; }

    // Points 3 to 252 of the outline, as client-area offsets.
    static std::span<const QPoint> outlineOffsets();
    // The outline in client coordinates, closed along the top edge.
    static QPolygon clientOutline();
    // The window's shape in client coordinates (even-odd fill).
    static QRegion clientRegion();
    // All 254 points in window coordinates: A is caption plus frame height, B the frame width.
    static QPolygon windowPolygon(int captionAndFrameHeight, int frameWidth);

    static std::span<const PictureArea> pictureAreas();
    static const PictureArea &pictureArea(MainCommand command);
};
