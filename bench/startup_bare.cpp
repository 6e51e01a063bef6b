// The yardstick for start-up: a bare Qt Widgets program that shows one plain window of the main
// window's size, reporting when it is on the screen.
#include "ShownProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ShownProbe probe(QStringLiteral("bare"));
    QWidget window;
    window.setObjectName(QStringLiteral("bare"));
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.setFixedSize(598, 456);
    window.show();
    return application.exec();
}
