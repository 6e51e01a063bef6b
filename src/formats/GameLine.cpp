#include "formats/GameLine.h"

#include "app/ItemType.h"
#include "formats/CharSearch.h"
#include "formats/ConfigSyntax.h"
#include "formats/Cp1252.h"
#include "games/GameCommands.h"
#include "games/GameConsole.h"
#include "games/GameProfile.h"
#include "games/GameVariables.h"

#include <utility>

namespace {

constexpr QChar Quote = u'"';

bool hasGap(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() <= u' ')
            return true;
    }
    return false;
}

// Quake's plain words end at these characters, which stand as words of their own: "quit:now" runs quit.
bool hasPunctuationWord(QStringView text)
{
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'{':
        case u'}':
        case u'(':
        case u')':
        case u'\'':
        case u':':
            return true;
        default:
            break;
        }
    }
    return false;
}

// Whether the game would take the text apart where the other games see one word.
bool splitsWord(QStringView text, GameEngine game)
{
    return game.console().punctuationWords && hasPunctuationWord(text);
}

// The item as one word: quoted when it is empty, would not stand as one word on its own, or would be
// read as a keyword or a comment at the start of a line. After a keyword a "/" is a word of its own
// ("bind / weapnext"); only a "//" starts a comment there.
QString word(const QString &item, GameEngine game, bool afterKeyword = false)
{
    const bool comment =
        afterKeyword ? item.startsWith(u"//") || item.startsWith(u"/*") : item.startsWith(u'/');
    if (item.contains(Quote)) {
        // No quoting keeps such a name whole; a quote in front keeps it from reading as a keyword's line
        // or a comment, and the reader takes it off again.
        const bool misread = comment || ConfigSyntax::isKeywordLine(item);
        return misread && !item.startsWith(Quote) ? Quote + item : item;
    }
    if (item.isEmpty() || hasGap(item) || item.contains(u';') || comment ||
        ConfigSyntax::isKeywordLine(item) || splitsWord(item, game))
        return Quote + item + Quote;
    return item;
}

// The configuration after an opening quote; the line closes the quote at its end when still open.
QString opened(const QString &configuration)
{
    return configuration.startsWith(Quote) ? configuration : Quote + configuration;
}

// Arguments that can stand after a command as they are: no quote, no ";", no comment, words apart.
bool isPlain(QStringView text)
{
    if (text.isEmpty() || text.front() == u' ' || text.back() == u' ')
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == Quote || c == u';' || (c.unicode() < u' ') ||
            (c == u'/' && i + 1 < text.size() && (text[i + 1] == u'/' || text[i + 1] == u'*')))
            return false;
    }
    return true;
}

// What a plain value cannot hold: a quote, a line break, a NUL.
using ValueStops = CharSearch::AnyOf<u'"', u'\r', u'\n', 0>;
// What a comment's line cannot hold as it is: a ";", which would start a command, a line break, a NUL.
using CommentStops = CharSearch::AnyOf<u';', u'\r', u'\n', 0>;
// What keeps an item from standing as one word as it is: a gap or another character up to the space,
// a quote, a ";".
using WordStops = CharSearch::Either<CharSearch::SpaceOrControl, CharSearch::AnyOf<u'"', u';'>>;

// The words of a bare setting and the note after them, from the configuration the reader made of
// "name words // note": the words, a closing quote and the note; two quotes and the note when there were
// no words.
std::pair<QStringView, QStringView> bareParts(QStringView configuration)
{
    const auto isNote = [](QStringView rest) { return ConfigSyntax::trimGaps(rest).startsWith(u"//"); };
    if (configuration.startsWith(u"\"\"") && isNote(configuration.sliced(2)))
        return {QStringView(), configuration.sliced(2)};
    for (qsizetype p = configuration.indexOf(Quote); p >= 0; p = configuration.indexOf(Quote, p + 1)) {
        const QStringView rest = configuration.sliced(p + 1);
        if (!isNote(rest))
            continue;
        // The quote the reader put there: without it, the note is the line's trailing comment.
        qsizetype gaps = 0;
        while (ConfigSyntax::isGap(rest[gaps]))
            ++gaps;
        const QString joined = configuration.first(p).toString() + rest.toString();
        if (ConfigSyntax::trailingComment(joined) == p + gaps)
            return {configuration.first(p), rest};
    }
    return {configuration, QStringView()};
}

} // namespace

