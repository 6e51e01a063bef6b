/*
 * Times importing a generated 32768-line config through ImportCommand until its selection dialog
 * is on screen. It sets that beside building the same dialog and filling its list directly, and
 * beside the reader alone. The three lambdas share the TestContext, its scripted interaction, the
 * buffer and the shown rows. The first import must run before any fill, because filling reuses the
 * rows that import captured. Each figure is the best over Repeats rounds.
 */
#include "ImportBench.h"

#include "app/AppContext.h"
#include "app/ItemTransfer.h"
#include "commands/ImportCommand.h"
#include "formats/ConfigFileReader.h"
#include "support/TestContext.h"
#include "ui/ConfigListWidget.h"
#include "ui/DialogItemChooser.h"
#include "ui/ItemSelectionDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>

namespace {

// Rounds after the untimed first import; each round times all three measurements once.
constexpr int Repeats = 11;

// A player's config: binds, seta lines, aliases, comments, bare settings and blank lines.
QByteArray configLine(int i)
{
    // Seven kinds of line in turn; case 5 gives an empty line, so for example i = 12 (12 % 7 = 5)
    // is blank.
    switch (i % 7) {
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
    case 5:
        return QByteArray();
    default:
        return "set r_picmip" + QByteArray::number(i) + " \"0\"";
    }
}

// Fractional milliseconds: 2,500,000 ns gives 2.5.
double since(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

void ImportBench::run()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("player.cfg"));
    QByteArray bytes;
    // Every line ends in CR LF, the whole file being 32768 lines.
    for (int i = 0; i < 32768; ++i)
        bytes += configLine(i) + "\r\n";
    writeBytes(file, bytes);

    TestContext t;
    AppContext &context = t.context;
    DialogItemChooser chooser(t.interaction, nullptr);
    QList<ConfigItem> shown;

    // From the command's start to the dialog on screen; the user then cancels.
    const auto importOnce = [&] {
        QElapsedTimer timer;
        double elapsed = 0;
        t.interaction.answerFile(file);
        // The scripted answer runs once the command opens its modal dialog. It shows and paints
        // it, stops the clock, records the rows on the first call only, then rejects so the import
        // ends cancelled.
        t.interaction.answerModal([&](QDialog *dialog) {
            dialog->show();
            QApplication::processEvents();
            // If the command never opens a dialog, this never runs and importOnce returns 0.
            elapsed = since(timer);
            if (shown.isEmpty()) {
                // Assumes the dialog the command opens is an ItemSelectionDialog.
                const auto *selection = static_cast<ItemSelectionDialog *>(dialog);
                for (int r = 0; r < selection->itemList()->topLevelItemCount(); ++r)
                    shown.append(selection->item(r));
            }
            dialog->reject();
            return int(QDialog::Rejected);
        });
        // Started after the answers are scripted, so only the command itself is timed.
        timer.start();
        ImportCommand::run(context, chooser);
        return elapsed;
    };

    // The same dialog, its list filled with the same rows directly.
    const auto fillOnce = [&] {
        QElapsedTimer timer;
        timer.start();
        ItemSelectionDialog dialog(context.buffer, t.interaction);
        QList<QTreeWidgetItem *> rows;
        rows.reserve(shown.size());
        for (const ConfigItem &item : shown)
            rows.append(ConfigListWidget::makeRow(item));
        dialog.itemList()->addTopLevelItems(rows);
        // constFirst needs at least one row, which the first importOnce supplies.
        dialog.itemList()->setCurrentItem(rows.constFirst());
        dialog.show();
        QApplication::processEvents();
        const double elapsed = since(timer);
        dialog.reject();
        return elapsed;
    };

    // The part of the import that is the reader's.
    const auto readOnce = [&] {
        // Cleared before and after, so each read starts and leaves an empty buffer.
        context.buffer.clear();
        QElapsedTimer timer;
        timer.start();
        ItemTransfer::toLineLayout(
            ConfigFileReader::read(t.interaction, file, ConfigFileReader::Mode::QuakeConfig).itemsByLine,
            context.buffer);
        const double elapsed = since(timer);
        context.buffer.clear();
        return elapsed;
    };

    // Once to learn the rows, then the three in turn, so a busy moment of the machine weighs on
    // all of them alike; the best of each.
    importOnce();
    // A huge start, so the first std::min takes the first measured time.
    double import = 1e12;
    double fill = 1e12;
    double read = 1e12;
    for (int i = 0; i < Repeats; ++i) {
        import = std::min(import, importOnce());
        fill = std::min(fill, fillOnce());
        read = std::min(read, readOnce());
    }

    // Ratio is import over fill; 30 ms against 10 ms prints 3.00.
    std::printf("%-34s %8.2f ms   %-34s %8.2f ms   ratio %5.2f\n", "Import up to the shown dialog", import,
                "fill the dialog's list directly", fill, import / fill);
    std::printf("(%lld rows in the dialog; reading the file alone %.2f ms)\n",
                static_cast<long long>(shown.size()), read);
    // Any message the scripted interaction recorded means a box appeared during the runs.
    if (!t.interaction.messages().isEmpty())
        std::printf("warning: a box was shown during the import benchmark\n");
}
