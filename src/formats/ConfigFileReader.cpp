#include "formats/ConfigFileReader.h"

#include "app/ItemBuffer.h"
#include "app/ItemType.h"
#include "app/UserInteraction.h"
#include "formats/CharSearch.h"
#include "formats/ConfigSyntax.h"
#include "formats/LineSource.h"
#include "formats/Quoting.h"
#include "formats/StepRunner.h"
#include "formats/TextCopy.h"
#include "games/GameCommands.h"

#include <algorithm>
#include <vector>

namespace {

using Failure = StepRunner::Failure;
using Outcome = StepRunner::Outcome;

// The text operations of the line grammar. Positions count characters from 1.

// The first occurrence of w in t at position s or later; 0 when none or s lies beyond the end.
int search(QStringView t, QChar w, int s)
{
    if (s < 1 || s > t.size())
        return 0;
    return int(t.indexOf(w, s - 1)) + 1;
}

// The first space or tab of t at position s or later; 0 when none or s lies beyond the end.
int searchGap(QStringView t, int s)
{
    if (s < 1 || s > t.size())
        return 0;
    return int(CharSearch::indexOf(t, CharSearch::AnyOf<u' ', u'\t'>(), s - 1)) + 1;
}

// At most k characters of t from position s on; fails for s below 1 or k below 0.
Failure cut(QStringView t, int s, int k, QStringView &result)
{
    if (s < 1 || k < 0)
        return FailureKind::InvalidArgument;
    result = t.mid(s - 1, k);
    return std::nullopt;
}

QStringView last(QStringView t, int k)
{
    return k >= t.size() ? t : t.last(k);
}

// A decimal integer of the 16-bit range: digits, with a minus sign in front when negative, and the
// spaces around them that the trim removes. Anything else (a tab, a NUL, a plus sign) is no number.
Failure number(QStringView t, int &result)
{
    const QStringView text = Quoting::trimSpaces(t);
    const QStringView digits = text.startsWith(u'-') ? text.sliced(1) : text;
    if (digits.isEmpty())
        return FailureKind::TypeMismatch;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return FailureKind::TypeMismatch;
    }
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok || value < -32768 || value > 32767)
        return FailureKind::Overflow;
    result = int(value);
    return std::nullopt;
}

// Whether a line is a setup header: the first line of the file, beginning with the marker and its
// separator. Only such a line gives no item; a comment that mentions the program is a comment.
bool isSetupHeader(QStringView t, qsizetype lineIndex)
{
    return lineIndex == 0 && t.startsWith(SetupHeader::marker) &&
           t.sliced(SetupHeader::marker.size()).startsWith(u';');
}

class Reader
{
public:
    Reader(UserInteraction &interaction, const QString &path)
        : m_interaction(interaction), m_steps(interaction, StepRunner::Direction::Reading, path), m_file(path)
    {
    }