GameLine::GameLine(GameEngine game, QSet<QString> aliasNames)
    : m_game(game), m_aliasNames(std::move(aliasNames))
{
}

GameLine::GameLine(GameEngine game, std::function<QSet<QString>()> findAliasNames)
    : m_game(game), m_findAliasNames(std::move(findAliasNames))
{
}

const QSet<QString> &GameLine::aliasNames() const
{
    if (m_findAliasNames)
        m_aliasNames = std::exchange(m_findAliasNames, nullptr)();
    return m_aliasNames;
}

bool GameLine::readsBackBare(QStringView configuration)
{
    if (configuration.isEmpty() || configuration.front() == Quote || configuration.back() == Quote ||
        configuration.front() == u'/')
        return false;
    for (const QChar c : configuration) {
        if (ConfigSyntax::isGap(c) || c == u'\r' || c == u'\n')
            return false;
    }
    // A ";" at its end would end the command there and be lost; a word that begins like a keyword is
    // read as that keyword's line, unless it is a command.
    return !ConfigSyntax::withoutEndingSemicolons(configuration) &&
           !ConfigSyntax::isKeywordLine(configuration);
}

bool GameLine::hasTypedSpecials(QStringView text) const
{
    return text.contains(u';') || (m_game.console().dollarExpandsVariable && text.contains(u'$'));
}

QStringView GameLine::commandLead(SettingCommand command)
{
    switch (command) {
    case SettingCommand::Set:
        return u"set ";
    case SettingCommand::Seta:
        return u"seta ";
    case SettingCommand::Sets:
        return u"sets ";
    case SettingCommand::Setu:
        return u"setu ";
    case SettingCommand::Game:
    case SettingCommand::Bare:
        break;
    }
    return {};
}

SettingCommand GameLine::keptSettingCommand(const QString &name) const
{
    if (isCommand(name))
        return SettingCommand::Bare;
    return GameCommands::keptSettingCommand(name, m_game);
}

QStringView GameLine::setLead(const QString &name) const
{
    return commandLead(GameCommands::keptSettingCommand(name, m_game));
}

bool GameLine::isCommand(const QString &name) const
{
    if (GameCommands::isCommand(name, m_game))
        return true;
    if (!m_game.console().hasAlias)
        return false;
    const QSet<QString> &aliases = aliasNames();
    return !aliases.isEmpty() && aliases.contains(name.toLower());
}

QString GameLine::commandLine(const ConfigItem &item) const
{
    // The arguments, and what follows the quote that closes them: a trailing comment, if any.
    const QString &configuration = item.value;
    QStringView arguments = configuration;
    QStringView tail;
    bool inside = true;
    const qsizetype first = configuration.startsWith(Quote) ? 1 : 0;
    for (qsizetype i = first; i < configuration.size(); ++i) {
        if (configuration[i] != Quote)
            continue;
        inside = !inside;
        if (!inside) {
            const QStringView rest = QStringView(configuration).sliced(i + 1);
            const QStringView trimmed = ConfigSyntax::trimGaps(rest);
            if (trimmed.isEmpty() || trimmed.startsWith(u"//")) {
                arguments = QStringView(configuration).sliced(first, i - first);
                tail = rest;
            }
            break;
        }
    }
    if (isPlain(arguments)) {
        // Several arguments stay apart, as the player wrote them; one is quoted like any value. A note
        // right after the closing quote needs that quote to stay a note, so then they are quoted too.
        // Typed in the program, a "$" reaches Quake II as it stands only inside quotes.
        const bool apart = arguments.contains(u' ') &&
                           (tail.isEmpty() || ConfigSyntax::isGap(tail.front())) &&
                           !(item.form == SettingForm::Game && hasTypedSpecials(arguments));
        const QString written = apart ? arguments.toString() : Quote + arguments.toString() + Quote;
        return word(item.name, m_game) + u' ' + written + tail.toString();
    }
    return word(item.name, m_game) + u' ' + opened(configuration);
}

bool GameLine::runsNothing(const QString &line) const
{
    for (const QChar c : line) {
        if (c == u'\r' || c == u'\n' || c == QChar(0))
            return false;
    }
    return GameConsole::commands(line + u'\n', m_game).isEmpty();
}

