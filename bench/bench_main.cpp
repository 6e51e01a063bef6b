// Prints how long the configuration reader and writer take on a full 32768-line file, next to the
// time of the bare work they cannot avoid (reading the bytes and splitting them into lines; one safe
// save of the same bytes): the best time of each side over rounds that run both, and the median ratio
// of the rounds, which a busy machine moves less than a single run. Then how long opening a setup of 32767
// items through the main window takes next to reading the file and filling the list with the same rows
// directly; a header click's sort next to a bare sort; a one-row edit, its undo and redo next to writing
// the row, and the memory 100 such steps hold. Run:
// build/bench/kelvantrix_bench [--files]
#include "ImportBench.h"
#include "app/AppContext.h"
#include "app/ItemTransfer.h"
#include "commands/SetupFile.h"
#include "formats/ConfigFileReader.h"
#include "formats/ConfigFileWriter.h"
#include "formats/PackFile.h"
#include "formats/SetupCheck.h"
#include "formats/SetupScripts.h"
#include "support/PackFixture.h"
#include "support/TestContext.h"
#include "ui/ConfigListWidget.h"
#include "ui/FolderListWidget.h"
#include "ui/MainWindow.h"
#include "ui/SetupHistory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr int Repeats = 7;
// The reader and the writer beside their bare work: rounds of both, one after the other, so that both
// sides meet the same state of a busy machine.
constexpr int Rounds = 25;

double elapsed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// Best of several runs, in milliseconds.
double best(const std::function<void()> &work)
{
    double fastest = 1e12;
    for (int i = 0; i < Repeats; ++i)
        fastest = std::min(fastest, elapsed(work));
    return fastest;
}

// The best time of the work and of its bare counterpart, in milliseconds, over rounds that run both
// (in turns, which goes first), and the median of the ratios of the rounds.
struct Comparison
{
    double measured = 1e12;
    double bare = 1e12;
    double medianRatio = 0;
};

Comparison compare(const std::function<void()> &work, const std::function<void()> &bareWork)
{
    Comparison result;
    std::vector<double> ratios;
    for (int round = 0; round < Rounds; ++round) {
        double measured = 0;
        double bare = 0;
        if (round % 2 == 0) {
            measured = elapsed(work);
            bare = elapsed(bareWork);
        } else {
            bare = elapsed(bareWork);
            measured = elapsed(work);
        }
        result.measured = std::min(result.measured, measured);
        result.bare = std::min(result.bare, bare);
        ratios.push_back(measured / bare);
    }
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    result.medianRatio = ratios[ratios.size() / 2];
    return result;
}

QByteArray realisticLine(int i)
{
    switch (i % 6) {
    case 0:
        return "bind KP_" + QByteArray::number(i) + " \"weapon " + QByteArray::number(i % 9) +
               "; say_team switching\"";
    case 1:
        return "seta cl_maxpackets" + QByteArray::number(i) + " \"" + QByteArray::number(i * 7) + "\"";
    case 2:
        return "alias +zoom" + QByteArray::number(i) + " \"fov 30; sensitivity 2; cl_run 0\"";
    case 3:
        return "// network settings for the LAN party, block " + QByteArray::number(i);
    case 4:
        return "name \"Player " + QByteArray::number(i) + "\"";
    default:
        return "set r_picmip" + QByteArray::number(i) + " \"0\"";
    }
}

void report(const char *what, double measured, const char *bareWhat, double bare)
{
    std::printf("%-34s %8.2f ms   %-36s %8.2f ms   ratio %5.2f\n", what, measured, bareWhat, bare,
                measured / bare);
}

// Best against best, and the median ratio of the rounds.
void report(const char *what, const Comparison &c, const char *bareWhat, const char *goal)
{
    std::printf("%-34s %8.2f ms   %-36s %8.2f ms   ratio %5.2f (median of rounds %5.2f; goal: %s)\n", what,
                c.measured, bareWhat, c.bare, c.measured / c.bare, c.medianRatio, goal);
}

