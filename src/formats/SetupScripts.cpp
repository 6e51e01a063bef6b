/*
 * Follows what the setup's scripts do when the game runs them. The constructor first collects
 * every alias, set variable and vstr target that any item names, looking into nested texts. It
 * then runs the start-up lines in order on m_state through m_follower, reporting names used above
 * their definition and loops. Next it scans bindings, aliases and vstr variables for unknown
 * names, "+" aliases without their "-" and vstr of variables never set. Finally findLoops searches
 * the calls between the scripts of the frozen state, and the findings are kept once per row and
 * text and sorted by row. overview, keyRuns and aliasRuns work on copies of the frozen state.
 */
#include "formats/SetupScripts.h"

#include "app/ItemType.h"
#include "formats/GameLine.h"
#include "games/GameCommands.h"
#include "games/GameConsole.h"
#include "games/GameProfile.h"
#include "games/GameVariables.h"

#include <QVarLengthArray>

#include <algorithm>
#include <functional>

namespace {

// How deep the texts within texts (an alias that defines an alias, a binding in a script) are looked into.
constexpr int MostDepth = 8;
// How much of a press the tooltip of a key shows.
constexpr qsizetype BriefPress = 60;
// The longest text a brief tooltip of a whole key shows, and below it the number of presses listed
// before the rest is cut.
constexpr qsizetype BriefText = 160;
constexpr int BriefPresses = 3;

const char *const Ordinals[] = {
    QT_TRANSLATE_NOOP("SetupScripts", "1st press"), QT_TRANSLATE_NOOP("SetupScripts", "2nd press"),
    QT_TRANSLATE_NOOP("SetupScripts", "3rd press"), QT_TRANSLATE_NOOP("SetupScripts", "4th press"),
    QT_TRANSLATE_NOOP("SetupScripts", "5th press"), QT_TRANSLATE_NOOP("SetupScripts", "6th press"),
    QT_TRANSLATE_NOOP("SetupScripts", "7th press"), QT_TRANSLATE_NOOP("SetupScripts", "8th press"),
};
// Ties the table to MostPresses, so ordinal has a word for each press index below that count.
static_assert(std::size(Ordinals) == ScriptFollower::MostPresses);

QString ordinal(qsizetype press)
{
    return QCoreApplication::translate("SetupScripts", Ordinals[press]);
}

QString elided(const QString &text, qsizetype length)
{
    // Keeps length - 1 characters and adds an ellipsis, so the result is exactly length long. For
    // example, a 61-character text with length 60 becomes 59 characters and "…".
    return text.size() <= length ? text : text.left(length - 1) + QChar(0x2026);
}

// The edit distance of a and b, or limit + 1 when it is more than limit.
int distance(QStringView a, QStringView b, int limit)
{
    // The difference in length alone is a lower bound on the distance, so such pairs are rejected
    // without the table.
    if (std::abs(a.size() - b.size()) > limit)
        return limit + 1;
    QList<int> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = int(j);
    // Keeps a single row of the edit-distance table, with diagonal holding the previous row's
    // value to the left. For example, "fov" against "fox" ends with row[3] = 1.
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        int least = row[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + cost});
            diagonal = above;
            least = std::min(least, row[j]);
        }
        // When every entry of a row is above the limit, no later row can fall below it, so the
        // loop stops early.
        if (least > limit)
            return limit + 1;
    }
    return row[b.size()];
}

// The names the game knows: its commands and its variables, lower case.
const QStringList &gameNames(Game game)
{
    // Filled once for every game, on the first call, and shared by all later calls.
    static PerGame<QStringList> names = [] {
        PerGame<QStringList> result;
        for (const Game g : Games)
            result[g] = GameCommands::names(g) + GameVariables::names(g);
        return result;
    }();
    static const QStringList none;
    // A game that is not known gets an empty list, so no typo is ever suggested for it.
    return isKnownGame(game) ? names[game] : none;
}

using Words = QVarLengthArray<QStringView, 16>;

// Whether the game splits the text at its ";" and its gaps alone: no quotes, comments, line ends or
// words that the game cuts or takes apart. Most scripts are such texts.
bool isPlainScript(QStringView text, const ConsoleTraits &console)
{
    // A text shorter than the game's word limit cannot hold a word the game cuts. Longer texts,
    // and texts of 1000 characters or more, go through the full parser.
    if (text.size() >= 1000 || (console.longestWord > 0 && text.size() >= console.longestWord))
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'"' || u == u'/' || u == u'\n' || u == u'\r' || u == 0)
            return false;
        // In consoles where these characters form words of their own, the text needs the full
        // parser.
        if (console.punctuationWords &&
            (u == u'{' || u == u'}' || u == u'(' || u == u')' || u == u'\'' || u == u':'))
            return false;
    }
    return true;
}

