#include "games/GameConsole.h"

#include "games/GameKeyNames.h"
#include "games/GameProfile.h"

#include <QSet>

#include <algorithm>
#include <map>

namespace {

constexpr int LineBuffer = 1024;


bool isIn(NameList names, QStringView name)
{
    for (const char *entry : names) {
        if (name == QLatin1String(entry))
            return true;
    }
    return false;
}

bool isGap(QChar c)
{
    return c.unicode() <= u' ';
}

// Where the command that begins at start ends: at a line feed, or at a ";" after an even number of
// quotes, and in some games at a carriage return too. end when the text ends first.
qsizetype commandEnd(const QString &text, qsizetype start, qsizetype end, GameEngine game)
{
    const bool carriageReturnEnds = game.console().carriageReturnEndsCommand;
    const bool escapes = game.console().escapesInQuotes;
    int quotes = 0;
    qsizetype i = start;
    for (; i < end; ++i) {
        const QChar c = text.at(i);
        if (escapes && (quotes & 1) && c == u'\\' && i + 1 < end &&
            (text.at(i + 1) == u'"' || text.at(i + 1) == u'\\')) {
            ++i; // an escaped quote or backslash inside quotes
            continue;
        }
        if (c == u'"')
            ++quotes;
        if ((quotes & 1) == 0 && c == u';')
            break;
        if (c == u'\n' || (carriageReturnEnds && c == u'\r'))
            break;
    }
    return i;
}

// The commands of the buffer before they are split into words.
QStringList commandTexts(const QString &text, GameEngine game)
{
    QStringList result;
    const qsizetype end = [&] {
        const qsizetype nul = text.indexOf(QChar(0));
        return nul < 0 ? text.size() : nul;
    }();
    qsizetype start = 0;
    while (start < end) {
        const qsizetype i = commandEnd(text, start, end, game);
        qsizetype length = i - start;
        qsizetype next = i + 1;
        if (length >= LineBuffer - 1) {
            if (game.console().runsOverlongCommandInParts) {
                // The first 1023 characters run; the 1024th is dropped and the rest runs on its own.
                length = LineBuffer - 1;
                next = start + LineBuffer;
            } else {
                result.append(QStringLiteral("\x01overflow"));
                start = next;
                continue;
            }
        }
        result.append(text.mid(start, length));
        start = next;
    }
    return result;
}

bool isPunctuationWord(QChar c)
{
    return c == u'{' || c == u'}' || c == u'(' || c == u')' || c == u'\'' || c == u':';
}

QStringList words(const QString &command, GameEngine game)
{
    const ConsoleTraits &traits = game.console();
    QStringList result;
    const qsizetype n = command.size();
    qsizetype i = 0;
    for (;;) {
        while (i < n && isGap(command.at(i)))
            ++i;
        if (i >= n)
            break;
        const QChar c = command.at(i);
        if (c == u'/' && i + 1 < n && command.at(i + 1) == u'/')
            break; // a comment to the end of the command
        if (traits.commentsInsideWords && c == u'/' && i + 1 < n && command.at(i + 1) == u'*') {
            const qsizetype close = command.indexOf(QStringLiteral("*/"), i + 2);
            if (close < 0)
                break;
            i = close + 2;
            continue;
        }
        QString word;
        if (c == u'"') {
            ++i;
            while (i < n && command.at(i) != u'"') {
                if (traits.escapesInQuotes && command.at(i) == u'\\' && i + 1 < n &&
                    (command.at(i + 1) == u'"' || command.at(i + 1) == u'\\'))
                    ++i;
                word.append(command.at(i++));
            }
            if (i < n)
                ++i; // the closing quote
            if (traits.longestWord > 0 && word.size() > traits.longestWord)
                word.truncate(traits.longestWord);
            result.append(word);
            continue;
        }
        if (traits.punctuationWords && isPunctuationWord(c)) {
            result.append(QString(c));
            ++i;
            continue;
        }
        while (i < n && !isGap(command.at(i))) {
            const QChar d = command.at(i);
            if (traits.punctuationWords && isPunctuationWord(d))
                break;
            if (traits.commentsInsideWords) {
                const QChar after = i + 1 < n ? command.at(i + 1) : QChar();
                if (d == u'"' || (d == u'/' && (after == u'/' || after == u'*')))
                    break;
            }
            word.append(d);
            ++i;
        }
        if (traits.longestWord > 0 && word.size() >= traits.longestWord)
            word.clear();
        result.append(word);
    }
    return result;
}

bool quotesPair(const QString &command)
{
    return command.count(u'"') % 2 == 0;
}

const QSet<QString> &known(GameEngine game)
{
    // Every family's commands, made once.
    static const std::map<const EngineFamily *, QSet<QString>> all = [] {
        std::map<const EngineFamily *, QSet<QString>> result;
        for (const GameProfile *profile : GameProfile::all()) {
            for (const EngineFamily *family : profile->families) {
                for (const char *name : family->console.modelCommands)
                    result[family].insert(QString::fromLatin1(name));
            }
        }
        return result;
    }();
    static const QSet<QString> none;
    const auto found = all.find(&game.family());
    return found == all.end() ? none : found->second;
}

// The flag a set command gives its variable: seta archives it (the game saves it at quit), sets makes
// it serverinfo, setu userinfo; set gives none.
QString flagOf(QStringView command)
{
    if (command.compare(u"seta", Qt::CaseInsensitive) == 0)
        return QStringLiteral("archive");
    if (command.compare(u"sets", Qt::CaseInsensitive) == 0)
        return QStringLiteral("serverinfo");
    if (command.compare(u"setu", Qt::CaseInsensitive) == 0)
        return QStringLiteral("userinfo");
    return QString();
}

QString joined(const QStringList &words, qsizetype from)
{
    return words.mid(from).join(u' ');
}

} // namespace

