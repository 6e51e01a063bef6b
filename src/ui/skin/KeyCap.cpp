/*
 * Draws one key of the key chooser, coloured by its use and its highlight, and clicked like a
 * button. applyColours rebuilds the palette from the application palette whenever the highlight,
 * the use or the application palette changes; paintEvent then draws the caption wrapped by
 * fittedFont, the use mark and the border itself instead of through QLabel. A click is signalled
 * only when a left press and a left release both land on the key.
 */
#include "ui/skin/KeyCap.h"

#include "ui/skin/FontFitting.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

KeyCap::KeyCap(const QString &caption, QWidget *parent) : QLabel(caption, parent)
{
    setFocusPolicy(Qt::NoFocus);
    // The palette's Window colour, set by applyColours, fills the key's background.
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    // A one-pixel margin keeps the caption inside the border paintEvent draws on the outer pixels.
    setContentsMargins(1, 1, 1, 1);
    applyColours();
}

void KeyCap::setHighlighted(bool highlighted)
{
    if (m_highlighted == highlighted)
        return;
    m_highlighted = highlighted;
    applyColours();
}

void KeyCap::setUse(Use use)
{
    if (m_use == use)
        return;
    m_use = use;
    applyColours();
}

QColor KeyCap::background(Use use, const QPalette &palette)
{
    const QColor face = palette.color(QPalette::Button);
    if (use == Use::Free)
        return face;
    // Green for bound, amber for bound more than once, violet for bound by the game's files: hues away
    // from the usual blue of the highlight.
    const qreal hue = use == Use::Bound ? 130.0 / 360 : use == Use::BoundTwice ? 35.0 / 360 : 285.0 / 360;
    // Light tints go under dark text and dark tints under light text: with black text on a grey
    // face, a bound key gets green at lightness 0.78.
    const bool darkText = palette.color(QPalette::ButtonText).lightnessF() < face.lightnessF();
    return darkText ? QColor::fromHslF(hue, 0.60, 0.78) : QColor::fromHslF(hue, 0.55, 0.24);
}

void KeyCap::applyColours()
{
    // Colours come from the application palette, not the widget's own, which holds the colours set
    // last time.
    const QPalette system = QApplication::palette();
    QPalette colours = palette();
    const QColor background =
        m_highlighted ? system.color(QPalette::Highlight) : KeyCap::background(m_use, system);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setColor(group, QPalette::Window, background);
    const QColor text = system.color(m_highlighted ? QPalette::HighlightedText : QPalette::ButtonText);
    colours.setColor(QPalette::Active, QPalette::WindowText, text);
    colours.setColor(QPalette::Inactive, QPalette::WindowText, text);
    // A disabled key keeps the system's greyed text, also when the keyboard highlights it.
    colours.setColor(QPalette::Disabled, QPalette::WindowText,
                     system.color(QPalette::Disabled, QPalette::ButtonText));
    setPalette(colours);
}

void KeyCap::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange)
        applyColours();
}

void KeyCap::mousePressEvent(QMouseEvent *event)
{
    // A press of any other button clears a pending left press.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void KeyCap::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a press and a release on the key, as with a button.
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}

namespace {

// The caption's words put into lines no wider than the width, breaking only at spaces; false when a
// word alone is wider.
bool wrapAtSpaces(const QString &caption, const QFontMetricsF &metrics, qreal width, QStringList &lines)
{
    lines.clear();
    const QStringList words = caption.split(u' ', Qt::SkipEmptyParts);
    for (const QString &word : words) {
        if (metrics.horizontalAdvance(word) > width)
            return false;
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + u' ' + word) <= width)
            lines.last() += u' ' + word;
        else
            lines.append(word);
    }
    return true;
}

} // namespace

// Tries FontFitting's candidates in turn and keeps the first whose wrapped lines fit the contents,
// with a pixel of slack each way; when none fits, the last candidate is used with the full width,
// and its lines may overflow.
QFont KeyCap::fittedFont(QStringList &lines) const
{
    const QRectF room = contentsRect();
    const QList<QFont> fonts = FontFitting::candidates(font());
    for (const QFont &font : fonts) {
        const QFontMetricsF metrics(font, this);
        if (wrapAtSpaces(text(), metrics, room.width() - 1, lines) &&
            lines.size() * metrics.height() <= room.height() + 1)
            return font;
    }
    wrapAtSpaces(text(), QFontMetricsF(fonts.last(), this), room.width(), lines);
    return fonts.last();
}

void KeyCap::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStringList lines;
    painter.setFont(fittedFont(lines));
    painter.setPen(palette().color(QPalette::WindowText));
    // The lines are joined by newlines, so drawText breaks exactly where wrapAtSpaces did.
    painter.drawText(contentsRect(), int(alignment()), lines.join(u'\n'));
    if (m_use != Use::Free) {
        // One dot in the top right corner for a bound key, two for a key bound more than once.
        const QPalette system = QApplication::palette();
        const qreal dot = 3;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::WindowText));
        if (m_use == Use::BoundByGame) {
            painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(QRectF(width() - 3 - (dot + 1), 2, dot + 1, dot + 1));
        } else {
            const int dots = m_use == Use::Bound ? 1 : 2;
            for (int i = 0; i < dots; ++i)
                painter.drawEllipse(QRectF(width() - 2 - (dot + 1) * (i + 1), 2, dot, dot));
        }
        if (m_highlighted)
            painter.fillRect(QRectF(1, height() - 4, width() - 2, 3), KeyCap::background(m_use, system));
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    painter.setPen(palette().color(QPalette::Shadow));
    painter.setBrush(Qt::NoBrush);
    // Shrunk by one pixel so that the right and bottom lines fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
