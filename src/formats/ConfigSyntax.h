#pragma once

#include "app/ItemType.h"
#include "app/SettingForm.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <optional>

// What the reader and the writer agree on about the words of a configuration line, and what every
// game does with a line: any run of spaces and tabs is a word gap; a double quote opens or closes a
// quoted string (there is no escape for a quote inside one); a ";" outside quotes ends a command, even
// inside a "//" comment; a "//" outside quotes where a word starts begins a comment to the end of the line.
class ConfigSyntax
{
public:
    static bool isGap(QChar c) { return c == u' ' || c == u'\t'; }
    static QStringView trimGaps(QStringView text)
    {
        const char16_t *chars = text.utf16();
        qsizetype begin = 0;
        qsizetype end = text.size();
        while (begin < end && (chars[begin] == u' ' || chars[begin] == u'\t'))
            ++begin;
        while (end > begin && (chars[end - 1] == u' ' || chars[end - 1] == u'\t'))
            --end;
        return text.sliced(begin, end - begin);
    }
    // The position of the "//" that begins a trailing comment of text, or -1. Quotes are counted from
    // the start of text, which stands inside an opening quote when insideQuote is set. A comment starts
    // where a word may start: at the start of text, after a gap, or right after a closing quote.
    static qsizetype trailingComment(QStringView text, bool insideQuote = false);
    // Whether a line is a keyword line, and type the item type it makes: a line whose first word begins
    // with "bind" is a key binding, with "set" a Quake setting, with "alias" a command alias, in any
    // letter case; unless that word is a console command of a game that merely begins so (bindlist,
    // setinfo). Inline, as most lines are told by their first letter; and no optional, which GCC builds
    // in memory by parts and reads back whole, a stall on every line.
    static bool isKeywordLine(QStringView line, ItemType &type)
    {
        if (line.isEmpty())
            return false;
        const char16_t first = line.front().unicode() | 0x20;
        if (first != u'b' && first != u's' && first != u'a')
            return false;
        return isKeywordWord(line, type);
    }
    static bool isKeywordLine(QStringView line)
    {
        ItemType type;
        return isKeywordLine(line, type);
    }
    // The line without the ";" that end its command: each outside quotes with only gaps after it, before
    // the end of the line or a trailing comment, which stays. Nothing when there is none.
    static std::optional<QString> withoutEndingSemicolons(QStringView line);
    // The commands of a line as the game runs them, each a view into line: a ";" outside quotes and
    // before a trailing comment ends a command, and a NUL ends the line. The last command runs on to
    // the end of the line, so that the ";" which end it and the comment stay with it; a command of
    // nothing but gaps gives none. A line without a command gives its comment, or itself. "bind ;" is the
    // command bind alone, as in every game.
    static QVarLengthArray<QStringView, 4> commandsOf(QStringView line);
    // The line made safe to run: a double quote goes in front of every ";" that stands outside quotes,
    // so the game never ends the command there, and when closeQuote is set an open quote is closed at
    // the end, so that Quake II does not throw the line away. A CR, LF or NUL inside it becomes a space.
    static QString contained(const QString &line, bool closeQuote);

    // The text without surrounding gaps and double quotes. Inside quotes every character is the
    // player's: a text that begins with a quote keeps the gaps inside it (" " stays a space).
    static QString unquoted(QStringView text);
    // The configuration of an item from the rest of its line after the item. A trailing "//" comment
    // stays the player's note after the value: the configuration is the value, its closing quote and
    // the note, so that the line is written back with the same command and the same note.
    static QString configurationOf(QStringView rest);
    // The value of a setting from the rest of its line after the name. A value that begins with a quote
    // is one quoted word, its configuration as configurationOf() gives it; any other value keeps its
    // words apart as they stood, quotes and all ("1   \"1\"", "a b c", "$pass"), with a closing quote
    // and the note after it when the line has one.
    struct SettingValue
    {
        QString configuration;
        bool apart = false;
    };
    static SettingValue settingValueOf(QStringView rest);
    // The command of a set line's first word (set, seta, sets, setu in any letter case); Set for any
    // other word that begins with set.
    static SettingCommand setCommandOf(QStringView line);

private:
    // isKeywordLine() of a line whose first letter is a b, an s or an a.
    static bool isKeywordWord(QStringView line, ItemType &type);
};
