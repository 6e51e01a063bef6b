#include "formats/ConfigSyntax.h"

#include "app/ItemType.h"
#include "formats/CharSearch.h"
#include "formats/TextCopy.h"
#include "games/GameCommands.h"

qsizetype ConfigSyntax::trailingComment(QStringView text, bool insideQuote)
{
    // Most lines hold no "/" at all: found by a fast search first.
    const qsizetype firstSlash = CharSearch::indexOf(text, u'/');
    if (firstSlash < 0)
        return -1;
    const char16_t *chars = text.utf16();
    const qsizetype size = text.size();
    bool inside = insideQuote;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = chars[i];
        if (c == u'"') {
            inside = !inside;
            continue;
        }
        if (inside || c != u'/' || i + 1 >= size || chars[i + 1] != u'/')
            continue;
        if (i == 0 || isGap(chars[i - 1]) || chars[i - 1] == u'"')
            return i;
    }
    return -1;
}

std::optional<QString> ConfigSyntax::withoutEndingSemicolons(QStringView line)
{
    const qsizetype comment = trailingComment(line);
    const qsizetype commandEnd = comment < 0 ? line.size() : comment;
    // Most lines end in no ";": they are told without a copy.
    const auto lastNonGap = [](QStringView text) {
        qsizetype end = text.size();
        while (end > 0 && isGap(text[end - 1]))
            --end;
        return end;
    };
    const QStringView beforeComment = line.first(commandEnd);
    const qsizetype end = lastNonGap(beforeComment);
    if (end == 0 || beforeComment[end - 1] != u';')
        return std::nullopt;
    QString command = beforeComment.toString();
    bool removed = false;
    for (;;) {
        const qsizetype last = lastNonGap(command);
        // Outside quotes: an even number of them before it.
        if (last == 0 || command[last - 1] != u';' ||
            QStringView(command).first(last - 1).count(u'"') % 2 != 0)
            break;
        command.remove(last - 1, 1);
        removed = true;
    }
    if (!removed)
        return std::nullopt;
    command.append(line.sliced(commandEnd));
    return command;
}

QVarLengthArray<QStringView, 4> ConfigSyntax::commandsOf(QStringView line)
{
    if (const qsizetype nul = CharSearch::indexOf(line, u'\0'); nul >= 0)
        line = line.first(nul);
    const qsizetype comment = trailingComment(line);
    const qsizetype commandsEnd = comment < 0 ? line.size() : comment;
    const QStringView commandPart = line.first(commandsEnd);
    QVarLengthArray<QStringView, 4> commands;
    qsizetype start = 0;
    qsizetype from = 0;
    for (;;) {
        // The ";" that ends the command, or the end of the commands.
        qsizetype end = CharSearch::indexOf(commandPart, CharSearch::AnyOf<u'"', u';'>(), from);
        if (end >= 0 && commandPart[end] == u'"') {
            // Inside quotes a ";" ends nothing: on after the closing quote, where there is one.
            if (const qsizetype close = CharSearch::indexOf(commandPart, u'"', end + 1); close >= 0) {
                from = close + 1;
                continue;
            }
            end = -1;
        }
        if (end < 0)
            end = commandsEnd;
        QStringView command = line.sliced(start, end - start);
        while (!command.isEmpty() && isGap(command.back()))
            command.chop(1);
        if (!trimGaps(command).isEmpty())
            commands.append(command);
        if (end == commandsEnd)
            break;
        start = from = end + 1;
    }
    if (commands.isEmpty()) {
        commands.append(comment < 0 ? line : line.sliced(comment));
        return commands;
    }
    const QStringView &last = commands.back();
    commands.back() = line.sliced(last.data() - line.data());
    return commands;
}

