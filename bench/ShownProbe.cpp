#include "ShownProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include <sys/resource.h>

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
            // With the processor time spent so far, which the machine's other work does not inflate.
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            const double cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                               (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
            std::printf("shown %.2f\n", cpu);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
    return false;
}
