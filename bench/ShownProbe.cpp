#include "ShownProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

ShownProbe::ShownProbe(const QString &windowName, QObject *parent) : QObject(parent), m_windowName(windowName)
{
    qApp->installEventFilter(this);
}

bool ShownProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_seen && event->type() == QEvent::Paint && watched->objectName() == m_windowName) {
        m_seen = true;
        // Queued: runs once the paint has been drawn and put on the screen.
        QTimer::singleShot(0, qApp, [] {
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
    return false;
}
