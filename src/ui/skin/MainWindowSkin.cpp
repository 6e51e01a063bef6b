#include "ui/skin/MainWindowSkin.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QStringList>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using PictureArea = MainWindowGeometry::PictureArea;

// Palette: dark gunmetal with an amber accent.
constexpr QColor SteelTop(78, 84, 92);
constexpr QColor SteelBottom(38, 41, 46);
constexpr QColor PlateTop(104, 110, 118);
constexpr QColor PlateBottom(52, 56, 62);
constexpr QColor LitTop(118, 122, 128);
constexpr QColor LitBottom(62, 64, 68);
constexpr QColor SunkenTop(30, 32, 36);
constexpr QColor SunkenBottom(52, 55, 60);
constexpr QColor Seat(9, 10, 12);
constexpr QColor Amber(255, 146, 36);
constexpr QColor AmberLight(255, 196, 110);
constexpr QColor AmberDeep(178, 74, 12);
constexpr QColor AmberEdge(58, 22, 2);
constexpr QColor CaptionColor(234, 228, 216);
constexpr QColor CaptionHoverColor(255, 218, 160);
constexpr QColor CaptionPressedColor(238, 178, 96);

constexpr quint32 BackgroundSeed = 0x4b454c56u;
constexpr quint32 IconSeed = 0x51554b45u;

constexpr qreal PlateRadius = 3.5;
constexpr qreal CaptionPadding = 8.0;
constexpr int ListFrameWidth = 3;

// xorshift32: a small generator whose sequence depends only on the seed, so the grain of the metal
// is the same on every run and every platform.
quint32 nextRandom(quint32 &state)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// Uniform in [-0.5, 0.5).
float randomOffset(quint32 &state)
{
    return float(nextRandom(state) >> 8) / float(1u << 24) - 0.5f;
}

int toChannel(float value)
{
    return std::clamp(int(value + 0.5f), 0, 255);
}

float mix(float from, float to, float t)
{
    return from + (to - from) * t;
}

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

const QRegion &shapeRegion()
{
    static const QRegion region = MainWindowGeometry::clientRegion();
    return region;
}