QList<QStringList> GameConsole::commands(const QString &text, GameEngine game)
{
    QList<QStringList> result;
    for (const QString &command : commandTexts(text, game)) {
        if (command == QStringLiteral("\x01overflow")) {
            result.append(QStringList{QStringLiteral("<overflow>")});
            continue;
        }
        if (game.console().dropsUnpairedQuotes && !quotesPair(command))
            continue; // "Line has unmatched quote, discarded."
        const QStringList w = words(command, game);
        if (!w.isEmpty())
            result.append(w);
    }
    return result;
}

bool GameConsole::knowsCommand(const QString &name, GameEngine game)
{
    const QString lower = name.toLower();
    if (lower.size() > 1 && (lower.startsWith(u'+') || lower.startsWith(u'-')))
        return true;
    return known(game).contains(lower);
}

QStringList GameConsole::knownCommands(GameEngine game)
{
    QStringList result(known(game).cbegin(), known(game).cend());
    result.sort();
    return result;
}

QList<QStringList> GameConsole::effects(const QString &text, GameEngine game)
{
    const ConsoleTraits &traits = game.console();
    QList<QStringList> result;
    QSet<QString> aliases;
    // Quake III folds the letter case of variable names; Quake and Quake II do not.
    const auto variable = [&traits](const QString &name) {
        return traits.foldsVariableCase ? name.toLower() : name;
    };
    for (const QStringList &w : commands(text, game)) {
        const QString name = w.front().toLower();
        const qsizetype argc = w.size();
        if (name == QLatin1String("<overflow>")) {
            result.append(w);
        } else if (name == QLatin1String("bind") && knowsCommand(name, game)) {
            // Two words only show the binding. Quake and QuakeWorld differ on more than three words;
            // the model joins them as QuakeWorld, Quake II and Quake III do.
            // A key the game does not know only gets its complaint.
            if (argc >= 3 && GameKeyNames::knows(w.at(1), game.game()))
                result.append({name, w.at(1).toLower(), joined(w, 2)});
        } else if (name == QLatin1String("alias") && traits.hasAlias) {
            if (argc >= 2) {
                aliases.insert(w.at(1).toLower());
                result.append({name, w.at(1), joined(w, 2)});
            }
        } else if (isIn(traits.setCommands, name)) {
            if (traits.setTakesOneValue) {
                // set name value, with an optional flag u or s; any other count or flag only shows the
                // usage.
                if (argc == 3)
                    result.append({QStringLiteral("set"), variable(w.at(1)), w.at(2), flagOf(name)});
                else if (argc == 4 && (w.at(3) == QLatin1String("u") || w.at(3) == QLatin1String("s")))
                    result.append({QStringLiteral("set"), variable(w.at(1)), w.at(2),
                                   flagOf(QStringLiteral("set") + w.at(3))});
            } else if (argc >= 3) {
                // The value is every word after the name, joined; seta, sets and setu flag the variable.
                result.append({QStringLiteral("set"), variable(w.at(1)), joined(w, 2), flagOf(name)});
            }
        } else if (!traits.hasSet && name == QLatin1String("set")) {
            // id's Quake has no set; the QuakeWorld engines differ on more words than a name and a value
            // (mvdsv refuses them, DarkPlaces takes the first): the words count as they stand.
            result.append(QStringList{QStringLiteral("set command")} + w.mid(1));
        } else if (aliases.contains(name)) {
            result.append({QStringLiteral("run alias"), name});
        } else if (knowsCommand(name, game)) {
            result.append({name, joined(w, 1)});
        } else if (argc >= 2) {
            // A variable takes the first word after its name; a bare name only shows the value.
            result.append({QStringLiteral("set"), variable(w.front()), w.at(1), QString()});
        }
    }
    return result;
}

