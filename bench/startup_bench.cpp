// Start-up time of Kelvantrix next to a bare Qt window program, from launching the process to its
// main window being painted on the screen. Both are started in turn, many times; the medians and
// their ratio are printed for the offscreen platform and, when a display is there, for the real one.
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

// Milliseconds from the start of the process to its "shown" line, or a negative value on failure.
double launch(const QString &program, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    if (!process.waitForStarted(10000))
        return -1;
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(20000))
            return -1;
    }
    const double elapsed = timer.nsecsElapsed() / 1e6;
    if (!process.readLine().startsWith("shown"))
        return -1;
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return elapsed;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void compare(const char *platform, const QProcessEnvironment &environment, const QString &kelvantrix,
             const QString &bare, int runs)
{
    std::vector<double> ours;
    std::vector<double> theirs;
    // One warm-up each, so both find the libraries in the page cache.
    launch(kelvantrix, environment);
    launch(bare, environment);
    for (int i = 0; i < runs; ++i) {
        const double a = launch(kelvantrix, environment);
        const double b = launch(bare, environment);
        if (a < 0 || b < 0) {
            std::printf("%-10s a program did not report its window\n", platform);
            return;
        }
        ours.push_back(a);
        theirs.push_back(b);
    }
    const double o = median(ours);
    const double t = median(theirs);
    std::printf("%-10s Kelvantrix %7.1f ms (best %6.1f)   bare Qt window %7.1f ms (best %6.1f)   ratio %4.2f\n",
                platform, o, *std::min_element(ours.begin(), ours.end()), t,
                *std::min_element(theirs.begin(), theirs.end()), o / t);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const QDir here(QCoreApplication::applicationDirPath());
    const QString kelvantrix = here.filePath(QStringLiteral("kelvantrix_startup_kelvantrix"));
    const QString bare = here.filePath(QStringLiteral("kelvantrix_startup_bare"));

    // Both start with an empty settings store of their own, never the user's.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")), QFileDevice::ReadOwner |
                                                                        QFileDevice::WriteOwner |
                                                                        QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));

    std::printf("Start-up to the main window painted, median of %d runs each, started in turn\n", runs);
    QProcessEnvironment offscreen = environment;
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    compare("offscreen", offscreen, kelvantrix, bare, runs);
    if (environment.contains(QStringLiteral("DISPLAY"))) {
        QProcessEnvironment x11 = environment;
        x11.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        compare("xcb", x11, kelvantrix, bare, runs);
    }
    return 0;
}