// Calls each with the words of every command of the text, as the game splits it (GameConsole); a plain
// script is split in place.
template <typename Each> void forEachCommand(QStringView text, Game game, Each &&each)
{
    const ConsoleTraits &console = GameProfile::of(game).console;
    if (isPlainScript(text, console)) {
        const qsizetype n = text.size();
        qsizetype start = 0;
        // start <= n also visits an empty command after a final ";". For example, "a b;c" gives
        // ["a","b"] and then ["c"], and empty commands are skipped by the words check.
        while (start <= n) {
            qsizetype end = text.indexOf(u';', start);
            if (end < 0)
                end = n;
            Words words;
            qsizetype i = start;
            while (i < end) {
                while (i < end && text[i].unicode() <= u' ')
                    ++i;
                if (i >= end)
                    break;
                const qsizetype first = i;
                while (i < end && text[i].unicode() > u' ')
                    ++i;
                // The words are views into text, so they are valid only while text and each's call
                // last.
                words.append(text.sliced(first, i - first));
            }
            if (!words.isEmpty())
                each(words);
            start = end + 1;
        }
        return;
    }
    // The slow path copies each word of GameConsole's split into a view; those views live only
    // during that call of each.
    const QList<QStringList> commands = GameConsole::commands(text.toString() + u'\n', game);
    for (const QStringList &command : commands) {
        Words words;
        for (const QString &word : command)
            words.append(word);
        each(words);
    }
}

QString joinedFrom(const Words &words, qsizetype from)
{
    // Rejoins the words from index from with single spaces, so the original spacing and quotes are
    // lost. For example, ["alias","a","+b","c"] from 2 gives "+b c".
    QString result;
    for (qsizetype i = from; i < words.size(); ++i) {
        if (i > from)
            result += u' ';
        result += words[i];
    }
    return result;
}

