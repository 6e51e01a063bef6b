#pragma once

#include <QList>
#include <QString>

// The names under which the build's pictures of the main window and of the program icon are built in
// (see PrerenderedSkin), shared by the program and by kelvantrix_skin_render that paints them.
class SkinResources
{
public:
    // What the background depends on besides the geometry: its captions in the current language.
    static QString captionKey();
    // The background for the current captions at a pixel ratio of 1 or 2.
    static QString background(int ratio);
    static QString icon(int size);
    // The icon's sizes, smallest first.
    static const QList<int> &iconSizes();

    // Where they all live.
    static QString prefix() { return QStringLiteral(":/skin/"); }
};