QFont skinFont(qreal pixelSize)
{
    QFont font;
    font.setFamilies(
        {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    // The outlines as drawn, not fitted to this machine's pixels: the picture the build paints is the
    // picture any machine with the font paints, whatever its font settings.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Brushed steel: a vertical gradient with fine horizontal grain. Rows get their own brightness, and
// each row is a running average of white noise, which draws the long streaks of a brushed sheet.
QImage brushedSteel(QSize logicalSize, qreal dpr, QColor top, QColor bottom, quint32 seed)
{
    const QSize pixels(std::max(1, qCeil(logicalSize.width() * dpr)),
                       std::max(1, qCeil(logicalSize.height() * dpr)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);

    quint32 state = seed != 0 ? seed : 0x9e3779b9u;
    const int streak = std::max(4, qRound(24 * dpr));
    std::vector<float> grain(size_t(pixels.width() + streak));
    const float lastRow = float(std::max(1, pixels.height() - 1));

    for (int y = 0; y < pixels.height(); ++y) {
        const float t = float(y) / lastRow;
        const float red = mix(float(top.red()), float(bottom.red()), t);
        const float green = mix(float(top.green()), float(bottom.green()), t);
        const float blue = mix(float(top.blue()), float(bottom.blue()), t);

        const float rowShade = randomOffset(state);
        float sum = 0;
        for (size_t i = 0; i < grain.size(); ++i) {
            grain[i] = randomOffset(state);
            if (i < size_t(streak))
                sum += grain[i];
        }

        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const float streakShade = sum / float(streak);
            sum += grain[size_t(x + streak)] - grain[size_t(x)];
            const float fleck = randomOffset(state);
            const float shade = 1.0f + 0.045f * rowShade + 0.9f * streakShade + 0.035f * fleck;
            line[x] = qRgb(toChannel(red * shade), toChannel(green * shade), toChannel(blue * shade));
        }
    }
    return image;
}

quint32 seedFor(const QRect &rect)
{
    return BackgroundSeed ^ (quint32(rect.x()) * 73856093u) ^ (quint32(rect.y()) * 19349663u);
}

// Light from the top left: a stroke of the path moved down-right shows just inside the edges that face
// the light, one moved up-left just inside the edges in shadow. The caller clips to the inside.
void emboss(QPainter &painter, const QPainterPath &path, qreal offset, qreal width, const QColor &lit,
            const QColor &shaded)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(lit, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path.translated(offset, offset));
    painter.setPen(QPen(shaded, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path.translated(-offset, -offset));
}

// Which device pixels belong to the window's shape: 1 inside, 0 outside.
std::vector<float> shapeMask(QSize pixels, qreal dpr)
{
    std::vector<float> mask(size_t(pixels.width()) * size_t(pixels.height()), 0.0f);
    for (const QRect &band : shapeRegion()) {
        const int left = std::clamp(qRound(band.left() * dpr), 0, pixels.width());
        const int right = std::clamp(qRound((band.right() + 1) * dpr), 0, pixels.width());
        const int top = std::clamp(qRound(band.top() * dpr), 0, pixels.height());
        const int bottom = std::clamp(qRound((band.bottom() + 1) * dpr), 0, pixels.height());
        for (int y = top; y < bottom; ++y) {
            float *row = mask.data() + size_t(y) * size_t(pixels.width());
            std::fill(row + left, row + right, 1.0f);
        }
    }
    return mask;
}

// One box blur pass along the rows or the columns; everything beyond the border counts as 0.
void boxBlur(std::vector<float> &values, QSize size, Qt::Orientation direction, int radius)
{
    const bool vertical = direction == Qt::Vertical;
    const int lines = vertical ? size.width() : size.height();
    const int length = vertical ? size.height() : size.width();
    const size_t step = vertical ? size_t(size.width()) : 1;
    const size_t lineStep = vertical ? 1 : size_t(size.width());
    const float scale = 1.0f / float(2 * radius + 1);
    std::vector<float> line(static_cast<size_t>(length));
    for (int l = 0; l < lines; ++l) {
        float *first = values.data() + size_t(l) * lineStep;
        for (int i = 0; i < length; ++i)
            line[size_t(i)] = first[size_t(i) * step];
        float sum = 0;
        for (int i = 0; i < std::min(radius, length); ++i)
            sum += line[size_t(i)];
        for (int i = 0; i < length; ++i) {
            if (i + radius < length)
                sum += line[size_t(i + radius)];
            first[size_t(i) * step] = sum * scale;
            if (i - radius >= 0)
                sum -= line[size_t(i - radius)];
        }
    }
}

// Shapes the edges of the sheet, lit from the top left: a dark cut right along the rim, then a bevel
// that catches the light on edges facing up-left and falls into shadow on the others. The bevel is
// the slope of a blurred copy of the shape, so narrow parts such as the chain links come out rounded.
void shapeEdges(QImage &image, const std::vector<float> &mask, qreal dpr)
{
    const QSize size = image.size();
    const int width = size.width();
    const int height = size.height();
    std::vector<float> relief = mask;
    const int radius = std::max(1, qRound(2 * dpr));
    for (int pass = 0; pass < 2; ++pass) {
        boxBlur(relief, size, Qt::Horizontal, radius);
        boxBlur(relief, size, Qt::Vertical, radius);
    }

    const auto sample = [&](const std::vector<float> &values, int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return 0.0f;
        return values[size_t(y) * size_t(width) + size_t(x)];
    };
    const int reach = std::max(1, qRound(dpr));
    const float gain = float(2 * radius + 1) / float(2 * reach);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Outside, or so deep inside that no edge is in reach.
            const size_t index = size_t(y) * size_t(width) + size_t(x);
            if (mask[index] == 0.0f || relief[index] > 0.99999f)
                continue;
            // How far the nearest outside pixel is, straight across, up to twice the reach.
            int edgeDistance = 2 * reach + 1;
            for (int k = 1; k <= 2 * reach; ++k) {
                if (sample(mask, x - k, y) == 0.0f || sample(mask, x + k, y) == 0.0f ||
                    sample(mask, x, y - k) == 0.0f || sample(mask, x, y + k) == 0.0f) {
                    edgeDistance = k;
                    break;
                }
            }
            const bool rim = edgeDistance <= reach;
            const bool chamfer = !rim && edgeDistance <= 2 * reach;
            float red = float(qRed(line[x]));
            float green = float(qGreen(line[x]));
            float blue = float(qBlue(line[x]));
            if (rim) {
                red *= 0.3f;
                green *= 0.3f;
                blue *= 0.3f;
            } else {
                const float slope =
                    sample(relief, x + reach, y + reach) - sample(relief, x - reach, y - reach);
                float light = std::clamp(slope * gain, -1.0f, 1.0f);
                if (chamfer)
                    light = std::clamp(light * 1.6f + (light > 0 ? 0.15f : -0.1f), -1.0f, 1.0f);
                if (light > 0) {
                    red += (255 - red) * 0.55f * light;
                    green += (255 - green) * 0.55f * light;
                    blue += (255 - blue) * 0.55f * light;
                } else {
                    red *= 1 + 0.7f * light;
                    green *= 1 + 0.7f * light;
                    blue *= 1 + 0.7f * light;
                }
            }
            line[x] = qRgba(toChannel(red), toChannel(green), toChannel(blue), qAlpha(line[x]));
        }
    }
}

// Makes every pixel outside the shape transparent.
void cutToShape(QImage &image, const std::vector<float> &mask)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const float *inside = mask.data() + size_t(y) * size_t(image.width());
        for (int x = 0; x < image.width(); ++x) {
            if (inside[x] == 0.0f)
                line[x] = 0;
        }
    }
}

