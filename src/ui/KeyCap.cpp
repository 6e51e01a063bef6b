/*
 * Draws a label as a clickable key: its colours come from the application's button or highlight
 * palette, and a shadow-coloured frame is painted over the label. A left press followed by a left
 * release inside the key emits clicked. The colours are worked out again on each highlight change
 * and each application palette change.
 */
#include "ui/KeyCap.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

KeyCap::KeyCap(const QString &caption, QWidget *parent) : QLabel(caption, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setContentsMargins(1, 1, 1, 1);
    applyColours();
}

void KeyCap::setHighlighted(bool highlighted)
{
    // Setting the same state again returns before the palette is rebuilt.
    if (m_highlighted == highlighted)
        return;
    m_highlighted = highlighted;
    applyColours();
}

void KeyCap::applyColours()
{
    const QPalette system = QApplication::palette();
    QPalette colours = palette();
    const QColor background = system.color(m_highlighted ? QPalette::Highlight : QPalette::Button);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setColor(group, QPalette::Window, background);
    const QColor text = system.color(m_highlighted ? QPalette::HighlightedText : QPalette::ButtonText);
    colours.setColor(QPalette::Active, QPalette::WindowText, text);
    colours.setColor(QPalette::Inactive, QPalette::WindowText, text);
    // A disabled key keeps the system's greyed text, also when the keyboard highlights it.
    colours.setColor(QPalette::Disabled, QPalette::WindowText, system.color(QPalette::Disabled, QPalette::ButtonText));
    setPalette(colours);
}

void KeyCap::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // Only the application's palette is watched; the widget's own setPalette in applyColours sends
    // a different event type, so this cannot loop.
    if (event->type() == QEvent::ApplicationPaletteChange)
        applyColours();
}

void KeyCap::mousePressEvent(QMouseEvent *event)
{
    // A press of another button clears a left press in progress, so its release is no click.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void KeyCap::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a press and a release on the key, as with a button.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}

void KeyCap::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Shadow));
    // Shrunk by one pixel because a one-pixel outline of rect() would reach one past the right and
    // bottom edges: a 60-pixel-wide key is framed from x 0 to 59.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
