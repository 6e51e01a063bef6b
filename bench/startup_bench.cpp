// Start-up time of Kelvantrix next to a bare Qt window program, from launching the process to its
// main window being painted on the screen, and the processor time the process used until then. The
// programs are started in turn, many times; medians and ratios are printed for the offscreen platform
// and, when a display is there, for the real one. Without a session bus (a bare X server) one is
// started, as a desktop has one: Qt would otherwise spend its time looking for it.
// Run: build/kelvantrix_startup_bench [runs] (a Release build gives the figures that matter)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Launch
{
    QString program;
    QStringList arguments;
    std::vector<double> wall;
    std::vector<double> cpu;
};

// Starts the program and records the time to its "shown" line and the processor time it reports.
bool launch(Launch &launch, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(launch.program, launch.arguments);
    if (!process.waitForStarted(10000))
        return false;
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(20000))
            return false;
    }
    const double wall = timer.nsecsElapsed() / 1e6;
    const QList<QByteArray> line = process.readLine().trimmed().split(' ');
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    if (line.size() != 2 || line.at(0) != "shown")
        return false;
    launch.wall.push_back(wall);
    launch.cpu.push_back(line.at(1).toDouble());
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void compare(const char *platform, const QProcessEnvironment &environment, const QString &folder, int runs)
{
    std::vector<Launch> launches = {
        {QDir(folder).filePath(QStringLiteral("kelvantrix_startup_kelvantrix")), {}, {}, {}},
        {QDir(folder).filePath(QStringLiteral("kelvantrix_startup_bare")), {}, {}, {}},
        {QDir(folder).filePath(QStringLiteral("kelvantrix_startup_bare")), {QStringLiteral("text")}, {}, {}},
    };
    // A first round to warm the caches, then the measured ones.
    for (int round = 0; round <= runs; ++round) {
        for (Launch &l : launches) {
            if (!launch(l, environment)) {
                std::printf("%s: %s did not report its window\n", platform, qPrintable(l.program));
                return;
            }
            if (round == 0) {
                l.wall.clear();
                l.cpu.clear();
            }
        }
    }
    const char *names[] = {"Kelvantrix", "bare window", "bare window with text"};
    std::printf("%s, median of %d runs:\n", platform, runs);
    for (size_t i = 0; i < launches.size(); ++i)
        std::printf("  %-22s %7.1f ms to the window (best %6.1f), %6.1f ms of processor time\n", names[i],
                    median(launches[i].wall), *std::min_element(launches[i].wall.begin(), launches[i].wall.end()),
                    median(launches[i].cpu));
    for (size_t i = 1; i < launches.size(); ++i)
        std::printf("  Kelvantrix / %-21s %4.2f to the window, %4.2f in processor time\n", names[i],
                    median(launches[0].wall) / median(launches[i].wall),
                    median(launches[0].cpu) / median(launches[i].cpu));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    const QString folder = QCoreApplication::applicationDirPath();

    // Every program starts with an empty settings store of its own, never the user's.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));

    QProcess bus;
    if (!environment.contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"))) {
        bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                  QStringLiteral("--print-address=1")});
        if (bus.waitForStarted(5000) && bus.waitForReadyRead(5000))
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                               QString::fromLocal8Bit(bus.readLine().trimmed()));
    }

    std::printf("Start-up to the main window painted; the programs are started in turn\n");
    QProcessEnvironment offscreen = environment;
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    compare("offscreen", offscreen, folder, runs);
    if (environment.contains(QStringLiteral("DISPLAY"))) {
        QProcessEnvironment x11 = environment;
        x11.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        compare("xcb", x11, folder, runs);
    }
    if (bus.state() == QProcess::Running) {
        bus.terminate();
        bus.waitForFinished(3000);
    }
    return 0;
}