// A broad, soft reflection across the whole sheet.
void paintSheen(QPainter &painter, const QRectF &client)
{
    QLinearGradient sheen(client.topLeft(), client.bottomRight());
    sheen.setColorAt(0.0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.30, QColor(255, 255, 255, 26));
    sheen.setColorAt(0.42, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.62, QColor(255, 255, 255, 12));
    sheen.setColorAt(0.75, QColor(0, 0, 0, 0));
    sheen.setColorAt(1.0, QColor(0, 0, 0, 40));
    painter.fillRect(client, sheen);
}

// A dark frame sunk into the plate around a list; the list widget itself covers the inside.
void paintRecess(QPainter &painter, const QRect &rect)
{
    const QRectF inner(rect);
    const QRectF outer = inner.adjusted(-ListFrameWidth, -ListFrameWidth, ListFrameWidth, ListFrameWidth);
    QPainterPath frame;
    frame.addRoundedRect(outer, 2, 2);
    painter.fillPath(frame, QColor(14, 15, 17));
    painter.save();
    painter.setClipPath(frame, Qt::IntersectClip);
    emboss(painter, frame, 0.8, 1.2, QColor(0, 0, 0, 200), QColor(255, 255, 255, 70));
    painter.restore();
    painter.fillRect(inner.adjusted(-1, -1, 1, 1), QColor(0, 0, 0));
}

// The visible part of a picture area: where the outline cuts into a button, the plate shrinks so
// that its bevel stays visible on all sides.
QRect plateRect(const PictureArea &area)
{
    const QRect visible = (shapeRegion() & area.rect).boundingRect();
    return visible.isEmpty() ? area.rect : visible;
}

QString captionText(const PictureArea &area)
{
    return QCoreApplication::translate("MainWindow", area.caption);
}

// How a caption is set on its button: one line, or two lines broken at a space when one line would
// have to shrink below a readable size ("Remove folder" on the narrow folder buttons).
struct CaptionLayout
{
    QStringList lines;
    qreal size = 0;
};