// Runs prepare, untimed, before each run of the work; the best time of the work, in milliseconds.
double bestOf(const std::function<void()> &prepare, const std::function<void()> &work)
{
    double fastest = 1e12;
    for (int i = 0; i < Repeats; ++i) {
        prepare();
        QApplication::processEvents();
        fastest = std::min(fastest, elapsed(work));
    }
    return fastest;
}

// What the program holds of the heap now, in megabytes (0 where the C library cannot tell).
double allocatedMegabytes()
{
#ifdef __GLIBC__
    return double(mallinfo2().uordblks + mallinfo2().hblkhd) / (1024.0 * 1024.0);
#else
    return 0;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The bench's settings (the recent setups its opens add) stay in a folder of its own.
    IsolatedSettings settings;
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("big.cfg"));
    const QString output = dir.filePath(QStringLiteral("written.cfg"));
    const QString bareOutput = dir.filePath(QStringLiteral("bare.cfg"));

    QByteArray bytes;
    for (int i = 0; i < 32768; ++i)
        bytes += realisticLine(i) + "\r\n";
    {
        QFile file(input);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    TestContext t;
    AppContext &context = t.context;

    const auto bareRead = [&] {
        QFile file(input);
        file.open(QIODevice::ReadOnly);
        const QByteArray data = file.readAll();
        QList<QByteArray> lines = data.split('\n');
        for (QByteArray &line : lines)
            line.chop(line.endsWith('\r') ? 1 : 0);
        Q_ASSERT(lines.size() > 32768);
    };
    const auto read = [&] {
        context.buffer.clear();
        ConfigFileReader::Result result =
            ConfigFileReader::read(t.interaction, input, ConfigFileReader::Mode::QuakeConfig);
        ItemTransfer::toLineLayout(std::move(result.itemsByLine), context.buffer);
    };
    const Comparison reading = compare(read, bareRead);

    context.buffer.clear();
    ItemTransfer::toLineLayout(
        ConfigFileReader::read(t.interaction, input, ConfigFileReader::Mode::QuakeConfig).itemsByLine,
        context.buffer);
    // The write layout: items at 1 to 32767 under a header line.
    for (int i = ItemBuffer::LastPosition; i >= 1; --i)
        context.buffer[i] = context.buffer[i - 1];
    context.buffer.setItemCount(ItemBuffer::LastPosition);
    const auto write = [&] {
        ConfigFileWriter::write(t.interaction, context.buffer, output, QStringLiteral("// header"),
                                Game::Quake2);
    };
    write();
    const QByteArray written = [&] {
        QFile file(output);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    // What any safe save costs at least: the same bytes in one write into a new file beside the old
    // one, in the same folder, swapped in.
    const Comparison writing = compare(write, [&] {
        QSaveFile file(bareOutput);
        file.open(QIODevice::WriteOnly);
        file.write(written);
        file.commit();
    });

    report("ConfigFileReader::read, 32768 lines", reading, "read bytes + split lines", "2.5");
    report("ConfigFileWriter::write, 32768 lines", writing, "same bytes, one safe save", "2");
    const double bareWrite = best([&] {
        QFile file(bareOutput);
        file.open(QIODevice::WriteOnly);
        file.write(written);
    });
    report("ConfigFileWriter::write, 32768 lines", writing.measured, "write the same bytes", bareWrite);
    // The writer never overwrites in place: it writes into a new file and swaps it in.
    const double safeWrite = best([&] {
        QSaveFile file(bareOutput);
        file.open(QIODevice::WriteOnly);
        for (qsizetype start = 0; start < written.size();) {
            const qsizetype end = written.indexOf('\n', start) + 1;
            file.write(written.constData() + start, end - start);
            start = end;
        }
        file.commit();
    });
    report("ConfigFileWriter::write, 32768 lines", writing.measured, "same bytes, line by line, safe save",
           safeWrite);
    // A pack file of 300 MB with the most entries Quake II takes, its directory at the end: the
    // directory and one config read, against reading the same bytes bare (the floor of any reader).
    const QString packPath = dir.filePath(QStringLiteral("pak0.pak"));
    {
        constexpr qint64 PackSize = 300LL * 1024 * 1024;
        constexpr int Entries = 4096;
        const QByteArray config = "unbindall\nbind ctrl +attack\n";
        QByteArray directory;
        for (int i = 0; i < Entries - 1; ++i)
            directory += PackFixture::entry("models/item" + QByteArray::number(i) + "/tris.md2",
                                            qint32(12 + qint64(i) * 70000), 70000);
        const qint64 configAt = PackSize - directory.size() - PackFixture::EntrySizeBytes - config.size();
        directory += PackFixture::entry("default.cfg", qint32(configAt), qint32(config.size()));
        const qint64 directoryAt = PackSize - directory.size();
        QFile file(packPath);
        file.open(QIODevice::WriteOnly);
        file.write(PackFixture::header(qint32(directoryAt), qint32(directory.size())));
        file.resize(configAt); // the bulk stays a hole on the disk
        file.seek(configAt);
        file.write(config);
        file.write(directory);
    }
    const Comparison packReading = compare(
        [&] {
            PackFile pack;
            pack.open(packPath, 4096);
            const QByteArray config = pack.read(*pack.find(QStringLiteral("default.cfg"), Qt::CaseInsensitive)).value();
            Q_ASSERT(config.startsWith("unbindall"));
        },
        [&] {
            QFile file(packPath);
            file.open(QIODevice::ReadOnly);
            const QByteArray header = file.read(12);
            const qint64 at = qFromLittleEndian<qint32>(header.constData() + 4);
            file.seek(at - 29);
            const QByteArray tail = file.read(29 + 4096 * 64);
            Q_ASSERT(tail.size() == 29 + 4096 * 64);
        });
    report("PackFile: 300 MB, 4096 entries", packReading, "read header, directory, one file", "6");

    // "--files" stops here: the reader and writer alone, for a profiler.
    if (application.arguments().contains(QStringLiteral("--files")))
        return 0;

    // The check before writing, script rules included, on 32767 lines of Quake 2 whose aliases call each
    // other in chains of a hundred, bound to keys, against reading the same file.
    const QString scripts = dir.filePath(QStringLiteral("scripts.cfg"));
    {
        QByteArray text;
        int alias = 0;
        for (int i = 0; i < 32767; ++i) {
            if (i % 4 == 0) {
                text += "bind F" + QByteArray::number(i % 12 + 1) + " c" + QByteArray::number(alias - alias % 100) +
                        "\r\n";
            } else if (i % 4 == 3) {
                text += "set cl_value" + QByteArray::number(i) + " \"" + QByteArray::number(i) + "\"\r\n";
            } else {
                const QByteArray next = alias % 100 == 99 || i >= 32760 ? QByteArray("echo end")
                                                                        : "c" + QByteArray::number(alias + 1);
                text += "alias c" + QByteArray::number(alias) + " \"+use; wait; -use; " + next + "\"\r\n";
                ++alias;
            }
        }
        QFile file(scripts);
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }
    const QList<ConfigItem> scriptItems = [&] {
        QList<ConfigItem> items;
        for (const ConfigItem &item :
             ConfigFileReader::read(t.interaction, scripts, ConfigFileReader::Mode::QuakeConfig).itemsByLine) {
            if (!item.isEmpty())
                items.append(item);
        }
        return items;
    }();
    const Comparison checking = compare([&] { SetupCheck::check(scriptItems, Game::Quake2); },
                                        [&] { ConfigFileReader::read(t.interaction, scripts,
                                                                     ConfigFileReader::Mode::QuakeConfig); });
    report("SetupCheck::check, 32767 script items", checking, "ConfigFileReader::read, same file", "2");
    const double following = best([&] { SetupScripts(scriptItems, Game::Quake2); });
    report("SetupScripts (rules and state)", following, "ConfigFileReader::read, same file", checking.bare);
    const SetupScripts followed(scriptItems, Game::Quake2);
    const double press = best([&] {
        for (int key = 1; key <= 12; ++key)
            followed.keyRuns(QStringLiteral("F%1").arg(key), SetupScripts::Length::Whole);
    });
    std::printf("%-34s %8.2f ms   (%lld findings)\n", "Runs: of 12 keys", press,
                static_cast<long long>(followed.findings().size()));

    // A setup of 32767 items opened through the window, as the player waits for it (the list painted),
    // against reading the file and filling the list with the same rows directly.
    const QString setup = dir.filePath(QStringLiteral("big.kx"));
    ConfigFileWriter::write(t.interaction, context.buffer, setup,
                            QStringLiteral("//Kelvantrix;1;/q1;/q2;/q3;1;baseq2;"), Game::Quake2);
    context.buffer.clear();
    MainWindow window(context);
    window.show();
    QApplication::processEvents();
    ConfigListWidget &list = *window.itemList();
    QList<ConfigItem> rows;
    const auto paint = [&] { list.viewport()->repaint(); };
    const double open = best([&] {
        window.openSetup(setup);
        paint();
        QApplication::processEvents();
        if (rows.isEmpty()) {
            for (int r = 1; r <= list.rowCount(); ++r)
                rows.append(list.row(r));
        }
    });
    const double fill = best([&] {
        const ConfigFileReader::Result read =
            ConfigFileReader::read(t.interaction, setup, ConfigFileReader::Mode::SetupFile);
        list.clear();
        QList<QTreeWidgetItem *> items;
        items.reserve(rows.size());
        for (const ConfigItem &row : rows)
            items.append(ConfigListWidget::makeRow(row));
        list.addTopLevelItems(items);
        paint();
        QApplication::processEvents();
    });
    report("Open through the window, 32767", open, "read the file + fill the list", fill);
    std::printf("(%lld rows in the list)\n", static_cast<long long>(rows.size()));

    // A click on a column header of the unsorted list, against sorting the same rows directly.
    window.markSaved();
    window.openSetup(setup);
    const auto unsorted = [&] {
        list.setSortingOff();
        list.clear();
        list.insertAt(1, rows);
    };
    const double sort = bestOf(unsorted, [&] {
        QHeaderView *header = list.header();
        const QPoint where(header->sectionViewportPosition(1) + 10, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, where);
    });
    const double bareSort = bestOf(unsorted, [&] { list.sortItems(1, Qt::AscendingOrder); });
    report("Sort (a header click), 32767", sort, "sortItems on the same rows", bareSort);

    // Undo: a one-row edit as the item editor makes it, undone and done again, against writing the row;
    // and what 100 such steps hold.
    window.markSaved();
    window.openSetup(setup);
    SetupHistory &history = *window.history();
    int edits = 0;
    const auto editRow = [&] {
        ConfigItem item = rows.at(16000);
        item.value = QString::number(++edits);
        list.setRowItem(16001, item);
    };
    const double bareEdit = best(editRow);
    // A step, and the title's mark of unsaved changes brought up to date, as the window does after it.
    const double edit = best([&] {
        history.record(QStringLiteral("Edit item"), SetupHistory::Scope::Lists, editRow);
        window.updateTitle();
    });
    const double undo = best([&] { history.stack()->undo(); });
    const double redo = best([&] { history.stack()->redo(); });
    for (const auto &[what, measured] :
         {std::pair{"Undo: an edit, 32767 items", edit}, std::pair{"Undo: undo an edit, 32767 items", undo},
          std::pair{"Undo: redo an edit, 32767 items", redo}})
        std::printf("%-34s %8.2f ms   %-36s %8.4f ms   (goal: under 2 ms)\n", what, measured, "write the row",
                    bareEdit);
    // Saved first, so that the open asks nothing.
    window.markSaved();
    window.openSetup(setup);
    const double before = allocatedMegabytes();
    for (int i = 0; i < SetupHistory::UndoLimit; ++i)
        history.record(QStringLiteral("Edit item"), SetupHistory::Scope::Lists, editRow);
    QApplication::processEvents();
    std::printf("Undo: memory of %d one-row steps, 32767 items: %.3f MB (%d steps)\n",
                SetupHistory::UndoLimit, allocatedMegabytes() - before, history.stack()->count());

    ImportBench::run();

    if (t.interaction.messages().size() != 0)
        std::printf("warning: a box was shown during the benchmark\n");
    return 0;
}
