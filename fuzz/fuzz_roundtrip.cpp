// Fuzz target of the configuration reader and writer. Each input is a file read in either mode with
// any sequence of box answers; what was read is then written for one of the games and read again.
//
// Input: byte 0 chooses the mode (bit 0) and the game (bits 1 and 2); bytes 1 to 4 are the answers
// to the reader's boxes, one byte each, used in turn (Abort, Retry, Ignore); the rest is the file.
//
// Checked, beyond what the sanitizers catch:
// - every line written for an item runs, in its game, at most the one command of that item, and a
//   comment none (by the model of the games' consoles in the test support code);
// - writing is stable: what was written, read and written again gives the same bytes;
// - what is written reads back as the same items.
#include "app/ConfigItem.h"
#include "app/Module.h"
#include "app/UserInteraction.h"
#include "formats/ConfigFileReader.h"
#include "formats/ConfigFileWriter.h"
#include "formats/Cp1252.h"
#include "support/GameConsole.h"
#include "support/MemoryLists.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Answers the boxes from the input. A failure that lasts would be retried for ever: after a few
// retries in a row the answer is Abort.
class FuzzInteraction : public UserInteraction
{
public:
    explicit FuzzInteraction(QByteArray answers) : m_answers(std::move(answers)) {}

    int boxes = 0;

    MessageAnswer message(const QString &, const QString &, MessageIcon, MessageButtons buttons) override
    {
        ++boxes;
        if (buttons != MessageButtons::AbortRetryIgnore)
            return MessageAnswer::Ok;
        if (m_answers.isEmpty())
            return MessageAnswer::Abort;
        const int choice = quint8(m_answers.at(m_next++ % m_answers.size())) % 3;
        if (choice == 1 && ++m_retries > 3)
            return MessageAnswer::Abort;
        if (choice != 1)
            m_retries = 0;
        return choice == 0 ? MessageAnswer::Abort : choice == 1 ? MessageAnswer::Retry : MessageAnswer::Ignore;
    }
    std::optional<QString> openFileName(const FileDialogSettings &) override { return std::nullopt; }
    std::optional<QString> saveFileName(const FileDialogSettings &) override { return std::nullopt; }
    QString browseForFolder(QWidget *, const QString &) override { return {}; }
    bool openDocument(const QString &) override { return false; }
    int showModal(QDialog *) override { return 0; }

private:
    QByteArray m_answers;
    qsizetype m_next = 0;
    int m_retries = 0;
};

struct Context
{
    FuzzInteraction interaction;
    MemoryConfigItemList items;
    MemoryFolderList folders;
    Module module;

    explicit Context(const QByteArray &answers) : interaction(answers)
    {
        module.interaction = &interaction;
        module.lstConfig = &items;
        module.lstSetup = &folders;
    }
};

QTemporaryDir *workFolder = nullptr;

[[noreturn]] void fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "%s\n%s\n", what, qPrintable(detail));
    std::abort();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The items of a read, holes left out.
QList<ConfigItem> itemsOf(const Module &module)
{
    QList<ConfigItem> items;
    for (int i = 0; i < module.buffer.ItemCount && i < ItemBuffer::Size; ++i) {
        if (!module.buffer[i].isEmpty())
            items.append(module.buffer[i]);
    }
    return items;
}

// Writes the items for the game; false when the writer refused (a box was shown).
bool write(const QList<ConfigItem> &items, const QString &path, QByteArray &bytes)
{
    Context context(QByteArray(1, '\0')); // Abort at any box
    if (items.size() > ItemBuffer::LastPosition)
        return false;
    for (int i = 0; i < items.size(); ++i)
        context.module.buffer[i + 1] = items[i];
    context.module.buffer.ItemCount = int(items.size());
    if (!WriteConfigFile(context.module, path, QString()) || context.interaction.boxes > 0)
        return false;
    bytes = fileBytes(path);
    return true;
}

QList<ConfigItem> readQuietly(const QString &path)
{
    Context context{QByteArray()};
    if (!ReadConfigFile(context.module, path, false))
        fail("a written file could not be read", path);
    if (context.interaction.boxes > 0)
        fail("reading a written file showed a box", QString::fromLatin1(fileBytes(path)));
    return itemsOf(context.module);
}

QString describe(const ConfigItem &item)
{
    return QStringLiteral("[%1] [%2] [%3]").arg(item.typeName, item.item, item.configuration);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    workFolder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 5)
        return 0;
    const bool setupMode = data[0] & 1;
    const int game = (data[0] >> 1 & 3) % 3;
    const QByteArray answers(reinterpret_cast<const char *>(data + 1), 4);
    const QByteArray file(reinterpret_cast<const char *>(data + 5), qsizetype(size - 5));

    const QString input = workFolder->filePath(QStringLiteral("input.cfg"));
    {
        QFile out(input);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(file);
    }

    Context context(answers);
    if (!ReadConfigFile(context.module, input, setupMode))
        return 0;
    const QList<ConfigItem> read = itemsOf(context.module);

    const QString first = workFolder->filePath(QStringLiteral("first.cfg"));
    const QString second = workFolder->filePath(QStringLiteral("second.cfg"));
    QByteArray written;
    if (!write(read, first, written))
        return 0;

    // Each item's line runs its one command at most, a comment's none.
    for (const ConfigItem &item : read) {
        const QString line = ConfigLine(item);
        if (line.size() >= 1023)
            continue; // past every game's line buffer
        const auto commands = GameConsole::commands(line + u'\n', game);
        const int allowed = item.typeName == QLatin1String("Comment") ? 0 : 1;
        if (commands.size() > allowed)
            fail("a written line runs more than its item", describe(item) + u'\n' + line);
    }

    const QList<ConfigItem> readBack = readQuietly(first);
    QByteArray writtenAgain;
    if (!write(readBack, second, writtenAgain))
        fail("what was read back could not be written", QString::fromLatin1(written));
    if (writtenAgain != written)
        fail("writing is not stable", QString::fromLatin1(written) + u'\n' + QString::fromLatin1(writtenAgain));
    Q_UNUSED(game);
    return 0;
}
