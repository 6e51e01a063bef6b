// Fuzz target of the configuration reader and writer. Each input is a file read in either mode with
// any sequence of box answers; what was read is then written for one of the games and read again.
//
// Input: byte 0 chooses the mode (bit 0) and the game (bits 1 and 2); bytes 1 to 4 are the answers
// to the reader's boxes, one byte each, used in turn (Abort, Retry, Ignore); the rest is the file.
//
// Checked, beyond what the sanitizers catch:
// - the line written for an item runs, in its game, the one command of that item and nothing more,
//   and a comment's line none (by the model of the games' consoles);
// - the game file written from the items keeps only such lines, none longer than the games run as one
//   command and none with a NUL, and the game runs from the whole file as many commands as its lines;
// - what is written as a setup file reads back, as Open reads it, as the same items, written and read
//   twice over. Two kinds of item may come back changed, as long as what comes back then comes back as
//   itself: one whose line had to be changed to keep it to its one command, and one with quotes or gaps at
//   either end of its name or value, which the reader strips as it always has (`"say hi"` typed with
//   its quotes reads back as say hi), or with a quote inside its name.
#include "app/ConfigItem.h"
#include "app/ItemBuffer.h"
#include "app/ItemType.h"
#include "app/UserInteraction.h"
#include "formats/ConfigFileReader.h"
#include "formats/ConfigFileWriter.h"
#include "formats/Cp1252.h"
#include "formats/GameLine.h"
#include "games/GameConsole.h"

#include <QDir>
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
        return choice == 0   ? MessageAnswer::Abort
               : choice == 1 ? MessageAnswer::Retry
                             : MessageAnswer::Ignore;
    }
    std::optional<QString> openFileName(const FileDialogSettings &) override { return std::nullopt; }
    std::optional<QString> saveFileName(const FileDialogSettings &) override { return std::nullopt; }
    QString browseForFolder(QWidget *, const QString &) override { return {}; }
    bool openDocument(const QString &) override { return false; }
    int showModal(QDialog *) override { return 0; }
    FindingsChoice confirmFindings(const QString &, const QString &, const QList<CheckFinding> &) override
    {
        return FindingsChoice{true};
    }

private:
    QByteArray m_answers;
    qsizetype m_next = 0;
    int m_retries = 0;
};

QTemporaryDir *workFolder = nullptr;
ItemBuffer *buffer = nullptr;

