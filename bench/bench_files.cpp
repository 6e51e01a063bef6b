// Prints the figures of the line reader and writer on awkward files:
// - reading a 16 MB file whose 32768 lines end in a lone CR, next to the same lines ending in CR LF;
// - the peak memory of refusing a 1 GB file (short lines: refused at the line limit; one long line:
//   refused as too long), each in a process of its own;
// - writing 32767 items, next to one safe save (QSaveFile, one write, commit) of the same bytes.
// Run: build/bench/kelvantrix_bench_files
#include "app/ItemBuffer.h"
#include "app/ItemType.h"
#include "formats/ConfigFileReader.h"
#include "formats/ConfigFileWriter.h"
#include "support/ScriptedUserInteraction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int Repeats = 15;

// Best of several runs, in milliseconds: the machine's other work only ever adds.
double best(const std::function<void()> &work, int repeats = Repeats)
{
    double fastest = 1e12;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        fastest = std::min(fastest, timer.nsecsElapsed() / 1e6);
    }
    return fastest;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

// The peak resident memory of this process so far, in MB.
double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    }
    return -1;
}

// Reads path in a child process that answers the first box with answer, and reports the child's peak
// memory before and after the read, the time the read took and what was read.
void refuseInChild(const char *what, const QString &path, MessageAnswer answer)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const double before = peakMegabytes();
        ScriptedUserInteraction interaction;
        interaction.answer(answer);
        QElapsedTimer timer;
        timer.start();
        const ConfigFileReader::Result result =
            ConfigFileReader::read(interaction, path, ConfigFileReader::Mode::QuakeConfig);
        const double ms = timer.nsecsElapsed() / 1e6;
        std::printf("%-44s peak %7.1f MB (%.1f MB before reading)   %8.1f ms   %d boxes, %lld lines kept\n",
                    what, peakMegabytes(), before, ms, int(interaction.messages().size()),
                    qlonglong(result.itemsByLine.size()));
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir dir;

    // 1 GB of short lines, and 1 GB that is one line (a sparse file: no disk space needed).
    const QString shortLines = dir.filePath(QStringLiteral("short.cfg"));
    {
        QFile file(shortLines);
        file.open(QIODevice::WriteOnly);
        QByteArray block;
        while (block.size() < 1024 * 1024)
            block += "seta cl_maxpackets \"30\"\r\n";
        block.truncate(1024 * 1024);
        for (int i = 0; i < 1024; ++i)
            file.write(block);
    }
    const QString oneLine = dir.filePath(QStringLiteral("oneline.cfg"));
    {
        QFile file(oneLine);
        file.open(QIODevice::WriteOnly);
        file.resize(qint64(1024) * 1024 * 1024);
    }
    refuseInChild("refuse 1 GB of short lines (Abort)", shortLines, MessageAnswer::Abort);
    refuseInChild("refuse 1 GB in one line (Abort)", oneLine, MessageAnswer::Abort);
    refuseInChild("step over 1 GB in one line (Ignore)", oneLine, MessageAnswer::Ignore);
    QFile::remove(shortLines);

    // 16 MB: 32768 lines of 512 bytes, once ending in CR LF, once in a lone CR.
    QByteArray crlf;
    QByteArray cr;
    for (int i = 0; i < 32768; ++i) {
        QByteArray line = "bind k" + QByteArray::number(i) + " \"say ";
        line += QByteArray(510 - line.size() - 1, 'x') + "\"";
        crlf += line + "\r\n";
        cr += line + "\r";
    }
    const QString crlfPath = dir.filePath(QStringLiteral("crlf.cfg"));
    const QString crPath = dir.filePath(QStringLiteral("cr.cfg"));
    writeFile(crlfPath, crlf);
    writeFile(crPath, cr);
    const auto readTime = [](const QString &path) {
        return best([&] {
            ScriptedUserInteraction interaction;
            const auto result =
                ConfigFileReader::read(interaction, path, ConfigFileReader::Mode::QuakeConfig);
            Q_ASSERT(result.itemsByLine.size() == 32768);
        });
    };
    const double crlfMs = readTime(crlfPath);
    const double crMs = readTime(crPath);
    std::printf("read 16 MB, 32768 lines ending in CR LF      %8.1f ms\n", crlfMs);
    std::printf("read 16 MB, 32768 lines ending in a lone CR  %8.1f ms   ratio %.2f (goal: within 1.5)\n",
                crMs, crMs / crlfMs);

    // Writing 32767 items against one safe save of the same bytes.
    ItemBuffer buffer;
    for (int i = 1; i <= ItemBuffer::LastPosition; ++i) {
        // The type names as the reader and the item list hand them over: the shared ones.
        buffer[i] = {ItemType::KeyBinding, QStringLiteral("k%1").arg(i),
                     QStringLiteral("weapon %1; say_team switching").arg(i % 9)};
    }
    buffer.setItemCount(ItemBuffer::LastPosition);
    const QString written = dir.filePath(QStringLiteral("written.cfg"));
    const QString saved = dir.filePath(QStringLiteral("saved.cfg"));
    ScriptedUserInteraction interaction;
    const double writeMs = best(
        [&] {
            ConfigFileWriter::write(interaction, buffer, written, QStringLiteral("// header"), Game::Quake3);
        },
        51);
    const QByteArray bytes = [&] {
        QFile file(written);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    const double saveMs = best(
        [&] {
            QSaveFile file(saved);
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            file.commit();
        },
        51);
    std::printf("write 32767 items (%.1f MB)                  %8.2f ms\n", bytes.size() / 1048576.0, writeMs);
    std::printf("one safe save of the same bytes               %8.2f ms   ratio %.2f (goal: within 2)\n",
                saveMs, writeMs / saveMs);
    return 0;
}
