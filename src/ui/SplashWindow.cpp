/*
 * Provides a fixed 300 by 73 frameless splash: the logo sits over a painted black background with
 * a two-tone frame. A 100 ms timer keeps raising it above other windows. armClosingTimer starts a
 * one-shot 1.5 s timer that closes it, and since closing deletes it, it is shown once.
 */
#include "ui/SplashWindow.h"

#include "app/ProgramInfo.h"
#include "ui/skin/LogoGroup.h"

#include <QLabel>
#include <QPainter>

namespace {
// The width is also given to LogoGroup, so the logo is laid out to the window's width.
constexpr QSize Size(300, 73);
}

SplashWindow::SplashWindow(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_logo(new LogoGroup(LogoGroup::VersionPlace::BelowSlogan, Size.width(), this))
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(ProgramInfo::name());
    setFixedSize(Size);
    // paintEvent fills every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Closing is the end of the splash: it is shown once per run.
    setAttribute(Qt::WA_DeleteOnClose);

    m_frontTimer.setObjectName(QStringLiteral("Timer2"));
    m_frontTimer.setInterval(100);
    // Never stopped here; it ends with the window that owns it.
    connect(&m_frontTimer, &QTimer::timeout, this, &QWidget::raise);
    m_frontTimer.start();

    m_closingTimer.setObjectName(QStringLiteral("Timer1"));
    m_closingTimer.setInterval(1500);
    m_closingTimer.setSingleShot(true);
    // The window stays open until armClosingTimer starts this timer.
    connect(&m_closingTimer, &QTimer::timeout, this, &QWidget::close);
}

void SplashWindow::armClosingTimer()
{
    m_closingTimer.start();
}

QLabel *SplashWindow::versionLabel() const
{
    return m_logo->versionLabel();
}

void SplashWindow::paintEvent(QPaintEvent *)
{
    // Black, in a thin steel frame: lit on the top and left edge, in shadow on the others.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // Shrunk by one pixel so the frame lines fall on the last row and column inside the window.
    const QRect edge = rect().adjusted(0, 0, -1, -1);
    painter.setPen(QColor(120, 126, 134));
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    painter.setPen(QColor(44, 47, 52));
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());
}