[[noreturn]] void fail(const char *what, const QString &detail)
{
    // Control characters shown as \xNN, so that the detail prints whole.
    QString shown;
    for (const QChar c : detail) {
        if (c.unicode() < 0x20 && c != u'\n')
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        else
            shown += c;
    }
    std::fprintf(stderr, "%s\n%s\n", what, shown.toUtf8().constData());
    std::abort();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QList<ConfigItem> itemsOf(const ConfigFileReader::Result &result)
{
    QList<ConfigItem> items;
    for (const ConfigItem &item : result.itemsByLine) {
        if (!item.isEmpty())
            items.append(item);
    }
    return items;
}

// Writes the items for the game; false when the writer refused them (a box was shown).
bool write(const QList<ConfigItem> &items, Game game, const QString &path, QByteArray &bytes,
           ConfigFileWriter::Target target = ConfigFileWriter::Target::SetupFile)
{
    if (items.size() > ItemBuffer::LastPosition)
        return false;
    for (int i = 0; i < items.size(); ++i)
        (*buffer)[i + 1] = items[i];
    buffer->setItemCount(int(items.size()));
    FuzzInteraction interaction{QByteArray(1, '\0')}; // Abort at any box
    // A setup file begins with its header line, as Save writes it; a game file's header is left empty.
    const QString header = target == ConfigFileWriter::Target::SetupFile
                               ? QStringLiteral("//Kelvantrix;%1;;;;0;").arg(storedNumber(game))
                               : QString();
    const bool written = ConfigFileWriter::writePart(interaction, *buffer, 1, int(items.size()), ConfigItem(),
                                                     path, header, game, target)
                             .isWritten();
    for (int i = 0; i < items.size(); ++i)
        (*buffer)[i + 1].clear();
    if (!written || interaction.boxes > 0)
        return false;
    bytes = fileBytes(path);
    return true;
}

QList<ConfigItem> readQuietly(const QString &path)
{
    FuzzInteraction interaction{QByteArray()};
    const auto result = ConfigFileReader::read(interaction, path, ConfigFileReader::Mode::SetupFile);
    if (!result.isComplete() || interaction.boxes > 0)
        fail("reading a written file showed a box", QString::fromLatin1(fileBytes(path)));
    return itemsOf(result).mid(0);
}

QString describe(const ConfigItem &item)
{
    return QStringLiteral("[%1] [%2] [%3]").arg(itemTypeName(item.type), item.name, item.value);
}

// Whether the item has what the reader strips from a name or value (quotes and gaps at either end),
// or a name with a quote in it, which no game takes and which shifts the quotes of the value.
bool hasStrippedEnds(const ConfigItem &item)
{
    if (item.name.contains(u'"'))
        return true;
    const auto stripped = [](const QString &text) {
        if (text.isEmpty())
            return false;
        const auto end = [](QChar c) { return c == u'"' || c == u' ' || c == u'\t'; };
        return end(text.front()) || end(text.back());
    };
    return stripped(item.name) || stripped(item.value);
}

bool isWrittenBare(const ConfigItem &item, const QString &line)
{
    return item.type == ItemType::QuakeSetting && item.name.isEmpty() &&
           line == item.value;
}

// How many commands the game runs from the line of the item: none for a comment, one for any other item.
// A nameless setting written bare runs what it holds, as the player's own line did: nothing then.
std::optional<qsizetype> expectedCommands(const ConfigItem &item, const QString &line)
{
    if (isWrittenBare(item, line))
        return std::nullopt;
    return item.type == ItemType::Comment ? 0 : 1;
}

// Whether the line runs no more than its item. A setup file keeps lines past the games' line buffers,
// which the game file leaves out.
void checkContained(const ConfigItem &item, const QString &line, Game game)
{
    if (line.size() > GameConsole::LongestCommand)
        return;
    const std::optional<qsizetype> expected = expectedCommands(item, line);
    if (!expected)
        return;
    const auto commands = GameConsole::commands(line + u'\n', game);
    if (commands.size() != *expected)
        fail("a written line runs other than its item", describe(item) + u'\n' + line);
}

// The game file: the lines of the items in order, some left out, each kept line run as its item alone.
void checkGameFile(const QList<ConfigItem> &items, Game game, const QString &path)
{
    QByteArray bytes;
    if (!write(items, game, path, bytes, ConfigFileWriter::Target::GameFile))
        fail("a game file could not be written", QString());
    const QString text = Cp1252::decode(bytes);
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeFirst(); // the header
    lines.removeLast();  // after the last line end
    QSet<QString> aliases;
    for (const ConfigItem &item : items) {
        if (item.type == ItemType::CommandAlias)
            aliases.insert(item.name.toLower());
    }
    const GameLine lineFor(game, aliases);
    qsizetype next = 0;
    qsizetype total = 0;
    bool countable = true;
    for (const ConfigItem &item : items) {
        const QString line = lineFor.line(item);
        if (next >= lines.size() || lines.at(next) != line)
            continue; // left out
        ++next;
        if (line.size() > GameConsole::LongestCommand || line.contains(QChar(0)))
            fail("a game file keeps a line the game cannot run whole", describe(item));
        const std::optional<qsizetype> expected = expectedCommands(item, line);
        if (!expected) {
            countable = false;
            continue;
        }
        if (GameConsole::commands(line + u'\n', game).size() != *expected)
            fail("a game file keeps a line that runs other than its item", describe(item) + u'\n' + line);
        total += *expected;
    }
    if (next != lines.size())
        fail("a game file has lines of no item", text);
    if (countable && GameConsole::commands(text, game).size() != total)
        fail("the game runs other commands from the game file than from its lines", text);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const QString memory = QStringLiteral("/dev/shm");
    workFolder = QDir(memory).exists() ? new QTemporaryDir(memory + QStringLiteral("/kelvantrix-fuzz-XXXXXX"))
                                       : new QTemporaryDir;
    buffer = new ItemBuffer;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 5)
        return 0;
    const auto mode = (data[0] & 1) ? ConfigFileReader::Mode::SetupFile : ConfigFileReader::Mode::QuakeConfig;
    const Game game = gameFromStoredNumber((data[0] >> 1 & 3) % 3);
    const QByteArray answers(reinterpret_cast<const char *>(data + 1), 4);
    const QByteArray file(reinterpret_cast<const char *>(data + 5), qsizetype(size - 5));

    const QString input = workFolder->filePath(QStringLiteral("input.cfg"));
    {
        QFile out(input);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(file);
    }
    FuzzInteraction interaction(answers);
    const QList<ConfigItem> read = itemsOf(ConfigFileReader::read(interaction, input, mode));

    const QString first = workFolder->filePath(QStringLiteral("first.cfg"));
    const QString second = workFolder->filePath(QStringLiteral("second.cfg"));
    QByteArray written;
    if (!write(read, game, first, written))
        return 0;

    // Line 0 is the header; line k + 1 is item k.
    const QStringList lines = Cp1252::decode(written).split(QStringLiteral("\r\n"));
    if (lines.size() != read.size() + 2)
        fail("the written file has other lines than items", QString::fromLatin1(written));
    for (int k = 0; k < read.size(); ++k)
        checkContained(read[k], lines[k + 1], game);
    checkGameFile(read, game, workFolder->filePath(QStringLiteral("game.cfg")));

    // Written and read back twice: each time every item must come back as itself, but for the kinds
    // the writer or the reader changes on the first trip.
    QList<ConfigItem> before = read;
    QByteArray bytes = written;
    for (const QString &path : {first, second}) {
        const QList<ConfigItem> after = readQuietly(path);
        if (after.size() != before.size())
            fail("the items did not read back", QString::fromLatin1(bytes));
        QSet<QString> aliases;
        for (const ConfigItem &item : before) {
            if (item.type == ItemType::CommandAlias)
                aliases.insert(item.name.toLower());
        }
        const GameLine lineFor(game, aliases);
        const QStringList shown = Cp1252::decode(bytes).split(QStringLiteral("\r\n"));
        for (int k = 0; k < before.size(); ++k) {
            if (before[k] != after[k] && !lineFor.altersItem(before[k]) && !hasStrippedEnds(before[k]))
                fail("an item did not read back as itself",
                     describe(before[k]) + u'\n' + describe(after[k]) + u'\n' + shown[k + 1]);
        }
        if (path == second)
            break;
        if (!write(after, game, second, bytes))
            fail("what was read back could not be written", QString::fromLatin1(written));
        before = after;
    }
    return 0;
}