    ConfigFileReader::Result read(ConfigFileReader::Mode mode)
    {
        m_result.aborted = !readAll(mode);
        return std::move(m_result);
    }

private:
    // False when the user chose Abort.
    bool readAll(ConfigFileReader::Mode mode)
    {
        if (!readLines())
            return false;
        if (mode == ConfigFileReader::Mode::SetupFile) {
            if (m_lines.empty() || !m_lines.front().startsWith(SetupHeader::marker)) {
                m_interaction.message(
                    ConfigFileReader::tr("Not a Kelvantrix file!"),
                    ConfigFileReader::tr(
                        "This is not a valid Kelvantrix file. Please choose a such and try again. If you "
                        "have tried to load an old Quake1/2/3 .cfg, then please in stead choose to "
                        "import this file."),
                    MessageIcon::Error, MessageButtons::Ok);
                m_result.notSetupFile = true;
                return true;
            }
            if (!readHeader(m_lines.front(), m_result.header.emplace()))
                return false;
        }
        m_result.itemsByLine.reserve(qsizetype(m_lines.size()));
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            const QStringView line = m_lines[i];
            // In a setup file, line 0 is the header, read above.
            const bool header = i == 0 && mode == ConfigFileReader::Mode::SetupFile;
            if (header || isSetupHeader(line, qsizetype(i))) {
                m_result.itemsByLine.emplace_back();
                continue;
            }
            // The game runs each command of a config line on its own, so each becomes an item: written
            // back as one item, the commands after the first would be lost. A setup file holds one
            // item per line.
            if (mode == ConfigFileReader::Mode::QuakeConfig && CharSearch::contains(line, u';')) {
                const auto commands = ConfigSyntax::commandsOf(line);
                for (qsizetype c = 0; c < commands.size(); ++c) {
                    if (c > 0) {
                        const Outcome room = roomForOneMore(m_result.itemsByLine.size());
                        if (room == Outcome::Aborted)
                            return false;
                        if (room == Outcome::Skipped) {
                            m_result.cutShort = true;
                            return true;
                        }
                    }
                    if (!readCommand(commands[c], m_result.itemsByLine.emplace_back()))
                        return false;
                }
                continue;
            }
            if (!readItem(line, m_result.itemsByLine.emplace_back()))
                return false;
        }
        return true;
    }

    // Whether the table, holding used entries, has room for one more; asks as for a file of too many
    // lines when it has not.
    Outcome roomForOneMore(qsizetype used)
    {
        return m_steps.run([&]() -> Failure {
            if (used >= qsizetype(ItemBuffer::Capacity))
                return FailureKind::TooManyLines;
            return std::nullopt;
        });
    }

    // Every line of the file into the line table before any is looked at.
    bool readLines()
    {
        LineSource &file = m_file;
        // A file that could not be opened has nothing to read: the read ends once the player has
        // answered, whatever the answer, rather than failing again for every line it cannot read.
        if (m_steps.run([&] { return file.open(); }) != Outcome::Done)
            return false;
        for (;;) {
            bool atEnd = false;
            const Outcome tested = m_steps.run([&] { return file.testEnd(atEnd); });
            if (tested == Outcome::Aborted)
                return false;
            // A skipped end-of-file test counts as one that found another line.
            if (tested == Outcome::Done && atEnd)
                break;
            const Outcome room = roomForOneMore(qsizetype(m_lines.size()));
            if (room == Outcome::Aborted)
                return false;
            // Ignoring the limit keeps the lines that fit and reads no further.
            if (room == Outcome::Skipped) {
                m_result.cutShort = true;
                break;
            }
            QStringView line;
            const Outcome read = m_steps.run([&] { return file.readLine(line); });
            if (read == Outcome::Aborted)
                return false;
            if (read == Outcome::Skipped) {
                m_result.cutShort = true;
                file.skipLine();
                line = QStringView();
            }
            m_lines.push_back(line);
        }
        file.close();
        return true;
    }

    // Assigns a value computed by a fallible step; a skipped step assigns nothing.
    template <typename Compute, typename Assign> bool assign(Compute &&compute, Assign &&apply)
    {
        return m_steps.run([&]() -> Failure {
            if (const Failure failure = compute())
                return failure;
            apply();
            return std::nullopt;
        }) != Outcome::Aborted;
    }

    bool readHeader(QStringView l, SetupHeader::Fields &fields)
    {
        const int p = search(l, u';', 1);
        int q = search(l, u';', p + 1);
        QStringView field;
        int value = 0;
        if (!assign(
                [&]() -> Failure {
                    if (const Failure f = cut(l, p + 1, q - p - 1, field))
                        return f;
                    return number(field, value);
                },
                [&] { fields.game = gameFromStoredNumber(value); }))
            return false;

        for (std::optional<QString> &folder : fields.gameFolders) {
            const int s = q + 1;
            q = search(l, u';', s);
            if (!assign([&] { return cut(l, s, q - s, field); }, [&] { folder = field.toString(); }))
                return false;
        }

        int s = q + 1;
        q = search(l, u';', s);
        int count = 0;
        if (!assign(
                [&]() -> Failure {
                    if (const Failure f = cut(l, s, q - s, field))
                        return f;
                    return number(field, value);
                },
                [&] { count = value; }))
            return false;
        // The count must match the folders the line holds, each closed by ";": one box for a count that
        // does not, rather than one for every folder it promises. Ignore reads the folders that are there.
        int present = 0;
        for (qsizetype k = std::max(q, 0); k < l.size(); ++k)
            present += l[k] == u';' ? 1 : 0;
        if (!assign(
                [&]() -> Failure {
                    if (count < 0 || count > present)
                        return FailureKind::FolderCountWrong;
                    return std::nullopt;
                },
                [] {}))
            return false;
        count = std::clamp(count, 0, present);

        for (int j = 1; j <= count; ++j) {
            s = q + 1;
            q = j < count ? search(l, u';', s) : int(l.size());
            if (!assign([&] { return cut(l, s, q - s, field); },
                        [&] { fields.configFolders.append(field.toString()); }))
                return false;
        }
        return true;
    }

    // One command of a line of several. "bind" alone, cut off by a ";" ("bind ; \"\""), binds no key
    // in the game: a binding of no key, which does the same, without the box a line of bind alone gets.
    bool readCommand(QStringView command, ConfigItem &entry)
    {
        if (ConfigSyntax::trimGaps(command).compare(u"bind", Qt::CaseInsensitive) == 0) {
            entry.type = ItemType::KeyBinding;
            return true;
        }
        return readItem(command, entry);
    }

    bool readItem(QStringView line, ConfigItem &entry)
    {
        // The games skip the gaps before a command: an indented line is read as the line it is, and an
        // indented "//" is a comment.
        // A NUL ends the text for the game: what follows it on the line is no part of the item.
        QStringView l = line;
        if (const qsizetype nul = CharSearch::indexOf(l, u'\0'); nul >= 0)
            l = l.first(nul);
        while (!l.isEmpty() && ConfigSyntax::isGap(l.front()))
            l = l.sliced(1);
        if (l.startsWith(u'/')) {
            entry.type = ItemType::Comment;
            entry.value = TextCopy::of(l.startsWith(u"//") ? Quoting::trimSpaces(l.sliced(2)) : l);
            return true;
        }
        // A ";" that only gaps (or a note) follow ends the command there: it is no part of the value.
        QString ended;
        if (CharSearch::contains(l, u';')) {
            if (std::optional<QString> without = ConfigSyntax::withoutEndingSemicolons(l)) {
                ended = std::move(*without);
                l = ended;
            }
        }
        if (ConfigSyntax::trimGaps(l).isEmpty())
            return true;

        // The word gap: a is the last gap character (space or tab) of the first run of them, b the next
        // gap character after that run.
        int a = searchGap(l, 1);
        int b = searchGap(l, a + 1);
        while (a > 0 && b == a + 1) {
            a = b;
            b = searchGap(l, a + 1);
        }
        const int length = int(l.size());

        const auto keyword = [&](ItemType type) {
            entry.type = type;
            QStringView item;
            if (!assign([&] { return cut(l, a, b - a, item); },
                        [&] { entry.name = ConfigSyntax::unquoted(item); }))
                return false;
            const QStringView rest = last(l, length - b);
            if (type == ItemType::QuakeSetting) {
                // The setting keeps its command (seta flags it to be saved, sets and setu to be shown) and
                // its value's form.
                ConfigSyntax::SettingValue value = ConfigSyntax::settingValueOf(rest);
                entry.value = std::move(value.configuration);
                entry.form = SettingForm::of(ConfigSyntax::setCommandOf(l), value.apart);
            } else {
                entry.value = ConfigSyntax::configurationOf(rest);
            }
            return true;
        };

        // A first word that begins like bind, set or alias makes a keyword line, unless it is a
        // console command that merely begins so.
        if (ItemType type; ConfigSyntax::isKeywordLine(l, type))
            return keyword(type);
        // Any other line sets a variable or runs a command by its bare name; the value keeps the form
        // it had: quoted, or its words apart.
        entry.type = ItemType::QuakeSetting;
        QStringView rest = last(l, length - a);
        const qsizetype close = l.startsWith(u'"') ? l.indexOf(u'"', 1) : -1;
        if (close > 0 && (close + 1 == l.size() || ConfigSyntax::isGap(l[close + 1]))) {
            // A first word in quotes runs to its closing quote, gaps and all, as the game reads it:
            // "say semi" is one word, a command of that name.
            entry.name = TextCopy::of(l.sliced(1, close - 1));
            rest = l.sliced(close + 1);
        } else {
            entry.name = ConfigSyntax::unquoted(l.first(a));
        }
        ConfigSyntax::SettingValue value = ConfigSyntax::settingValueOf(rest);
        entry.value = std::move(value.configuration);
        entry.form = SettingForm::of(SettingCommand::Bare, value.apart);
        return true;
    }

    UserInteraction &m_interaction;
    StepRunner m_steps;
    LineSource m_file;
    // The line table: views into the file's text, which m_file keeps.
    std::vector<QStringView> m_lines;
    ConfigFileReader::Result m_result;
};

} // namespace

ConfigFileReader::Result ConfigFileReader::read(UserInteraction &interaction, const QString &path, Mode mode)
{
    Reader reader(interaction, path);
    return reader.read(mode);
}
