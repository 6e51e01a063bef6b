// The real program's start, reporting when its main window is on the screen. Everything up to that
// moment is what kelvantrix itself does; only the report and the early end are added.
#include "ShownProbe.h"
#include "ui/ApplicationStartup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ShownProbe probe(QStringLiteral("frmMain"));
    ApplicationStartup::start();
    return application.exec();
}