constexpr qreal SmallestOneLineCaption = 12.0;
constexpr qreal SmallestCaption = 7.0;

qreal captionLimit(const PictureArea &area)
{
    return std::min(15.0, area.rect.height() * 0.37);
}

// The largest size, up to a limit, at which every line fits the width.
qreal fittedCaptionSize(const QStringList &lines, qreal width, qreal limit)
{
    qreal size = limit;
    const auto widest = [&lines](qreal at) {
        const QFontMetricsF metrics(skinFont(at));
        qreal widest = 0;
        for (const QString &line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        return widest;
    };
    while (size > SmallestCaption && widest(size) > width - 2 * CaptionPadding)
        size -= 1;
    return size;
}

// The lines a caption takes on its own, and the size they would have.
CaptionLayout measureCaptionLayout(const PictureArea &area, const QString &text)
{
    const qreal width = plateRect(area).width() - 2;
    const qreal limit = captionLimit(area);
    CaptionLayout oneLine{{text}, fittedCaptionSize({text}, width, limit)};
    if (oneLine.size >= SmallestOneLineCaption || !text.contains(u' '))
        return oneLine;
    // Break at the space nearest the middle, so the two lines are about as long.
    qsizetype best = -1;
    for (qsizetype at = text.indexOf(u' '); at >= 0; at = text.indexOf(u' ', at + 1)) {
        if (best < 0 || std::abs(at - text.size() / 2) < std::abs(best - text.size() / 2))
            best = at;
    }
    const QStringList lines{text.left(best), text.mid(best + 1)};
    // Two lines and the gap between them have to fit the plate's height as well.
    const qreal twoLineLimit = std::min(limit, (plateRect(area).height() - 12) / 2.3);
    CaptionLayout twoLines{lines, fittedCaptionSize(lines, width, twoLineLimit)};
    return twoLines.size > oneLine.size ? twoLines : oneLine;
}

// Measuring takes a few font metrics for every size tried: remember what was found for each button
// and text (the text changes with the language).
CaptionLayout naturalCaptionLayout(const PictureArea &area)
{
    static QHash<QString, CaptionLayout> known;
    const QString text = captionText(area);
    const QString key = QLatin1String(area.name) + u'\n' + text;
    auto found = known.constFind(key);
    if (found == known.constEnd())
        found = known.insert(key, measureCaptionLayout(area, text));
    return *found;
}

// Buttons of the same width whose captions take as many lines share one caption size, so that a row
// of them reads evenly.
CaptionLayout captionLayout(const PictureArea &area)
{
    CaptionLayout layout = naturalCaptionLayout(area);
    for (const PictureArea &other : MainWindowGeometry::pictureAreas()) {
        if (other.rect.width() != area.rect.width() || &other == &area)
            continue;
        const CaptionLayout theirs = naturalCaptionLayout(other);
        if (theirs.lines.size() == layout.lines.size())
            layout.size = std::min(layout.size, theirs.size);
    }
    return layout;
}

enum class PlateLook { Raised, Lit, Sunken };

void paintRivet(QPainter &painter, const QPointF &centre, qreal radius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 120));
    painter.drawEllipse(centre + QPointF(0.5, 0.6), radius, radius);
    QRadialGradient head(centre - QPointF(radius * 0.4, radius * 0.45), radius * 1.6);
    head.setColorAt(0.0, QColor(205, 208, 212));
    head.setColorAt(0.5, QColor(110, 114, 120));
    head.setColorAt(1.0, QColor(36, 38, 42));
    painter.setBrush(head);
    painter.drawEllipse(centre, radius, radius);
}