QString ConfigSyntax::contained(const QString &line, bool closeQuote)
{
    // At most one quote is added for each ";" and one at the end: sized for that, then cut to fit.
    QString result(line.size() * 2 + 1, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    char16_t *const begin = out;
    bool inside = false;
    for (const QChar ch : line) {
        char16_t c = ch.unicode();
        // A line break would end the line in the file and in the game, a NUL the whole text for the game:
        // each becomes a gap.
        if (c == u'\r' || c == u'\n' || c == 0)
            c = u' ';
        if (c == u';' && !inside) {
            *out++ = u'"';
            inside = true;
        }
        if (c == u'"')
            inside = !inside;
        *out++ = c;
    }
    if (inside && closeQuote)
        *out++ = u'"';
    result.truncate(out - begin);
    return result;
}

namespace {

// Whether text begins with the lower-case ASCII word in any letter case.
bool beginsNoCase(QStringView text, const char *word)
{
    qsizetype i = 0;
    for (; word[i] != 0; ++i) {
        if (i >= text.size())
            return false;
        char16_t c = text[i].unicode();
        if (c >= u'A' && c <= u'Z')
            c += u'a' - u'A';
        if (c != char16_t(word[i]))
            return false;
    }
    return true;
}

} // namespace

bool ConfigSyntax::isKeywordWord(QStringView line, ItemType &type)
{
    qsizetype end = 0;
    while (end < line.size() && !isGap(line[end]))
        ++end;
    const QStringView word = line.first(end);
    if (beginsNoCase(word, "bind"))
        type = ItemType::KeyBinding;
    else if (beginsNoCase(word, "set"))
        type = ItemType::QuakeSetting;
    else if (beginsNoCase(word, "alias"))
        type = ItemType::CommandAlias;
    else
        return false;
    // The keywords themselves: bind, set, seta, sets, setu and alias.
    switch (word.size()) {
    case 3:
        return true; // set
    case 4:
        if (type != ItemType::QuakeSetting)
            return true; // bind
        switch (word[3].unicode() | 0x20) {
        case u'a':
        case u's':
        case u'u':
            return true;
        default:
            break;
        }
        break;
    case 5:
        if (type == ItemType::CommandAlias)
            return true;
        break;
    default:
        break;
    }
    return !GameCommands::isCommandOfAnyGame(word);
}

QString ConfigSyntax::unquoted(QStringView text)
{
    QStringView s = trimGaps(text);
    const bool quoted = s.startsWith(u'"');
    while (!s.isEmpty() && s.front() == u'"')
        s = s.sliced(1);
    while (!s.isEmpty() && s.back() == u'"')
        s.chop(1);
    return TextCopy::of(quoted ? s : trimGaps(s));
}

QString ConfigSyntax::configurationOf(QStringView rest)
{
    const qsizetype comment = trailingComment(rest);
    if (comment < 0)
        return unquoted(rest);
    qsizetype valueEnd = comment;
    while (valueEnd > 0 && isGap(rest[valueEnd - 1]))
        --valueEnd;
    const QStringView value = trimGaps(rest.first(valueEnd));
    const QStringView note = rest.sliced(valueEnd);
    if (unquoted(value).isEmpty())
        return TextCopy::joined({u"\"\"", note});
    // The writer opens the value with a quote unless it begins with one.
    if (value.startsWith(u'"') && !value.sliced(1).startsWith(u'"'))
        return TextCopy::joined({value.sliced(1), note});
    if (value.startsWith(u'"'))
        return TextCopy::joined({value, note});
    return TextCopy::joined({value, u"\"", note});
}

ConfigSyntax::SettingValue ConfigSyntax::settingValueOf(QStringView rest)
{
    const QStringView trimmed = trimGaps(rest);
    if (trimmed.startsWith(u'"'))
        return {configurationOf(rest), false};
    // The writer closes a quote left open at the end of the line (Quake II throws away a line whose
    // quotes do not pair), and the game reads the same words either way: a quote that closes the last
    // word at the end of the value is not kept, so the value reads back as itself.
    const auto withoutClosingQuote = [](QStringView value) {
        return value.endsWith(u'"') && value.count(u'"') % 2 == 0 ? value.chopped(1) : value;
    };
    const qsizetype comment = trailingComment(rest);
    if (comment < 0)
        return {TextCopy::of(withoutClosingQuote(trimmed)), true};
    qsizetype valueEnd = comment;
    while (valueEnd > 0 && isGap(rest[valueEnd - 1]))
        --valueEnd;
    const QStringView value = withoutClosingQuote(trimGaps(rest.first(valueEnd)));
    const QStringView note = rest.sliced(valueEnd);
    // The note follows a closing quote, as the writer finds it; no words before it, two quotes.
    if (value.isEmpty())
        return {TextCopy::joined({u"\"\"", note}), true};
    return {TextCopy::joined({value, u"\"", note}), true};
}

SettingCommand ConfigSyntax::setCommandOf(QStringView line)
{
    qsizetype end = 0;
    while (end < line.size() && !isGap(line[end]))
        ++end;
    if (end != 4)
        return SettingCommand::Set;
    switch (line[3].unicode() | 0x20) {
    case u'a':
        return SettingCommand::Seta;
    case u's':
        return SettingCommand::Sets;
    case u'u':
        return SettingCommand::Setu;
    default:
        return SettingCommand::Set;
    }
}
