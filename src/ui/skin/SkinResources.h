#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// The names under which the build's pictures of the main window and of the program icon are built in
// (see PrerenderedSkin), shared by the program and by kelvantrix_skin_render that paints them.
class SkinResources
{
public:
    // What the background depends on besides the geometry: its captions in the current language.
    static QString captionKey();
    // The background for the current captions at a pixel ratio of 1 or 2, and the icon in one size.
    // Both are the bare pixels, premultiplied ARGB32 in the byte order of the machine that built the
    // program, which the resource compiler compresses: that loads several times faster than a PNG.
    static QString background(int ratio);
    static QString icon(int size);

    // The pixels of a picture, or a null image when the resource is missing or not of that size.
    static QImage load(const QString &resource, QSize pixels);
    // What load() reads.
    static QByteArray pixels(const QImage &image);
    // The icon's sizes, smallest first.
    static const QList<int> &iconSizes();

    // Where they all live.
    static QString prefix() { return QStringLiteral(":/skin/"); }
};
