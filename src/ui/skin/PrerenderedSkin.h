#pragma once

#include <QIcon>
#include <QPixmap>

// The main window's picture and the program icon as the build painted them. Painting them takes a good
// part of a start, so the build runs MainWindowSkin once (kelvantrix_skin_render) and builds the
// pictures in. They come from the same geometry as the window's mask and click areas, so nothing can
// drift apart. Where no built-in picture fits (a language whose captions were not painted, a pixel ratio
// above 2) they are painted here and now, as MainWindowSkin does.
class PrerenderedSkin
{
public:
    // The background at the given pixel ratio, as MainWindowSkin::background() paints it.
    static QPixmap background(qreal devicePixelRatio);
    // The program icon, as MainWindowSkin::windowIcon() paints it.
    static QIcon windowIcon();
};
