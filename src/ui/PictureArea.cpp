#include "ui/PictureArea.h"

#include "ui/PictureAreaAccessible.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

PictureArea::PictureArea(const MainWindowGeometry::PictureArea &area, QWidget *parent)
    : QWidget(parent), m_area(area)
{
    setObjectName(QLatin1String(area.name));
    setGeometry(area.rect);
    if (*area.tooltip)
        setToolTip(QCoreApplication::translate("MainWindow", area.tooltip));
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::ArrowCursor);
    PictureAreaAccessible::install();
}

QString PictureArea::caption() const
{
    return QCoreApplication::translate("MainWindow", m_area.caption);
}

void PictureArea::press()
{
    Q_EMIT clicked();
}

void PictureArea::setAvailable(bool available)
{
    if (available == isAvailable())
        return;
    setCursor(available ? Qt::ArrowCursor : Qt::ForbiddenCursor);
    update();
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

bool PictureArea::isAvailable() const
{
    return cursor().shape() != Qt::ForbiddenCursor;
}

void PictureArea::paintEvent(QPaintEvent *)
{
    if (!isAvailable() || (!m_hover && !m_pressed))
        return;
    QPainter painter(this);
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
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