QString GameLine::line(const ConfigItem &item) const
{
    // Nothing of a comment is quoted; only a ";" that would start a command is kept inside quotes. A
    // comment whose ";" starts nothing the game runs ("// j k l ;") stays as it is.
    const bool comment = item.type == ItemType::Comment;
    const std::optional<QString> raw = rawLine(item);
    if (!raw)
        return item.value;
    if (comment && runsNothing(*raw))
        return *raw;
    return ConfigSyntax::contained(*raw, !comment);
}

std::optional<GameLine::PlainLine> GameLine::plainShape(const ConfigItem &item) const
{
    QStringView lead;
    switch (item.type) {
    case ItemType::None:
        return std::nullopt;
    case ItemType::KeyBinding:
        lead = u"bind ";
        break;
    case ItemType::CommandAlias:
        lead = u"alias ";
        break;
    case ItemType::QuakeSetting:
        if (item.name.isEmpty() || item.form.apart)
            return std::nullopt;
        if (item.form.command == SettingCommand::Game) {
            if (isCommand(item.name))
                return std::nullopt;
            lead = setLead(item.name);
        } else {
            lead = commandLead(item.form.command);
        }
        break;
    case ItemType::Comment:
        return PlainLine{u"//", item.name, item.value, false};
    }
    // The item must stand as one word that reads as no keyword and, in Quake, is not taken apart.
    if (item.name.isEmpty() || item.name.front() == u'/' || ConfigSyntax::isKeywordLine(item.name) ||
        splitsWord(item.name, m_game))
        return std::nullopt;
    return PlainLine{lead, item.name, item.value};
}

std::optional<GameLine::PlainLine> GameLine::plainLine(const ConfigItem &item) const
{
    const std::optional<PlainLine> line = plainShape(item);
    if (!line)
        return std::nullopt;
    const bool plain = line->quoted ? !CharSearch::contains(line->name, WordStops()) &&
                                          !CharSearch::contains(line->value, ValueStops())
                                    : !CharSearch::contains(line->name, CommentStops()) &&
                                          !CharSearch::contains(line->value, CommentStops());
    return plain ? line : std::nullopt;
}

std::optional<GameLine::EncodedLine> GameLine::encodePlainLine(const ConfigItem &item, char *out) const
{
    const std::optional<PlainLine> line = plainShape(item);
    if (!line)
        return std::nullopt;
    // Plain ASCII, as most lines are: each character one byte, told and put in one pass.
    char *end = out;
    const auto put = [&end](QStringView text, const auto &stops) {
        const qsizetype done = Cp1252::encodeAsciiUntil(text, end, stops);
        end += done;
        return done == text.size();
    };
    const bool ascii = [&] {
        if (!put(line->lead, CharSearch::Nothing()))
            return false;
        if (!(line->quoted ? put(line->name, WordStops()) : put(line->name, CommentStops())))
            return false;
        *end++ = ' ';
        if (line->quoted)
            *end++ = '"';
        if (!(line->quoted ? put(line->value, ValueStops()) : put(line->value, CommentStops())))
            return false;
        if (line->quoted)
            *end++ = '"';
        return true;
    }();
    if (ascii)
        return EncodedLine{end - out, end - out};
    // A character from 0x80 up, or one that a plain line cannot hold: the careful way.
    const std::optional<PlainLine> plain = plainLine(item);
    if (!plain)
        return std::nullopt;
    end = out;
    end += Cp1252::encodeTo(plain->lead, end);
    end += Cp1252::encodeTo(plain->name, end);
    *end++ = ' ';
    if (plain->quoted)
        *end++ = '"';
    end += Cp1252::encodeTo(plain->value, end);
    if (plain->quoted)
        *end++ = '"';
    return EncodedLine{end - out, plain->size()};
}

