#pragma once

#include "ui/skin/MainWindowGeometry.h"

#include <QIcon>
#include <QPixmap>
#include <QStringList>

class QPainter;

// The painted look of the main window: a gunmetal plate cut to the window's shape, with the command
// buttons drawn on it. Everything is derived from MainWindowGeometry, so the picture always lines up
// with the window mask and the click areas. All functions are deterministic: the same call gives the
// same pixels on every run.
class MainWindowSkin
{
public:
    enum class AreaState { Normal, Hover, Pressed };

    // The whole client area (MainWindowGeometry::clientSize() logical pixels) at the given pixel ratio.
    // Pixels outside MainWindowGeometry::clientRegion() are transparent.
    static QPixmap background(qreal devicePixelRatio = 1.0);

    // Feedback for a picture area, painted over background() in client coordinates. Hover and Pressed
    // paint the whole button again in that state and never draw outside area.rect; Normal paints
    // nothing, since the background already shows the button at rest.
    static void paintAreaState(QPainter &painter, const MainWindowGeometry::PictureArea &area,
                               AreaState state);

    // The program's icon in the same style, with pixmaps from 16 to 256 pixels.
    static QIcon windowIcon();

    // How a picture area's caption is set in the current language: its lines, their size in pixels, and
    // whether every line fits the button's face at that size.
    struct CaptionFit
    {
        QStringList lines;
        qreal pixelSize = 0;
        bool fits = false;
    };
    static CaptionFit captionFit(const MainWindowGeometry::PictureArea &area);
};
