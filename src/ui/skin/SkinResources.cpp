/*
 * Builds the resource names of the prerendered pictures and moves their pixels between QImage and
 * raw bytes; load() reads exactly what pixels() wrote, so both must keep the same format and size.
 */
#include "ui/skin/SkinResources.h"

#include "ui/skin/MainWindowGeometry.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QImage>
#include <QResource>

#include <cstring>

QString SkinResources::captionKey()
{
    // The key is the first 16 hex digits of a SHA-1 over every caption, translated and each ending
    // in a newline, so changing one caption's translation changes the background's name.
    QByteArray captions;
    for (const MainWindowGeometry::PictureArea &area : MainWindowGeometry::pictureAreas())
        captions += QCoreApplication::translate("MainWindow", area.caption).toUtf8() + '\n';
    return QString::fromLatin1(QCryptographicHash::hash(captions, QCryptographicHash::Sha1).toHex().left(16));
}

QString SkinResources::background(int ratio)
{
    return prefix() + QStringLiteral("background-%1@%2x.argb").arg(captionKey()).arg(ratio);
}

QString SkinResources::icon(int size)
{
    return prefix() + QStringLiteral("icon-%1.argb").arg(size);
}

const QList<int> &SkinResources::iconSizes()
{
    static const QList<int> sizes = {16, 20, 24, 32, 40, 48, 64, 128, 256};
    return sizes;
}

QImage SkinResources::load(const QString &resource, QSize pixels)
{
    const QResource found(resource);
    if (!found.isValid())
        return {};
    const QByteArray bytes = found.uncompressedData();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // Bytes whose count differs from width times height times 4 are refused, so a picture built
    // for another size never reaches memcpy.
    if (image.isNull() || bytes.size() != image.sizeInBytes())
        return {};
    std::memcpy(image.bits(), bytes.constData(), size_t(bytes.size()));
    return image;
}

QByteArray SkinResources::pixels(const QImage &image)
{
    const QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Rows of 32-bit pixels have no padding.
    return QByteArray(reinterpret_cast<const char *>(premultiplied.constBits()), premultiplied.sizeInBytes());
}