std::optional<GameLine::Fault> GameLine::fault(const ConfigItem &item, const QString &line) const
{
    if (line.size() > GameConsole::LongestCommand)
        return Fault::TooLong;
    const ItemType type = item.type;
    if (type == ItemType::QuakeSetting && item.name.isEmpty() && line == item.value)
        return std::nullopt;
    const QList<QStringList> commands = GameConsole::commands(line + u'\n', m_game);
    if (commands.size() != (type == ItemType::Comment ? 0 : 1))
        return Fault::RunsOtherCommands;
    if (commands.isEmpty() || type == ItemType::None)
        return std::nullopt;
    // The one command is the item's: bind, alias or set with the item's name, or the named setting or
    // command itself.
    const QStringList &words = commands.front();
    const auto is = [&](qsizetype i, QStringView word) {
        return i < words.size() && words.at(i).compare(word, Qt::CaseInsensitive) == 0;
    };
    bool own = true;
    switch (type) {
    case ItemType::None:
        break;
    case ItemType::KeyBinding:
        own = is(0, u"bind") && is(1, item.name);
        break;
    case ItemType::CommandAlias:
        own = is(0, u"alias") && is(1, item.name);
        break;
    case ItemType::QuakeSetting:
        own = item.name.isEmpty() || is(0, item.name) ||
              ((is(0, u"set") || is(0, u"seta") || is(0, u"sets") || is(0, u"setu")) && is(1, item.name));
        break;
    case ItemType::Comment:
        break;
    }
    return own ? std::nullopt : std::optional(Fault::RunsOtherCommands);
}

bool GameLine::altersItem(const ConfigItem &item) const
{
    const std::optional<QString> raw = rawLine(item);
    if (!raw)
        return false;
    const bool comment = item.type == ItemType::Comment;
    if (comment && runsNothing(*raw))
        return false;
    const QString contained = ConfigSyntax::contained(*raw, false);
    if (contained != *raw)
        return true;
    // A quote closed at the end of the line lands in a trailing note, which keeps it.
    return !comment && ConfigSyntax::contained(*raw, true) != contained &&
           ConfigSyntax::trailingComment(*raw) >= 0;
}

std::optional<QString> GameLine::rawLine(const ConfigItem &item) const
{
    QString line;
    switch (item.type) {
    case ItemType::Comment:
        return QStringLiteral("//") + item.name + u' ' + item.value;
    case ItemType::None:
        return word(item.name, m_game) + u' ' + opened(item.value);
    case ItemType::KeyBinding:
        line = QStringLiteral("bind ") + word(item.name, m_game, true) + u' ' +
               opened(item.value);
        break;
    case ItemType::CommandAlias:
        line = QStringLiteral("alias ") + word(item.name, m_game, true) + u' ' +
               opened(item.value);
        break;
    case ItemType::QuakeSetting: {
        const SettingCommand command = item.form.command;
        const bool typed = command == SettingCommand::Game;
        if (item.name.isEmpty() && (typed || command == SettingCommand::Bare)) {
            // A nameless setting is a bare console command, written as it stands when that reads back.
            // Read from a file, it runs what it holds, as the player's own line did; typed in the program,
            // it must not run a second command after a ";" or, in Quake II, put a variable's value
            // where a "$" stands.
            if (readsBackBare(item.value) && !splitsWord(item.value, m_game) &&
                !(typed && hasTypedSpecials(item.value)))
                return std::nullopt;
            // Read from a file, any other is the line of its form with an empty first word, as "" "x".
            if (typed) {
                const QString set =
                    m_game.console().hasSet ? QStringLiteral("set ") : QString();
                line = set + word(item.name, m_game) + u' ' + opened(item.value);
                break;
            }
        }
        if (typed) {
            if (isCommand(item.name))
                line = commandLine(item);
            else {
                const QStringView lead = setLead(item.name);
                line = lead.toString() + word(item.name, m_game, !lead.isEmpty()) + u' ' +
                       opened(item.value);
            }
            break;
        }
        // Read from a file: the line's own command (a nameless "set" keeps it too), and its value quoted
        // or its words apart, as they stood.
        line = commandLead(command).toString() +
               word(item.name, m_game, command != SettingCommand::Bare) + u' ';
        if (!item.form.apart) {
            line.append(opened(item.value));
            break;
        }
        const qsizetype nameEnd = line.size();
        const auto [words, note] = bareParts(item.value);
        line.append(words).append(note);
        // The quote before the note may be one of the value's own: a line the game runs as it is must
        // read back as the same configuration, or the configuration is written as it stands.
        if (!note.isEmpty() && ConfigSyntax::contained(line, true) == line &&
            ConfigSyntax::settingValueOf(QStringView(line).sliced(nameEnd)).configuration !=
                item.value) {
            line.truncate(nameEnd);
            line.append(item.value);
        }
        break;
    }
    }
    return line;
}