void paintCaption(QPainter &painter, const PictureArea &area, const QRectF &face, PlateLook look)
{
    const CaptionLayout layout = captionLayout(area);
    if (layout.lines.constFirst().isEmpty())
        return;
    const QFont font = skinFont(layout.size);
    const QFontMetricsF metrics(font);
    const qreal lineStep = metrics.capHeight() * 1.75;
    const qreal blockHeight = metrics.capHeight() + lineStep * (layout.lines.size() - 1);
    painter.setFont(font);
    for (qsizetype i = 0; i < layout.lines.size(); ++i) {
        const QString &line = layout.lines.at(i);
        QPointF baseline(face.center().x() - metrics.horizontalAdvance(line) / 2,
                         face.center().y() - blockHeight / 2 + metrics.capHeight() + lineStep * qreal(i));
        if (look == PlateLook::Sunken)
            baseline += QPointF(1, 1);

        // The letters are filled as outlines, so that no platform's text smoothing changes them.
        QPainterPath glyphs;
        glyphs.addText(baseline, font, line);
        if (look != PlateLook::Raised) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(withAlpha(Amber, look == PlateLook::Lit ? 70 : 45), 3.2, Qt::SolidLine,
                                Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(glyphs);
        }
        painter.fillPath(glyphs.translated(0, 1.6), QColor(0, 0, 0, 150));
        painter.fillPath(glyphs.translated(1, 1), QColor(0, 0, 0, 220));
        switch (look) {
        case PlateLook::Raised:
            painter.fillPath(glyphs, CaptionColor);
            break;
        case PlateLook::Lit:
            painter.fillPath(glyphs, CaptionHoverColor);
            break;
        case PlateLook::Sunken:
            painter.fillPath(glyphs, CaptionPressedColor);
            break;
        }
    }
}

// One command button: a steel plate seated in a dark slot, with rivets and its caption. Everything
// stays inside area.rect, so a state change only needs that rectangle repainted.
void paintPlate(QPainter &painter, const PictureArea &area, PlateLook look, qreal dpr)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setClipRect(area.rect, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);

    const QRect plate = plateRect(area);
    const QRectF slot(plate);
    QPainterPath slotPath;
    slotPath.addRoundedRect(slot, PlateRadius, PlateRadius);
    painter.fillPath(slotPath, Seat);

    const QRectF face = slot.adjusted(1, 1, -1, -1);
    QPainterPath facePath;
    facePath.addRoundedRect(face, PlateRadius - 1, PlateRadius - 1);

    QColor top = PlateTop;
    QColor bottom = PlateBottom;
    if (look == PlateLook::Lit) {
        top = LitTop;
        bottom = LitBottom;
    } else if (look == PlateLook::Sunken) {
        top = SunkenTop;
        bottom = SunkenBottom;
    }
    painter.save();
    painter.setClipPath(facePath, Qt::IntersectClip);
    painter.drawImage(face.topLeft(),
                      brushedSteel(plate.size() - QSize(2, 2), dpr, top, bottom, seedFor(plate)));

    if (look == PlateLook::Sunken) {
        emboss(painter, facePath, 1.0, 2.0, QColor(0, 0, 0, 170), QColor(255, 255, 255, 45));
        emboss(painter, facePath, 2.5, 2.5, QColor(0, 0, 0, 60), QColor(255, 255, 255, 0));
    } else {
        QLinearGradient gloss(face.topLeft(), face.bottomLeft());
        gloss.setColorAt(0.0, QColor(255, 255, 255, 46));
        gloss.setColorAt(0.45, QColor(255, 255, 255, 10));
        gloss.setColorAt(0.5, QColor(255, 255, 255, 0));
        gloss.setColorAt(1.0, QColor(0, 0, 0, 30));
        painter.fillRect(face, gloss);
        emboss(painter, facePath, 1.0, 1.4, QColor(255, 255, 255, 130), QColor(0, 0, 0, 150));
        emboss(painter, facePath, 2.4, 1.6, QColor(255, 255, 255, 30), QColor(0, 0, 0, 50));
    }
    if (look != PlateLook::Raised) {
        // Amber light along the inside of the slot.
        const int strength = look == PlateLook::Lit ? 2 : 1;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(withAlpha(Amber, 40 * strength), 6));
        painter.drawPath(facePath);
        painter.setPen(QPen(withAlpha(Amber, 70 * strength), 3));
        painter.drawPath(facePath);
        painter.setPen(QPen(withAlpha(AmberLight, 110 * strength), 1.2));
        painter.drawPath(facePath);
    }
    painter.restore();

    if (face.width() >= 40 && face.height() >= 24) {
        const qreal inset = 4.5;
        const qreal radius = 1.6;
        for (const QPointF &corner :
             {face.topLeft() + QPointF(inset, inset), face.topRight() + QPointF(-inset, inset),
              face.bottomLeft() + QPointF(inset, -inset), face.bottomRight() + QPointF(-inset, -inset)})
            paintRivet(painter, corner, radius);
    }

    paintCaption(painter, area, face, look);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(Seat, 230), 1.0));
    painter.drawPath(slotPath);
    painter.restore();
}

