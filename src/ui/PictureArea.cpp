/*
 * Lays an invisible widget over one button drawn on the skin and ties it to a QAction.
 * followCommand copies the action's tooltip and availability into the area's tooltip, pointer and
 * accessibility state each time the action changes. The mouse handlers track hover and a left
 * press, and paintEvent draws the skin's hover or pressed look over the area. A left click
 * released inside the area triggers the action, and so does press() from the accessibility
 * interface.
 */
#include "ui/PictureArea.h"

#include "ui/PictureAreaAccessible.h"
#include "ui/skin/MainWindowSkin.h"

#include <QAccessible>
#include <QAction>
#include <QMouseEvent>
#include <QPainter>

PictureArea::PictureArea(const MainWindowGeometry::PictureArea &area, QAction *command, QWidget *parent)
    : QWidget(parent), m_area(area), m_command(command)
{
    setObjectName(QLatin1String(area.name));
    setGeometry(area.rect);
    setAttribute(Qt::WA_Hover);
    // install() registers the accessibility factory only once, however many areas are made.
    PictureAreaAccessible::install();
    followCommand();
    connect(m_command, &QAction::changed, this, &PictureArea::followCommand);
}

QString PictureArea::caption() const
{
    return m_command->text();
}

void PictureArea::press()
{
    m_command->trigger();
}

bool PictureArea::isAvailable() const
{
    return m_command->isEnabled();
}

void PictureArea::followCommand()
{
    // An action without a tooltip of its own offers its text (without "..." and "&"), which the
    // picture shows already.
    QString text = m_command->text();
    text.remove(QStringLiteral("...")).remove(u'&');
    const QString tip = m_command->toolTip();
    // For example, text "&Open..." becomes "Open"; if the action has no tooltip of its own, its
    // tooltip is "Open" too, so the area gets none.
    setToolTip(tip == text.trimmed() ? QString() : tip);

    const Qt::CursorShape pointer = isAvailable() ? Qt::ArrowCursor : Qt::ForbiddenCursor;
    // changed fires for any change to the action, and the tooltip above is already updated, so
    // stop here when the pointer is already right, without a repaint or an accessibility event.
    if (testAttribute(Qt::WA_SetCursor) && cursor().shape() == pointer)
        return;
    setCursor(pointer);
    update();
    // Screen readers learn that the disabled state may have changed; PictureAreaAccessible::state
    // works out the new value.
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void PictureArea::paintEvent(QPaintEvent *)
{
    // An idle or unavailable area paints nothing, so the skin beneath shows as drawn. Pressed wins
    // over hover below.
    if (!isAvailable() || (!m_hover && !m_pressed))
        return;
    QPainter painter(this);
    // paintAreaState draws in the main window's coordinates, so the painter is moved by the area's
    // offset.
    painter.translate(-m_area.rect.topLeft());
    MainWindowSkin::paintAreaState(
        painter, m_area, m_pressed ? MainWindowSkin::AreaState::Pressed : MainWindowSkin::AreaState::Hover);
}

void PictureArea::enterEvent(QEnterEvent *)
{
    m_hover = true;
    update();
}

void PictureArea::leaveEvent(QEvent *)
{
    m_hover = false;
    update();
}

void PictureArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    update();
}

void PictureArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    update();
    // The widget gets the release even outside itself, since it grabbed the mouse on the press; a
    // release outside ends the press without triggering.
    if (rect().contains(event->position().toPoint()))
        m_command->trigger();
}
