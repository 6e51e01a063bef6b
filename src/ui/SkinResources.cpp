/*
 * Builds the resource paths of the prerendered skin pictures; the background's name carries a key
 * made from the translated captions, so each language finds its own picture.
 */
#include "ui/SkinResources.h"

#include "ui/MainWindowGeometry.h"

#include <QCoreApplication>
#include <QCryptographicHash>

QString SkinResources::captionKey()
{
    QByteArray captions;
    for (const MainWindowGeometry::PictureArea &area : MainWindowGeometry::pictureAreas())
        captions += QCoreApplication::translate("MainWindow", area.caption).toUtf8() + '\n';
    // Each caption, translated in the MainWindow context and ended by a newline, goes into one
    // SHA-1 hash, whose first 16 hex digits form the key.
    return QString::fromLatin1(QCryptographicHash::hash(captions, QCryptographicHash::Sha1).toHex().left(16));
}

QString SkinResources::background(int ratio)
{
    // Ratio 2 gives the prefix followed by background-, the key, and @2x.png.
    return prefix() + QStringLiteral("background-%1@%2x.png").arg(captionKey()).arg(ratio);
}

QString SkinResources::icon(int size)
{
    return prefix() + QStringLiteral("icon-%1.png").arg(size);
}

const QList<int> &SkinResources::iconSizes()
{
    static const QList<int> sizes = {16, 20, 24, 32, 40, 48, 64, 128, 256};
    return sizes;
}