// The lower rim of the bow that spans the top of the window, under the New button: for every other
// column, the lowest row of the shape between that button and the folder buttons.
std::vector<QPointF> bowRim()
{
    const QRect crown = MainWindowGeometry::pictureArea(u"cmdNew")->rect;
    const QRect folders = MainWindowGeometry::pictureArea(u"cmdRemoveFolder")->rect;
    const int first = crown.left() - crown.width() / 3;
    const QRect gap(QPoint(first, crown.bottom() + 1), QPoint(crown.right(), folders.top() - 1));
    if (!gap.isValid())
        return {};

    std::vector<int> lowest(size_t(gap.width()), -1);
    for (const QRect &band : shapeRegion() & gap) {
        for (int x = band.left(); x <= band.right(); ++x) {
            int &y = lowest[size_t(x - gap.left())];
            y = std::max(y, band.bottom());
        }
    }
    std::vector<QPointF> rim;
    for (int x = gap.left(); x <= gap.right(); x += 2) {
        const int y = lowest[size_t(x - gap.left())];
        if (y >= 0)
            rim.emplace_back(x + 0.5, y + 1.0);
    }
    return rim;
}

// Least-squares parabola y = c0 + c1 u + c2 u^2 through the points, with u = (x - mid) / scale.
// Returns false when the points do not determine a curve.
bool fitParabola(const std::vector<QPointF> &points, qreal &mid, qreal &scale, std::array<qreal, 3> &coeff)
{
    if (points.size() < 8)
        return false;
    qreal lo = points.front().x();
    qreal hi = points.front().x();
    for (const QPointF &p : points) {
        lo = std::min(lo, p.x());
        hi = std::max(hi, p.x());
    }
    mid = (lo + hi) / 2;
    scale = std::max<qreal>(1, (hi - lo) / 2);

    // Normal equations for the three coefficients.
    std::array<std::array<qreal, 4>, 3> m{};
    for (const QPointF &p : points) {
        const qreal u = (p.x() - mid) / scale;
        const std::array<qreal, 3> basis{1, u, u * u};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                m[r][c] += basis[r] * basis[c];
            m[r][3] += basis[r] * p.y();
        }
    }
    for (int col = 0; col < 3; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 3; ++r) {
            if (std::abs(m[r][col]) > std::abs(m[pivot][col]))
                pivot = r;
        }
        if (std::abs(m[pivot][col]) < 1e-9)
            return false;
        std::swap(m[col], m[pivot]);
        for (int r = 0; r < 3; ++r) {
            if (r == col)
                continue;
            const qreal f = m[r][col] / m[col][col];
            for (int c = col; c < 4; ++c)
                m[r][c] -= f * m[col][c];
        }
    }
    for (int r = 0; r < 3; ++r)
        coeff[r] = m[r][3] / m[r][r];
    return true;
}

