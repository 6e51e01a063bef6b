// The yardstick for start-up: a bare Qt Widgets program that shows one plain window of the main
// window's size, reporting when it is on the screen. With the argument "text" the window shows one
// line of text as well, which is what any window with words pays for: fonts and the widget style.
#include "ShownProbe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ShownProbe probe(QStringLiteral("bare"));
    QWidget window;
    if (argc > 1 && qstrcmp(argv[1], "text") == 0)
        (new QLabel(QStringLiteral("A line of text"), &window))->move(20, 20);
    window.setObjectName(QStringLiteral("bare"));
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.setFixedSize(598, 456);
    window.show();
    return application.exec();
}
