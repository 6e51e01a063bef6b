/*
 * Paints the dialogs' small pictures in code: item-type tiles, a round game-version badge and a
 * slanted letter K. Each picture starts from a transparent canvas sized for the device pixel
 * ratio. Its mark is then filled through paintMark, which lays down a glow, a shadow and an amber
 * gradient in that order. Marks made of lines go through stroked first, because paintMark fills
 * paths rather than drawing them.
 */
#include "ui/DialogPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>

#include <array>

namespace {

QImage canvas(QSize size, qreal dpr)
{
    // A ratio of zero or below is treated as 1. The image is sized in device pixels, rounded up,
    // so 18 logical pixels at ratio 1.25 give a 23 by 23 image (22.5 rounded up).
    const qreal ratio = dpr > 0 ? dpr : 1.0;
    QImage image(qCeil(size.width() * ratio), qCeil(size.height() * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

QImage canvas(int size, qreal dpr)
{
    return canvas(QSize(size, size), dpr);
}

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

// A dark steel tile with a bevel, lit from the top left.
void paintTile(QPainter &painter, const QRectF &box, qreal radius)
{
    QPainterPath tile;
    tile.addRoundedRect(box, radius, radius);
    QLinearGradient steel(box.topLeft(), box.bottomLeft());
    steel.setColorAt(0.0, QColor(82, 88, 96));
    steel.setColorAt(1.0, QColor(34, 37, 42));
    painter.fillPath(tile, steel);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
    // The light edge is drawn half a pixel down and right, before the dark outline, so the bevel
    // reads as lit from the top left.
    painter.drawPath(tile.translated(0.5, 0.5));
    painter.setPen(QPen(QColor(0, 0, 0, 200), 1.0));
    painter.drawPath(tile);
}

// A mark in amber enamel with a faint glow, like the captions of the main window.
void paintMark(QPainter &painter, const QPainterPath &mark, const QRectF &box, qreal scale)
{
    painter.setBrush(Qt::NoBrush);
    // The wide, faint stroke along the mark's edge makes the glow. It scales with the picture, so
    // small and large sizes look alike.
    painter.setPen(QPen(withAlpha(DialogPictures::Amber, 45), 2.4 * scale, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPath(mark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 150));
    // The shadow is the same path moved slightly down and right. It is drawn before the enamel, so
    // the enamel covers all of it except the offset edge.
    painter.drawPath(mark.translated(0.6 * scale, 0.8 * scale));
    QLinearGradient enamel(box.topLeft(), box.bottomLeft());
    enamel.setColorAt(0.1, DialogPictures::AmberLight);
    enamel.setColorAt(0.55, DialogPictures::Amber);
    enamel.setColorAt(1.0, DialogPictures::AmberDeep);
    painter.setBrush(enamel);
    painter.drawPath(mark);
}

QPainterPath stroked(const QPainterPath &path, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Simplifying merges the overlapping parts of the stroke outline into one path.
    return stroker.createStroke(path).simplified();
}

QPainterPath keyCap(const QRectF &b)
{
    QPainterPath path;
    const QRectF cap = b.adjusted(b.width() * 0.16, b.height() * 0.2, -b.width() * 0.16, -b.height() * 0.14);
    path.addRoundedRect(cap, b.width() * 0.1, b.width() * 0.1);
    QPainterPath inner;
    inner.addRoundedRect(cap.adjusted(cap.width() * 0.16, cap.height() * 0.12, -cap.width() * 0.16,
                                      -cap.height() * 0.3),
                         b.width() * 0.06, b.width() * 0.06);
    // Subtracting the inner rectangle leaves a frame. The inner one is cut 12% from the cap's top
    // but 30% from its bottom, so the key shows a thicker lower edge.
    return path.subtracted(inner);
}

QPainterPath slider(const QRectF &b)
{
    QPainterPath lines;
    const qreal left = b.left() + b.width() * 0.18;
    const qreal right = b.right() - b.width() * 0.18;
    const std::array<qreal, 3> rows = {0.3, 0.52, 0.74};
    // Each knob sits at this fraction of its line's length; for example, the first row's knob is
    // 65% of the way from the left.
    const std::array<qreal, 3> knobs = {0.65, 0.35, 0.55};
    for (size_t i = 0; i < rows.size(); ++i) {
        const qreal y = b.top() + b.height() * rows[i];
        lines.moveTo(left, y);
        lines.lineTo(right, y);
    }
    QPainterPath path = stroked(lines, b.height() * 0.06);
    for (size_t i = 0; i < rows.size(); ++i) {
        const QPointF centre(left + (right - left) * knobs[i], b.top() + b.height() * rows[i]);
        QPainterPath knob;
        knob.addEllipse(centre, b.width() * 0.09, b.width() * 0.09);
        path = path.united(knob);
    }
    return path;
}

QPainterPath chain(const QRectF &b)
{
    QPainterPath links;
    const qreal w = b.width() * 0.42;
    const qreal h = b.height() * 0.24;
    const QPointF centre = b.center();
    for (const qreal shift : {-0.17, 0.17}) {
        QPainterPath link;
        link.addRoundedRect(QRectF(-w / 2, -h / 2, w, h), h / 2, h / 2);
        QTransform place;
        // The two links are shifted opposite ways along the diagonal, by 17% of the width and
        // height. Each is turned 40 degrees about its own centre before it is moved.
        place.translate(centre.x() + shift * b.width(), centre.y() - shift * b.height());
        place.rotate(-40);
        links.addPath(place.map(link));
    }
    return stroked(links, b.width() * 0.08);
}

QPainterPath slashes(const QRectF &b)
{
    QPainterPath lines;
    for (const qreal x : {0.36, 0.6}) {
        // Each slash runs from 8% right of its x at the top to 8% left of it at the bottom, so
        // both lean the same way.
        lines.moveTo(b.left() + b.width() * (x + 0.08), b.top() + b.height() * 0.22);
        lines.lineTo(b.left() + b.width() * (x - 0.08), b.top() + b.height() * 0.78);
    }
    return stroked(lines, b.width() * 0.11);
}

// A slanted K, the same letter as in the program's icon.
QPainterPath letterKPath(const QRectF &box)
{
    static constexpr std::array<QPointF, 11> Shape = {{
        {0.20, 0.0},
        {0.41, 0.0},
        {0.41, 0.40},
        {0.66, 0.0},
        {0.92, 0.0},
        {0.58, 0.47},
        {0.94, 1.0},
        {0.67, 1.0},
        {0.41, 0.59},
        {0.41, 1.0},
        {0.20, 1.0},
    }};
    QPolygonF polygon;
    for (const QPointF &p : Shape) {
        // The slant shifts points above the middle to the right and points below it to the left.
        // For example, the top-left corner at x 0.20 moves to 0.29, and the bottom-left one moves
        // to 0.11.
        const qreal slant = (0.5 - p.y()) * 0.18;
        polygon << QPointF(box.left() + (p.x() + slant) * box.width(), box.top() + p.y() * box.height());
    }
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QFont badgeFont(qreal pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    return font;
}

} // namespace

QPixmap DialogPictures::itemType(int typeIndex, int size, qreal devicePixelRatio)
{
    QImage image = canvas(size, devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0.5, 0.5, size - 1.0, size - 1.0);
    paintTile(painter, box, size * 0.16);
    QPainterPath mark;
    switch (typeIndex) {
    case 0:
        mark = keyCap(box);
        break;
    case 1:
        mark = slider(box);
        break;
    case 2:
        mark = chain(box);
        break;
    // Any type index other than 0, 1 or 2 gets the slashes.
    default:
        mark = slashes(box);
        break;
    }
    // The glow width and shadow offset scale with size / 18, so at size 36 they double.
    paintMark(painter, mark, box, size / 18.0);
    painter.end();
    return QPixmap::fromImage(image);
}

QPixmap DialogPictures::gameVersion(int version, int size, qreal devicePixelRatio)
{
    QImage image = canvas(size, devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0.5, 0.5, size - 1.0, size - 1.0);
    const qreal scale = size / 32.0;

    // A round steel badge with an amber ring and the version's numeral.
    QRadialGradient steel(box.center() - QPointF(size * 0.15, size * 0.2), size * 0.7);
    steel.setColorAt(0.0, QColor(104, 110, 118));
    steel.setColorAt(1.0, QColor(30, 32, 36));
    painter.setPen(QPen(QColor(0, 0, 0, 220), 1.0));
    painter.setBrush(steel);
    painter.drawEllipse(box);

    QPainterPath ring;
    ring.addEllipse(box.center(), size * 0.38, size * 0.38);
    const QPainterPath ringMark = stroked(ring, 2.2 * scale);
    QPainterPath numeral;
    const QFont font = badgeFont(size * 0.5);
    // The badge shows version + 1, so version 0 shows 1.
    const QString digit = QString::number(version + 1);
    numeral.addText(0, 0, font, digit);
    const QRectF bounds = numeral.boundingRect();
    // The text path is moved so its bounding box centres on the badge, wherever the font's
    // baseline first placed it.
    numeral.translate(box.center() - bounds.center());
    paintMark(painter, ringMark.united(numeral), box, scale);
    painter.end();
    return QPixmap::fromImage(image);
}

QPixmap DialogPictures::letterK(int height, qreal devicePixelRatio)
{
    // The picture is 85% as wide as it is tall, rounded; height 22 gives width 19.
    const int width = qRound(height * 0.85);
    QImage image = canvas(QSize(width, height), devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The letter takes 88% of the height, leaving 6% clear above and below.
    const QRectF box(0, height * 0.06, width - 1.0, height * 0.88);
    paintMark(painter, letterKPath(box), box, height / 22.0);
    painter.end();
    return QPixmap::fromImage(image);
}