// The program name in amber letters set along the bow.
void paintLogo(QPainter &painter)
{
    const std::vector<QPointF> rim = bowRim();
    qreal mid = 0;
    qreal scale = 1;
    std::array<qreal, 3> coeff{};
    if (!fitParabola(rim, mid, scale, coeff))
        return;

    const qreal inset = 5.0;
    const auto baselineAt = [&](qreal x) {
        const qreal u = (x - mid) / scale;
        return coeff[0] + coeff[1] * u + coeff[2] * u * u - inset;
    };
    // The baseline as a dense polyline, measured along its length.
    std::vector<QPointF> points;
    std::vector<qreal> lengths;
    for (qreal x = rim.front().x(); x <= rim.back().x(); x += 1) {
        points.emplace_back(x, baselineAt(x));
        lengths.push_back(points.size() == 1
                              ? 0
                              : lengths.back() + QLineF(points[points.size() - 2], points.back()).length());
    }
    const auto segmentAt = [&](qreal length) {
        const auto found = std::lower_bound(lengths.begin(), lengths.end(), length);
        const size_t i = std::clamp<size_t>(size_t(found - lengths.begin()), 1, points.size() - 1);
        return i;
    };

    const QString name = QStringLiteral("KELVANTRIX");
    const QFont font = skinFont(16);
    const QFontMetricsF metrics(font);
    const qreal spacing = 1.5;
    qreal width = -spacing;
    for (const QChar ch : name)
        width += metrics.horizontalAdvance(ch) + spacing;

    // Centre the name under the left part of the New button, where the bow is still wide.
    const QRect crown = MainWindowGeometry::pictureArea(u"cmdNew")->rect;
    const qreal centreX = crown.left() + crown.width() / 4.0;
    const size_t centre =
        size_t(std::clamp<qreal>(centreX - points.front().x(), 0, qreal(points.size() - 1)));
    qreal along = std::max<qreal>(0, lengths[centre] - width / 2);

    QPainterPath letters;
    for (const QChar ch : name) {
        const qreal advance = metrics.horizontalAdvance(ch);
        const qreal target = along + advance / 2;
        const size_t i = segmentAt(target);
        const QLineF segment(points[i - 1], points[i]);
        const qreal span = lengths[i] - lengths[i - 1];
        const qreal t = span > 0 ? std::clamp((target - lengths[i - 1]) / span, 0.0, 1.0) : 0.0;
        QPainterPath glyph;
        glyph.addText(-advance / 2, 0, font, QString(ch));
        QTransform place;
        place.translate(segment.pointAt(t).x(), segment.pointAt(t).y());
        place.rotate(-segment.angle());
        letters.addPath(place.map(glyph));
        along += advance + spacing;
    }

    const QRectF box = letters.boundingRect();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(Amber, 22), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(letters);
    painter.setPen(QPen(withAlpha(Amber, 40), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(letters);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 170));
    painter.drawPath(letters.translated(0.8, 1.2));
    QLinearGradient enamel(box.topLeft(), box.bottomLeft());
    enamel.setColorAt(0.0, AmberLight);
    enamel.setColorAt(0.55, Amber);
    enamel.setColorAt(1.0, AmberDeep);
    painter.setBrush(enamel);
    painter.setPen(QPen(AmberEdge, 0.7));
    painter.drawPath(letters);
    painter.restore();
}

