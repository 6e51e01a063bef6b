#include "ui/skin/PrerenderedSkin.h"

#include "ui/skin/MainWindowGeometry.h"
#include "ui/skin/MainWindowSkin.h"
#include "ui/skin/SkinResources.h"

#include <QImage>

// The build's pictures are a resource of this static library, which has to be registered by hand.
static void registerPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(prerendered_skin);
        return true;
    }();
    Q_UNUSED(registered);
}

QPixmap PrerenderedSkin::background(qreal devicePixelRatio)
{
    registerPictures();
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    if (ratio <= 2.0) {
        // The 1x picture for plain screens, the 2x picture scaled down for everything up to twice as dense.
        const int built = qFuzzyCompare(ratio, 1.0) ? 1 : 2;
        QImage image = SkinResources::load(SkinResources::background(built), MainWindowGeometry::clientSize() * built);
        if (!image.isNull()) {
            const QSize pixels = (QSizeF(MainWindowGeometry::clientSize()) * ratio).toSize();
            if (image.size() != pixels)
                image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            image.setDevicePixelRatio(ratio);
            return QPixmap::fromImage(std::move(image));
        }
    }
    return MainWindowSkin::background(ratio);
}

QIcon PrerenderedSkin::windowIcon()
{
    registerPictures();
    QIcon icon;
    for (const int size : SkinResources::iconSizes()) {
        const QImage image = SkinResources::load(SkinResources::icon(size), QSize(size, size));
        if (image.isNull())
            return MainWindowSkin::windowIcon();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