int GameConsole::commandBufferSize(GameEngine game)
{
    return game.console().commandBufferSize;
}

bool GameConsole::execFits(qsizetype fileBytes, qsizetype pendingBytes, GameEngine game)
{
    const ConsoleTraits &traits = game.console();
    const qsizetype size = traits.commandBufferSize;
    if (traits.exec == ConsoleTraits::Exec::InsertsInFront) {
        // The file goes in front of the waiting text, with a line feed added.
        return fileBytes + 1 + pendingBytes <= size;
    }
    // The waiting text is set aside, the file added to the empty buffer (it must leave one byte free)
    // and the waiting text written back after it.
    return fileBytes < size && fileBytes + pendingBytes <= size;
}

QList<QStringList> GameConsole::execute(const QString &fileName, const FileSource &files, GameEngine game,
                                        const QString &pending)
{
    const ConsoleTraits &traits = game.console();
    const bool insertsInFront = traits.exec == ConsoleTraits::Exec::InsertsInFront;
    QList<QStringList> result;
    QString buffer = QStringLiteral("exec ") + fileName + u'\n' + pending;
    int execs = 0;
    while (!buffer.isEmpty()) {
        const qsizetype end = commandEnd(buffer, 0, buffer.size(), game);
        qsizetype length = end;
        qsizetype next = end + 1;
        if (length >= LineBuffer - 1 && traits.runsOverlongCommandInParts) {
            length = LineBuffer - 1;
            next = LineBuffer;
        }
        const QString command = buffer.left(length);
        buffer.remove(0, std::min(next, buffer.size()));
        const QList<QStringList> run = commands(command, game);
        if (run.isEmpty())
            continue;
        const QStringList &words = run.front();
        result.append(words);
        if (words.front().compare(QLatin1String("exec"), Qt::CaseInsensitive) != 0 || words.size() != 2 ||
            ++execs > 64)
            continue;
        QString name = words.at(1);
        if (traits.execAddsExtension && !name.contains(u'.'))
            name += QStringLiteral(".cfg");
        const std::optional<QString> text = files(name);
        if (!text)
            continue; // "couldn't exec"
        QString fileText = *text;
        if (const qsizetype nul = fileText.indexOf(QChar(0)); nul >= 0)
            fileText.truncate(nul);
        if (!execFits(fileText.size(), buffer.size(), game)) {
            if (!insertsInFront && fileText.size() < traits.commandBufferSize) {
                // The file went in, and the text that waited behind it did not fit back.
                result.append(QStringList{QStringLiteral("<game ended>")});
                return result;
            }
            result.append(QStringList{QStringLiteral("<buffer overflow>"), name});
            continue;
        }
        buffer.prepend(insertsInFront ? fileText + u'\n' : fileText);
    }
    return result;
}
