#pragma once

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
        const char *name;    // object name of the area and of its command, e.g. "cmdNew"
        QRect rect;          // client coordinates
        const char *caption; // drawn on the skin; translated in the context "MainWindow"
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

    // The buttons drawn on the picture. Their captions are painted into it, for every language, when
    // the program is built (see PrerenderedSkin), so each caption lives here with its button, and the
    // button's command takes it as its text.
    static std::span<const PictureArea> pictureAreas();
    // The drawn button of that name, or null for a command that has none.
    static const PictureArea *pictureArea(QStringView name);
};