// A stylised, slanted K.
QPainterPath letterK(const QRectF &box)
{
    static constexpr std::array<QPointF, 11> Shape = {{
        {0.20, 0.16},
        {0.41, 0.16},
        {0.41, 0.42},
        {0.64, 0.16},
        {0.88, 0.16},
        {0.57, 0.49},
        {0.90, 0.84},
        {0.65, 0.84},
        {0.41, 0.57},
        {0.41, 0.84},
        {0.20, 0.84},
    }};
    QPolygonF polygon;
    for (const QPointF &p : Shape) {
        const qreal slant = (0.5 - p.y()) * 0.18;
        polygon << QPointF(box.left() + (p.x() + slant) * box.width(), box.top() + p.y() * box.height());
    }
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QPixmap iconPixmap(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal s = size;
    const qreal margin = size >= 32 ? s / 32 : 0;
    const QRectF tile = QRectF(0, 0, s, s).adjusted(margin, margin, -margin, -margin);
    QPainterPath tilePath;
    tilePath.addRoundedRect(tile, s * 0.18, s * 0.18);
    painter.fillPath(tilePath, Seat);

    const qreal rim = std::max<qreal>(1, s / 48);
    const QRectF face = tile.adjusted(rim, rim, -rim, -rim);
    QPainterPath facePath;
    facePath.addRoundedRect(face, s * 0.16, s * 0.16);
    painter.save();
    painter.setClipPath(facePath);
    if (size >= 32)
        painter.drawImage(face.topLeft(), brushedSteel(face.size().toSize() + QSize(1, 1), 1.0, PlateTop,
                                                       SteelBottom, IconSeed));
    else
        painter.fillRect(face, QColor(78, 83, 90));
    emboss(painter, facePath, rim, rim * 1.5, QColor(255, 255, 255, 120), QColor(0, 0, 0, 150));
    painter.restore();

    const QPainterPath k = letterK(face);
    painter.setBrush(Qt::NoBrush);
    for (const auto &[width, alpha] : {std::pair{s / 9, 18}, std::pair{s / 15, 30}, std::pair{s / 26, 50}}) {
        painter.setPen(QPen(withAlpha(Amber, alpha), std::max<qreal>(1, width), Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.drawPath(k);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 170));
    painter.drawPath(k.translated(s / 48, s / 32));
    QLinearGradient enamel(face.topLeft(), face.bottomLeft());
    enamel.setColorAt(0.15, AmberLight);
    enamel.setColorAt(0.5, Amber);
    enamel.setColorAt(0.85, AmberDeep);
    painter.setBrush(enamel);
    painter.setPen(QPen(AmberEdge, std::max<qreal>(0.6, s / 64)));
    painter.drawPath(k);
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace

QPixmap MainWindowSkin::background(qreal devicePixelRatio)
{
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const QSize client = MainWindowGeometry::clientSize();
    const QRectF clientRect(QPointF(0, 0), client);

    QImage image = brushedSteel(client, dpr, SteelTop, SteelBottom, BackgroundSeed);
    const std::vector<float> mask = shapeMask(image.size(), dpr);
    shapeEdges(image, mask, dpr);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintSheen(painter, clientRect);
    paintRecess(painter, MainWindowGeometry::folderListRect());
    paintRecess(painter, MainWindowGeometry::itemListRect());
    paintLogo(painter);
    for (const PictureArea &area : MainWindowGeometry::pictureAreas())
        paintPlate(painter, area, PlateLook::Raised, dpr);
    painter.end();

    cutToShape(image, mask);
    return QPixmap::fromImage(image);
}

void MainWindowSkin::paintAreaState(QPainter &painter, const MainWindowGeometry::PictureArea &area,
                                    AreaState state)
{
    if (state == AreaState::Normal)
        return;
    const qreal dpr = painter.device() != nullptr ? painter.device()->devicePixelRatio() : 1.0;
    paintPlate(painter, area, state == AreaState::Hover ? PlateLook::Lit : PlateLook::Sunken, dpr);
}

MainWindowSkin::CaptionFit MainWindowSkin::captionFit(const MainWindowGeometry::PictureArea &area)
{
    const CaptionLayout layout = captionLayout(area);
    const QFontMetricsF metrics(skinFont(layout.size));
    const qreal room = plateRect(area).width() - 2 - 2 * CaptionPadding;
    bool fits = true;
    for (const QString &line : layout.lines)
        fits = fits && metrics.horizontalAdvance(line) <= room;
    return {layout.lines, layout.size, fits};
}

QIcon MainWindowSkin::windowIcon()
{
    QIcon icon;
    for (const int size : {16, 20, 24, 32, 40, 48, 64, 128, 256})
        icon.addPixmap(iconPixmap(size));
    return icon;
}
