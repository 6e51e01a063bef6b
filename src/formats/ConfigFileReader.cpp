#include "formats/ConfigFileReader.h"

#include "app/ItemBuffer.h"
#include "app/ItemType.h"
#include "app/UserInteraction.h"
#include "formats/LineSource.h"
#include "formats/Quoting.h"
#include "formats/StepRunner.h"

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

// A decimal integer of the 16-bit range.
Failure number(QStringView t, int &result)
{
    const QStringView digits = Quoting::trimSpaces(t);
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok, 10);
    if (!ok) {
        // A long run of digits is a number all the same, only too big.
        bool allDigits = !digits.isEmpty();
        for (qsizetype i = (digits.startsWith(u'-') ? 1 : 0); i < digits.size(); ++i)
            allDigits = allDigits && digits.at(i).isDigit();
        return allDigits && digits != u"-" ? FailureKind::Overflow : FailureKind::TypeMismatch;
    }
    if (value < -32768 || value > 32767)
        return FailureKind::Overflow;
    result = int(value);
    return std::nullopt;
}

// Whether the setup marker stands anywhere in the line; most lines hold no slash at all.
bool containsMarker(QStringView t)
{
    for (qsizetype at = t.indexOf(u'/'); at >= 0; at = t.indexOf(u'/', at + 1)) {
        if (t.sliced(at).startsWith(SetupHeader::marker))
            return true;
    }
    return false;
}

// Whether t begins with the lower-case word in any letter case. Folding ASCII letters is enough:
// no other character of the code page lowers to one of them.
bool startsWithNoCase(QStringView t, QLatin1String word)
{
    if (t.size() < word.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        char16_t c = t[i].unicode();
        if (c >= u'A' && c <= u'Z')
            c += u'a' - u'A';
        if (c != char16_t(word[i].unicode()))
            return false;
    }
    return true;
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
        for (const QStringView line : m_lines) {
            if (!readItem(line, m_result.itemsByLine.emplace_back()))
                return false;
        }
        return true;
    }

    // Every line of the file into the line table before any is looked at.
    bool readLines()
    {
        LineSource &file = m_file;
        if (m_steps.run([&] { return file.open(); }) == Outcome::Aborted)
            return false;
        for (;;) {
            bool atEnd = false;
            const Outcome tested = m_steps.run([&] { return file.testEnd(atEnd); });
            if (tested == Outcome::Aborted)
                return false;
            // A skipped end-of-file test counts as one that found another line.
            if (tested == Outcome::Done && atEnd)
                break;
            const Outcome room = m_steps.run([&]() -> Failure {
                if (m_lines.size() >= std::size_t(ItemBuffer::Capacity))
                    return FailureKind::TooManyLines;
                return std::nullopt;
            });
            if (room == Outcome::Aborted)
                return false;
            // Ignoring the limit keeps the lines that fit and reads no further.
            if (room == Outcome::Skipped)
                break;
            QStringView line;
            const Outcome read = m_steps.run([&] { return file.readLine(line); });
            if (read == Outcome::Aborted)
                return false;
            if (read == Outcome::Skipped) {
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
                [&] { fields.version = value; }))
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

        for (int j = 1; j <= count; ++j) {
            s = q + 1;
            q = j < count ? search(l, u';', s) : int(l.size());
            if (!assign([&] { return cut(l, s, q - s, field); },
                        [&] { fields.configFolders.append(field.toString()); }))
                return false;
        }
        return true;
    }

    bool readItem(QStringView l, ConfigItem &entry)
    {
        if (containsMarker(l))
            return true;

        // The word gap: a is the last space of the first run of spaces, b the next space after it.
        int a = search(l, u' ', 1);
        int b = search(l, u' ', a + 1);
        while (a > 0 && b == a + 1) {
            a = b;
            b = search(l, u' ', a + 1);
        }
        const int length = int(l.size());

        const auto keyword = [&](int type) {
            entry.typeName = ItemType::name(type);
            QStringView item;
            if (!assign([&] { return cut(l, a, b - a, item); }, [&] { entry.item = Quoting::unquote(item); }))
                return false;
            entry.configuration = Quoting::unquote(last(l, length - b));
            return true;
        };

        if (startsWithNoCase(l, QLatin1String("bind")))
            return keyword(ItemType::KeyBinding);
        if (startsWithNoCase(l, QLatin1String("set")))
            return keyword(ItemType::QuakeSetting);
        if (startsWithNoCase(l, QLatin1String("alias")))
            return keyword(ItemType::CommandAlias);
        if (l.startsWith(u'/')) {
            entry.typeName = ItemType::name(ItemType::Comment);
            entry.configuration = (l.startsWith(u"//") ? Quoting::trimSpaces(l.sliced(2)) : l).toString();
            return true;
        }
        if (Quoting::trimSpaces(l).isEmpty())
            return true;
        entry.typeName = ItemType::name(ItemType::QuakeSetting);
        entry.item = Quoting::unquote(l.first(a));
        entry.configuration = Quoting::unquote(last(l, length - a));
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