bool is(QStringView word, QLatin1String name)
{
    return word.compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

SetupScripts::SetupScripts(const QList<ConfigItem> &items, Game game, const QList<int> &rows,
                           const QList<std::optional<QString>> &lines)
    : m_game(game), m_follower(game), m_state(game)
{
    // Same row mapping as in SetupCheck: item i is row i + 1 when rows has no entry for it.
    const auto rowOf = [&](qsizetype i) { return i < rows.size() ? rows.at(i) : int(i) + 1; };
    const bool hasAlias = GameProfile::of(game).console.hasAlias;

    // What the setup defines and sets anywhere, and the first row of each alias and variable of its own.
    for (qsizetype i = 0; i < items.size(); ++i) {
        const ConfigItem &item = items.at(i);
        const int row = rowOf(i);
        if (item.type == ItemType::CommandAlias && !hasAlias) {
            // The check says already that the game has no alias: a call of it is no typo.
            m_aliases.insert(item.name.toLower());
        } else if (item.type == ItemType::CommandAlias) {
            const QString name = item.name.toLower();
            m_aliases.insert(name);
            // m_aliasRows keeps the first row of an alias and m_aliasLastRows the last one,
            // because insert overwrites. An alias on rows 4 and 12 gives 4 and 12.
            m_aliasRows.insert(name, std::min(m_aliasRows.value(name, row), row));
            m_aliasLastRows.insert(name, row);
            collect(item.value, row, 0);
        } else if (item.type == ItemType::KeyBinding) {
            collect(item.value, row, 0);
        } else if (item.type == ItemType::QuakeSetting && !item.name.isEmpty() &&
                   !GameCommands::isCommand(item.name, game) && !(hasAlias && m_aliases.contains(item.name.toLower()))) {
            const QString name = variableKey(item.name);
            m_setVariables.insert(name);
            m_variableRows.insert(name, std::min(m_variableRows.value(name, row), row));
            collect(item.value, row, 0);
        } else if (item.type == ItemType::QuakeSetting) {
            // A setting named as a command or an alias runs as that command, so its name and value
            // are collected as one command line.
            collect(item.name + u' ' + item.value, row, 0);
        }
    }

    // The start-up run needs the names and rows collected above, and the key scan below needs
    // m_vstrVariables.
    runAtStartUp(items, rows, lines);

    // The texts that run later, when a key is pressed.
    for (qsizetype i = 0; i < items.size(); ++i) {
        const ConfigItem &item = items.at(i);
        const int row = rowOf(i);
        if (item.type == ItemType::KeyBinding) {
            checkBinding(item.value, row);
            scan(item.value, row, 0);
        } else if (item.type == ItemType::CommandAlias && hasAlias) {
            scan(item.value, row, 0);
        } else if (item.type == ItemType::QuakeSetting && m_vstrVariables.contains(variableKey(item.name))) {
            scan(item.value, row, 0);
        }
    }
    // findLoops reads m_state, so it runs after the start-up run has filled it.
    findLoops();
    std::stable_sort(m_findings.begin(), m_findings.end(),
                     [](const CheckFinding &a, const CheckFinding &b) { return a.row < b.row; });
}

QString SetupScripts::variableKey(QStringView name) const
{
    // Keys of variables are lower-cased only where the game folds their case, so the same name
    // gives the same key everywhere.
    return GameProfile::of(m_game).console.foldsVariableCase ? name.toString().toLower() : name.toString();
}

bool SetupScripts::isSetCommand(QStringView word) const
{
    const ConsoleTraits &console = GameProfile::of(m_game).console;
    for (const char *set : console.setCommands) {
        if (is(word, QLatin1String(set)))
            return true;
    }
    // The game's own set words count, and in a console without set the word "set" still counts.
    return !console.hasSet && is(word, QLatin1String("set"));
}

bool SetupScripts::knowsName(QStringView name) const
{
    // A name is known as a game command, a set word, an alias of the setup, a variable the setup
    // sets, or a variable of the game.
    return GameCommands::isCommand(name, m_game) || isSetCommand(name) ||
           m_aliases.contains(name.toString().toLower()) || m_setVariables.contains(variableKey(name)) ||
           GameVariables::isVariable(name, m_game);
}

void SetupScripts::collect(const QString &text, int row, int depth)
{
    // Nested texts deeper than MostDepth are not looked into, which also ends texts that define
    // themselves over and over.
    if (depth > MostDepth)
        return;
    const bool hasAlias = GameProfile::of(m_game).console.hasAlias;
    forEachCommand(text, m_game, [&](const Words &words) {
        const QStringView name = words.front();
        // Alias and set need a name and a body, and bind needs a key and its text, before the rest
        // is collected a level deeper. vstr records its target.
        if (is(name, QLatin1String("alias")) && hasAlias && words.size() >= 3) {
            m_aliases.insert(words[1].toString().toLower());
            collect(joinedFrom(words, 2), row, depth + 1);
        } else if (is(name, QLatin1String("bind")) && words.size() >= 3) {
            collect(joinedFrom(words, 2), row, depth + 1);
        } else if (words.size() >= 3 && isSetCommand(name)) {
            m_setVariables.insert(variableKey(words[1]));
            collect(joinedFrom(words, 2), row, depth + 1);
        } else if (is(name, QLatin1String("vstr")) && words.size() >= 2) {
            m_vstrVariables.insert(variableKey(words[1]));
        }
    });
}

void SetupScripts::find(int row, const QString &effect, const QString &remedy)
{
    // The key is the row and the effect text, so the same finding from several passes over one row
    // is kept once, whatever its remedy.
    const QString key = QString::number(row) + u' ' + effect;
    if (m_found.contains(key))
        return;
    m_found.insert(key);
    m_findings.append({row, effect, remedy});
}

QString SetupScripts::nearestName(const QString &name) const
{
    const QString lower = name.toLower();
    // Results are cached by lower-case name, an empty result included, so each unknown name is
    // searched only once.
    if (const auto known = m_nearest.constFind(lower); known != m_nearest.cend())
        return *known;
    QString best;
    if (lower.size() >= 3) {
        // One letter off: the engines and mods have many names of their own a letter or two from the
        // game's, and a mod's "hook" is no typo of the setup's "+hook".
        const int limit = 1;
        int closest = limit + 1;
        // These skips keep a name from matching its own signed form. The third one pairs names of
        // equal length that differ only in a leading sign, so "+hook" never gets "-hook".
        const auto signed_ = [](QStringView a, QStringView b) {
            return (a.startsWith(u'+') || a.startsWith(u'-')) && a.mid(1) == b;
        };
        const auto consider = [&](const QString &candidate) {
            if (signed_(candidate, lower) || signed_(lower, candidate) ||
                (candidate.size() == lower.size() && signed_(candidate, lower.mid(1))))
                return;
            // The limit is closest - 1, so a later candidate wins only when strictly closer, and d
            // > 0 leaves out the name itself. With limit 1, the first candidate one letter off
            // wins, searching game names, then aliases, then variables.
            const int d = distance(lower, candidate, closest - 1);
            if (d > 0 && d < closest) {
                best = candidate;
                closest = d;
            }
        };
        for (const QString &candidate : gameNames(m_game))
            consider(candidate);
        for (const QString &candidate : m_aliases)
            consider(candidate);
        // Set variables may keep their case, so they are lower-cased to compare with lower.
        for (const QString &candidate : m_setVariables)
            consider(candidate.toLower());
    }
    m_nearest.insert(lower, best);
    return best;
}

void SetupScripts::scan(const QString &text, int row, int depth)
{
    if (depth > MostDepth)
        return;
    const bool hasAlias = GameProfile::of(m_game).console.hasAlias;
    forEachCommand(text, m_game, [&](const Words &words) {
        const QStringView name = words.front();
        // An alias body and a bound text are scanned a level deeper, and a bound text also gets
        // the "+"/"-" check. A set value is scanned only when vstr runs that variable.
        if (is(name, QLatin1String("alias")) && hasAlias) {
            if (words.size() >= 3)
                scan(joinedFrom(words, 2), row, depth + 1);
        } else if (is(name, QLatin1String("bind"))) {
            if (words.size() >= 3) {
                checkBinding(joinedFrom(words, 2), row);
                scan(joinedFrom(words, 2), row, depth + 1);
            }
        } else if (isSetCommand(name)) {
            if (words.size() >= 3 && m_vstrVariables.contains(variableKey(words[1])))
                scan(joinedFrom(words, 2), row, depth + 1);
        } else if (is(name, QLatin1String("vstr")) && GameCommands::isCommand(name, m_game)) {
            // The finding needs a target that the setup never sets and that is not a variable of
            // the game.
            if (words.size() >= 2 && !m_setVariables.contains(variableKey(words[1])) &&
                !GameVariables::isVariable(words[1], m_game)) {
                const QString variable = words[1].toString();
                find(row, tr("vstr %1 runs nothing: the setup never sets %1.").arg(variable),
                     tr("Add the Quake setting %1 with the commands it should run, or correct the name.")
                         .arg(variable));
            }
        } else if (!knowsName(name)) {
            findUnknown(name.toString(), row);
        }
    });
}

void SetupScripts::findUnknown(const QString &name, int row)
{
    // An unknown name is reported only when a near name exists, so a name with nothing close stays
    // silent.
    const QString nearest = nearestName(name);
    if (nearest.isEmpty())
        return;
    find(row,
         tr("%1 is no command, alias or setting of %2: the game answers \"Unknown command\".")
             .arg(name, GameProfile::of(m_game).displayName()),
         tr("Write %1, the nearest name it knows.").arg(nearest));
}

void SetupScripts::checkBinding(const QString &text, int row)
{
    // Only games with aliases are checked, and only the first command of the text counts.
    if (!GameProfile::of(m_game).console.hasAlias)
        return;
    QString name;
    forEachCommand(text, m_game, [&](const Words &words) {
        if (name.isEmpty())
            name = words.front().toString();
    });
    // The name needs "+" and at least one more character, and must not be a game command. For
    // example, a key bound to "+zoom" is reported when alias +zoom exists but neither -zoom nor a
    // command of that name does.
    if (!name.startsWith(u'+') || name.size() < 2 || GameCommands::isCommand(name, m_game))
        return;
    const QString release = u'-' + name.mid(1);
    if (!m_aliases.contains(name.toLower()) || m_aliases.contains(release.toLower()) ||
        GameCommands::isCommand(release, m_game))
        return;
    find(row,
         tr("%1 has no %2: when the key is let go, %3 answers \"Unknown command\" and what %1 turned on stays "
            "on.")
             .arg(name, release, GameProfile::of(m_game).displayName()),
         tr("Add the alias %1 that undoes what %2 does.").arg(release, name));
}

void SetupScripts::runAtStartUp(const QList<ConfigItem> &items, const QList<int> &rows,
                                const QList<std::optional<QString>> &lines)
{
    const auto rowOf = [&](qsizetype i) { return i < rows.size() ? rows.at(i) : int(i) + 1; };
    const GameProfile &profile = GameProfile::of(m_game);
    // The writer writes a setting named as an alias of the setup as that command.
    const GameLine writer(m_game, [this] {
        QSet<QString> names;
        for (auto i = m_aliasRows.cbegin(); i != m_aliasRows.cend(); ++i)
            names.insert(i.key());
        return names;
    });
    const int longestWord = profile.console.longestWord;
    // A plain line's quoted text is what the game keeps, unless it cuts a long word.
    const auto keptWhole = [&](const std::optional<GameLine::PlainLine> &plain, const ConfigItem &item) {
        // The fast path needs a quoted plain line within LongestCommand, with a value shorter than
        // the game's word limit.
        return plain && plain->quoted && plain->size() <= GameConsole::LongestCommand &&
               (longestWord == 0 || item.value.size() < longestWord);
    };
    const QString gameName = profile.displayName();
    for (qsizetype i = 0; i < items.size(); ++i) {
        const ConfigItem &item = items.at(i);
        if (item.type == ItemType::None || item.type == ItemType::Comment)
            continue;
        const int row = rowOf(i);
        // Most items are a plain line: a binding, an alias or a variable set to the text as it stands.
        if (item.type != ItemType::CommandAlias || profile.console.hasAlias) {
            const std::optional<GameLine::PlainLine> plain = writer.plainLine(item);
            if (keptWhole(plain, item)) {
                if (item.type == ItemType::KeyBinding) {
                    m_state.bind(item.name, item.value);
                    continue;
                }
                if (item.type == ItemType::CommandAlias) {
                    m_state.defineAlias(item.name, item.value);
                    continue;
                }
                const QStringView lead = plain->lead.trimmed();
                const bool ofGame = GameVariables::isVariable(item.name, m_game);
                // The setting is a variable when it has no lead and names a game variable, or when
                // its lead is a set word.
                if ((lead.isEmpty() && ofGame) || (!lead.isEmpty() && isSetCommand(lead))) {
                    // The state keeps a variable of the game's own only where it holds it already.
                    if (!ofGame || m_state.variable(item.name))
                        m_state.setVariable(item.name, item.value);
                    // insert overwrites, so a vstr variable's row is the last row that sets it.
                    if (!m_vstrVariables.isEmpty() && m_vstrVariables.contains(variableKey(item.name)))
                        m_definitionRows.insert(QStringLiteral("vstr ") + variableKey(item.name), row);
                    continue;
                }
            }
        }
        // When check gave the lines, they decide what was left out; otherwise the writer's own
        // line and fault decide, the same way.
        const QString line = i < lines.size() ? lines.at(i).value_or(QString()) : writer.line(item);
        if (i < lines.size() ? !lines.at(i) : bool(writer.fault(item, line)))
            continue; // left out of the game file
        // The run changes m_state, so each later item sees what the items above it defined.
        const ScriptRun run = m_follower.run(line, m_state);
        if (item.type == ItemType::QuakeSetting && m_vstrVariables.contains(variableKey(item.name)))
            m_definitionRows.insert(QStringLiteral("vstr ") + variableKey(item.name), row);
        for (const ScriptRun::Problem &problem : run.problems) {
            if (problem.kind == ScriptRun::Problem::UnknownName) {
                // An unknown name is reported here only when an alias of that name is first
                // defined below. For example, a use on row 2 of an alias defined on row 7 gives a
                // finding at row 2 that points to row 7. With no alias of that name, later is 0
                // and nothing is reported here.
                const int later = m_aliasRows.value(problem.name.toLower(), 0);
                if (later > row) {
                    find(row,
                         tr("The alias %1 is run here at start-up, but defined only further down, in row %2: "
                            "%3 answers \"Unknown command\".")
                             .arg(problem.name, QString::number(later), gameName),
                         tr("Move this row below row %1.").arg(later));
                }
            } else if (problem.kind == ScriptRun::Problem::UnsetVariable) {
                const int later = m_variableRows.value(variableKey(problem.name), 0);
                if (later > row) {
                    find(row,
                         tr("vstr %1 runs here at start-up, but %1 is set only further down, in row %2: it runs "
                            "nothing.")
                             .arg(problem.name, QString::number(later)),
                         tr("Move this row below row %1.").arg(later));
                }
            } else if (problem.kind == ScriptRun::Problem::Loop) {
                find(row,
                     tr("%1 runs itself again without end at start-up (%2): %3.")
                         .arg(problem.name, problem.chain.join(QStringLiteral(" \u2192 ")),
                              m_game == Game::Quake2 ? tr("Quake 2 stops it with \"ALIAS_LOOP_COUNT\"")
                                                     : tr("%1 hangs").arg(gameName)),
                     tr("Break the chain, or let one of them redefine another so that it ends."));
            }
        }
        // The setting's own name, run here: a typo of a name the game knows.
        if (item.type == ItemType::QuakeSetting && !item.name.isEmpty()) {
            for (const ScriptRun::Problem &problem : run.problems) {
                // Only the setting's own name is checked, and not when an alias of that name is
                // defined below, which was reported above already.
                if (problem.kind != ScriptRun::Problem::UnknownName ||
                    problem.name.compare(item.name, Qt::CaseInsensitive) != 0 ||
                    m_aliasRows.value(problem.name.toLower(), 0) > row)
                    continue;
                findUnknown(problem.name, row);
            }
        }
    }
    // After this, m_state is read or copied, never run again: findLoops, overview, keyRuns and
    // aliasRuns work on copies.
    m_state.freeze();
}

void SetupScripts::findLoops()
{
    // The aliases and vstr variables the game holds after start-up, each calling those its text runs by
    // name; a loop can only be where these calls come round. Each such circle is then run to see whether
    // it really comes back unchanged (an alias that redefines itself on the way is a toggle).
    QStringList nodes;
    QList<QString> texts;
    QHash<QString, int> aliasIndex; // lower case
    QHash<QString, int> vstrIndex;  // as the game compares variables
    // Aliases take the first node indexes and vstr variables with a value the rest, and texts
    // stays parallel to nodes.
    m_state.forEachAlias([&](const QString &name, const QString &text) {
        aliasIndex.insert(name, int(nodes.size()));
        nodes.append(name);
        texts.append(text);
    });
    const bool hasVstr = GameCommands::isCommand(u"vstr", m_game);
    if (hasVstr) {
        for (const QString &name : std::as_const(m_vstrVariables)) {
            if (const std::optional<QString> value = m_state.variable(name)) {
                vstrIndex.insert(name, int(nodes.size()));
                nodes.append(QStringLiteral("vstr ") + name);
                texts.append(*value);
            }
        }
    }
    const qsizetype n = nodes.size();
    QList<QList<int>> calls(n);
    // Each command of a node's text adds an edge to the vstr variable or alias it names. A command
    // name is never an alias edge, and repeated calls give repeated edges.
    for (qsizetype v = 0; v < n; ++v) {
        forEachCommand(texts.at(v), m_game, [&](const Words &words) {
            const QStringView name = words.front();
            int to = -1;
            if (hasVstr && is(name, QLatin1String("vstr")) && words.size() >= 2)
                to = vstrIndex.value(variableKey(words[1]), -1);
            else if (!aliasIndex.isEmpty() && !GameCommands::isCommand(name, m_game))
                to = aliasIndex.value(name.toString().toLower(), -1);
            if (to >= 0)
                calls[v].append(to);
        });
    }

    // Tarjan's strongly connected components, without recursion: a chain may be thousands long.
    QList<int> order(n, -1), low(n, 0);
    QList<bool> onStack(n, false);
    QList<int> stack;
    int counter = 0;
    struct Step
    {
        int node;
        qsizetype next;
    };
    for (int root = 0; root < n; ++root) {
        if (order[root] >= 0)
            continue;
        // work stands in for the call stack: each Step keeps a node and the index of the next
        // callee to visit.
        QList<Step> work{{root, 0}};
        order[root] = low[root] = counter++;
        stack.append(root);
        onStack[root] = true;
        while (!work.isEmpty()) {
            Step &step = work.last();
            const int v = step.node;
            if (step.next < calls[v].size()) {
                const int w = calls[v].at(step.next++);
                if (order[w] < 0) {
                    order[w] = low[w] = counter++;
                    stack.append(w);
                    onStack[w] = true;
                    work.append({w, 0});
                } else if (onStack[w]) {
                    // An edge to a node still on the stack closes a circle, so it lowers v's low
                    // to that node's order.
                    low[v] = std::min(low[v], order[w]);
                }
                continue;
            }
            // When a node's callees are all visited, its low passes up to the node that called it,
            // as a return would.
            work.removeLast();
            if (!work.isEmpty())
                low[work.last().node] = std::min(low[work.last().node], low[v]);
            // v is the root of a component only when its low equals its order; the component is
            // then popped from the stack down to v.
            if (low[v] != order[v])
                continue;
            QList<int> component;
            int w = -1;
            do {
                w = stack.takeLast();
                onStack[w] = false;
                component.append(w);
            } while (w != v);
            // An alias that runs its own name alone ("alias cfg_save cfg_save") stands for the command of
            // that name in the engines that have it, which a command runs before an alias.
            const bool wrapsCommand = component.size() == 1 && texts.at(v).trimmed().compare(
                                                                   nodes.at(v), Qt::CaseInsensitive) == 0;
            // A single node counts only when it calls itself, except an alias whose text is just
            // its own name.
            const bool circle = (component.size() > 1 || calls[v].contains(v)) && !wrapsCommand;
            if (!circle)
                continue;
            // Run the member defined highest up and see whether it comes back to itself unchanged.
            int first = component.front();
            // A vstr node's row comes from m_definitionRows and an alias's from its last
            // definition, 0 when neither has one.
            const auto rowOfNode = [&](int node) {
                const QString &name = nodes.at(node);
                return name.startsWith(QLatin1String("vstr ")) ? m_definitionRows.value(name, 0)
                                                               : m_aliasLastRows.value(name, 0);
            };
            for (const int member : component) {
                if (rowOfNode(member) < rowOfNode(first))
                    first = member;
            }
            // The run works on a copy, so m_state stays as start-up left it. It runs the node's
            // name the way a key would.
            ScriptState state = m_state;
            const ScriptRun run = m_follower.run(nodes.at(first), state);
            for (const ScriptRun::Problem &problem : run.problems) {
                if (problem.kind != ScriptRun::Problem::Loop)
                    continue;
                const QString gameName = GameProfile::of(m_game).displayName();
                find(rowOfNode(first),
                     tr("%1 runs itself again without a key press in between (%2): %3.")
                         .arg(nodes.at(first), problem.chain.join(QStringLiteral(" \u2192 ")),
                              m_game == Game::Quake2 ? tr("Quake 2 stops it with \"ALIAS_LOOP_COUNT\"")
                                                     : tr("%1 hangs").arg(gameName)),
                     tr("Break the chain, or let one of them redefine another so that it ends."));
                // At most one finding per component, at the row of the member defined highest up.
                break;
            }
        }
    }
}

QList<SetupScripts::Script> SetupScripts::overview() const
{
    QList<Script> scripts;
    // byName gives each script's index in scripts, so uses can be added to it.
    QHash<QString, qsizetype> byName; // "name" of an alias, "vstr name" of a variable
    m_state.forEachAlias([&](const QString &name, const QString &text) {
        byName.insert(name, scripts.size());
        scripts.append({name, aliasRuns(name, text, Length::Brief), m_aliasLastRows.value(name, 0), {}});
    });
    if (GameCommands::isCommand(u"vstr", m_game)) {
        for (const QString &name : std::as_const(m_vstrVariables)) {
            if (!m_state.variable(name))
                continue;
            const QString key = QStringLiteral("vstr ") + name;
            ScriptState state = m_state;
            const ScriptRun run = m_follower.run(key, state);
            byName.insert(key, scripts.size());
            // A vstr script is described by running "vstr name" on a copy of the state, and its
            // row is where the variable is last set.
            scripts.append({key, tr("Runs: %1").arg(describe(run, Length::Brief)), m_definitionRows.value(key, 0), {}});
        }
    }
    // Who runs each: the keys bound to it and the scripts whose text names it, also in what they define
    // or bind for later (a toggle's next state).
    std::function<void(const QString &, const QString &, int)> noteUses;
    noteUses = [&](const QString &text, const QString &user, int depth) {
        if (depth > MostDepth)
            return;
        forEachCommand(text, m_game, [&](const Words &words) {
            const QStringView name = words.front();
            // A definition, binding or set passes its body on under the same user, so a toggle's
            // next state counts as used by whoever runs the toggle.
            if (words.size() >= 3 && (is(name, QLatin1String("alias")) || is(name, QLatin1String("bind")) ||
                                      isSetCommand(name))) {
                noteUses(joinedFrom(words, 2), user, depth + 1);
                return;
            }
            QString key;
            // Command names are never looked up, since only alias and vstr names are in byName.
            if (is(name, QLatin1String("vstr")) && words.size() >= 2)
                key = QStringLiteral("vstr ") + variableKey(words[1]);
            else if (!GameCommands::isCommand(name, m_game))
                key = name.toString().toLower();
            const auto used = byName.constFind(key);
            // Each user is listed once per script, however often it runs it.
            if (used != byName.cend() && !scripts[*used].usedBy.contains(user))
                scripts[*used].usedBy.append(user);
        });
    };
    for (const QString &key : m_state.boundKeys()) {
        const QString binding = *m_state.binding(key);
        noteUses(binding, key.toUpper(), 0);
        // The key's release text, where the follower finds one, is noted under the key with
        // "(release)".
        if (const std::optional<QString> release = m_follower.releaseText(binding))
            noteUses(*release, tr("%1 (release)").arg(key.toUpper()), 0);
    }
    for (const Script &script : std::as_const(scripts)) {
        // mid(5) drops the "vstr " prefix to reach the variable's name.
        const QString text = script.name.startsWith(QLatin1String("vstr "))
                                 ? m_state.variable(script.name.mid(5)).value_or(QString())
                                 : m_state.alias(script.name).value_or(QString());
        noteUses(text,
                 script.name.startsWith(QLatin1String("vstr ")) ? script.name : QStringLiteral("alias ") + script.name,
                 0);
    }
    // Scripts are ordered by row and then by name, so those without a row (0) come first.
    std::sort(scripts.begin(), scripts.end(), [](const Script &a, const Script &b) {
        return a.row != b.row ? a.row < b.row : a.name < b.name;
    });
    return scripts;
}

QList<CheckFinding> SetupScripts::findingsOf(int row) const
{
    QList<CheckFinding> result;
    // A linear filter, in the sorted order of m_findings.
    for (const CheckFinding &finding : m_findings) {
        if (finding.row == row)
            result.append(finding);
    }
    return result;
}

QString SetupScripts::describe(const ScriptRun &run, Length length) const
{
    QString text = run.commands.isEmpty() ? tr("nothing") : run.commands.join(QStringLiteral("; "));
    const auto loop = std::find_if(run.problems.cbegin(), run.problems.cend(), [](const ScriptRun::Problem &p) {
        return p.kind == ScriptRun::Problem::Loop;
    });
    // An endless repeat every frame is shown first, then a loop, and only otherwise a run that was
    // cut.
    if (run.repeatsEachFrame) {
        text = tr("%1, and again every frame without end").arg(text);
    } else if (loop != run.problems.cend()) {
        // What runs before the loop, then the names that run each other.
        const QString chain = loop->chain.join(QStringLiteral(" \u2192 "));
        // Commands run before the loop come first, then the chain of names that run each other.
        text = run.commands.isEmpty() ? chain : text + QStringLiteral("; ") + chain;
        text = m_game == Game::Quake2
                   ? tr("%1 \u2026 again and again, until Quake 2 stops it with \"ALIAS_LOOP_COUNT\"").arg(text)
                   : tr("%1 \u2026 again and again without end").arg(text);
    } else if (run.cut)
        text += QStringLiteral(" \u2026");
    // A brief text is cut at BriefPress characters with an ellipsis.
    return length == Length::Brief ? elided(text, BriefPress) : text;
}

QString SetupScripts::describe(const ScriptFollower::KeyPresses &presses, Length length) const
{
    if (presses.presses.isEmpty())
        return tr("Runs nothing.");
    const auto pressText = [&](const ScriptFollower::KeyPress &press) {
        const QString down = describe(press.press, length);
        if (!press.release)
            return down;
        return tr("%1; on release: %2").arg(down, describe(*press.release, length));
    };
    QStringList texts;
    for (const ScriptFollower::KeyPress &press : presses.presses)
        texts.append(pressText(press));
    // When every press runs the same text, a single "Runs:" line is shown without numbering.
    const bool alike = std::all_of(texts.cbegin(), texts.cend(), [&](const QString &t) { return t == texts.front(); });
    if (alike)
        return tr("Runs: %1").arg(texts.front());
    QStringList parts;
    const qsizetype shown = length == Length::Brief ? std::min<qsizetype>(texts.size(), BriefPresses) : texts.size();
    for (qsizetype i = 0; i < shown; ++i)
        parts.append(tr("%1: %2").arg(ordinal(i), texts.at(i)));
    // The ending tells how the presses go on. For example, presses A, B, A with againFrom 0 give
    // "Runs: 1st press: A; 2nd press: B; 3rd press: A; then again". A negative againFrom gives
    // "and so on".
    if (shown < texts.size())
        parts.append(QString(QChar(0x2026)));
    else if (presses.againFrom == 0)
        parts.append(tr("then again"));
    else if (presses.againFrom > 0)
        parts.append(tr("then again from the %1").arg(ordinal(presses.againFrom)));
    else
        parts.append(tr("and so on"));
    const QString text = tr("Runs: %1").arg(parts.join(QStringLiteral("; ")));
    return length == Length::Brief ? elided(text, BriefText) : text;
}

QString SetupScripts::keyRuns(const QString &key, const QString &binding, Length length) const
{
    // The copy takes the given binding in place of the one held, and m_state stays as it is.
    ScriptState state = m_state;
    state.bind(key, binding);
    return describe(m_follower.presses(key, state), length);
}

QString SetupScripts::keyRuns(const QString &key, Length length) const
{
    return describe(m_follower.presses(key, m_state), length);
}

QString SetupScripts::aliasRuns(const QString &name, const QString &text, Length length) const
{
    // The alias is defined on a copy and run by its name, so the text is described as the game
    // would run it after start-up.
    ScriptState state = m_state;
    state.defineAlias(name, text);
    ScriptRun run = m_follower.run(name, state);
    return tr("Runs: %1").arg(describe(run, length));
}
