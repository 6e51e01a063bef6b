/*
 * Checks a setup's items against the console of the game they are written for. check walks the
 * items in list order and writes each one's line with GameLine. It reports faults of the line
 * itself: an unknown key, an alias where the game has none, an overlong line or word, or a line
 * that runs other commands. It also sorts each line into an Effect, and hashes of key and variable
 * names keep the index of the last item that set each one, so a later, different value is
 * reported; the reset commands clear those hashes. The lines that survive, with nothing for those
 * left out, go on to SetupScripts, and every finding is sorted by row. splitFinding and
 * tooLargeFinding build the row-0 findings about the size of the written file.
 */
#include "formats/SetupCheck.h"

#include "app/ItemType.h"
#include "formats/GameLine.h"
#include "formats/SetupScripts.h"
#include "games/GameCommands.h"
#include "games/GameConsole.h"
#include "games/GameKeyNames.h"
#include "games/GameProfile.h"

#include <QHash>
#include <QLocale>
#include <QSet>

namespace {

// The longest command the games take: their line buffer holds 1024 characters with the closing NUL.
constexpr qsizetype LongestCommand = GameConsole::LongestCommand;
// The longest word of a line as a game that keeps at most longestWord characters of a word reads it
// (Quake 2, 128): a quoted string is cut after that many characters, a plain word of that many or more
// is lost. The length of the longest word that the game changes, or 0.
qsizetype wordCut(const QString &line, qsizetype longestWord)
{
    // longest keeps the greatest length of a word that breaks the limit, so 0 means that no word
    // does.
    qsizetype longest = 0;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        // Every character at or below the space, control characters included, separates words.
        while (i < n && line.at(i).unicode() <= u' ')
            ++i;
        if (i >= n)
            break;
        // A "//" at the start of a word ends the scan: nothing after it is counted.
        if (line.at(i) == u'/' && i + 1 < n && line.at(i + 1) == u'/')
            break;
        qsizetype length = 0;
        // For a quoted word the length is the text between the quotes, and an unclosed quote runs
        // to the end of the line. For example, for "abc" at i = 0, close is 4, length is 4 - 0 - 1
        // = 3, and i goes on at 5.
        if (line.at(i) == u'"') {
            const qsizetype close = line.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? n : close;
            length = end - i - 1;
            i = end + 1;
            // Quoted text is reported only when longer than the limit, and a plain word already at
            // the limit. With a limit of 128, quoted text of 128 characters passes and 129 is
            // reported, while a plain word of 128 is reported.
            if (length > longestWord)
                longest = std::max(longest, length);
            continue;
        }
        const qsizetype start = i;
        // A plain word runs to the next separator, so a quote or "//" inside it does not end it.
        while (i < n && line.at(i).unicode() > u' ')
            ++i;
        length = i - start;
        if (length >= longestWord)
            longest = std::max(longest, length);
    }
    return longest;
}

// The first command a line runs, as its words; empty for a line that runs none.
QStringList firstCommand(const QString &line, Game game)
{
    // The line gets a closing newline before GameConsole splits it, and every command after the
    // first is dropped, so the effect is judged only by what the line runs first.
    const QList<QStringList> commands = GameConsole::commands(line + u'\n', game);
    return commands.isEmpty() ? QStringList() : commands.front();
}

// Matches the four fixed set words in any case, whatever the game. The game-specific check in
// SetupScripts reads its words from the console traits instead.
bool isSetCommand(const QString &word)
{
    for (const char *set : {"set", "seta", "sets", "setu"}) {
        if (word.compare(QLatin1String(set), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// What an item's line does to the game's state, for the items the check compares.
struct Effect
{
    // None covers every line the check does not compare. The reset kinds carry no name or value,
    // only the place where they stand in the list.
    enum Kind { None, Binding, Variable, Alias, UnbindAll, UnaliasAll, CvarRestart, ExecDefault } kind = None;
    QString name;  // the key or the variable, as the game compares it
    QString shown; // the name as the list shows it
    // For a binding this is the bound text and for a variable its value. A repeat of a name is
    // reported only when this differs from the earlier value.
    QString value;
};

// Classifies a line by its first command word, lower-cased. Comments, empty lines, bindings
// without text, "alias" and "unaliasall" in a game without aliases, and cvar_restart where the
// game does not know it all give None. For the bare form, "sensitivity 5" gives a Variable named
// sensitivity with value "5", while "+attack x" gives None because of its sign.
Effect effectOf(const ConfigItem &item, const QString &line, Game game, const QSet<QString> &aliases)
{
    const ConsoleTraits &console = GameProfile::of(game).console;
    Effect effect;
    if (item.type == ItemType::Comment)
        return effect;
    const QStringList words = firstCommand(line, game);
    if (words.isEmpty())
        return effect;
    const QString command = words.front().toLower();
    if (command == QLatin1String("bind")) {
        if (words.size() >= 3) {
            effect.kind = Effect::Binding;
            effect.name = words.at(1).toLower();
            effect.shown = words.at(1);
            // The words after the key are joined with single spaces, so the comparison ignores the
            // original spacing between them.
            effect.value = words.mid(2).join(u' ');
        }
    } else if (command == QLatin1String("alias")) {
        effect.kind = console.hasAlias ? Effect::Alias : Effect::None;
    } else if (command == QLatin1String("unbindall")) {
        effect.kind = Effect::UnbindAll;
    } else if (command == QLatin1String("unaliasall")) {
        effect.kind = console.hasAlias ? Effect::UnaliasAll : Effect::None;
    } else if (command == QLatin1String("cvar_restart")) {
        effect.kind = GameCommands::isCommand(command, game) ? Effect::CvarRestart : Effect::None;
    } else if (command == QLatin1String("exec")) {
        const QString file = words.value(1).toLower();
        // Only "exec" with exactly one word after it counts. "default" without the extension
        // counts only in games whose exec adds the extension.
        if (words.size() == 2 && (file == QLatin1String("default.cfg") ||
                                  (console.execAddsExtension && file == QLatin1String("default"))))
            effect.kind = Effect::ExecDefault;
    } else if (console.hasSet && isSetCommand(command) && words.size() >= 3) {
        effect.kind = Effect::Variable;
        effect.shown = words.at(1);
        // Quake 3 joins the words after the name; Quake 2 takes one.
        effect.value = console.setTakesOneValue ? words.at(2) : words.mid(2).join(u' ');
    } else if (!GameCommands::isCommand(command, game) && !aliases.contains(command) &&
               !isSetCommand(command) && !command.startsWith(u'+') && !command.startsWith(u'-') &&
               words.size() >= 2) {
        // A variable by its bare name takes the first word after it.
        effect.kind = Effect::Variable;
        effect.shown = words.front();
        effect.value = words.at(1);
    }
    // Variable names are lower-cased for comparison only where the game folds their case; shown
    // keeps the name as written for the message.
    if (effect.kind == Effect::Variable)
        effect.name = console.foldsVariableCase ? effect.shown.toLower() : effect.shown;
    return effect;
}

QString number(qsizetype n)
{
    // Uses the default locale's digit grouping, so 1024 may appear as "1,024".
    return QLocale().toString(n);
}

} // namespace

QList<CheckFinding> SetupCheck::check(const QList<ConfigItem> &items, Game game, const QList<int> &rows)
{
    QList<CheckFinding> findings;
    const GameProfile &profile = GameProfile::of(game);
    const QString gameName = profile.displayName();
    // Maps item i to its list row. When rows is shorter than the items, the row is i + 1, so with
    // empty rows item 0 is row 1.
    const auto rowOf = [&](qsizetype i) { return i < rows.size() ? rows.at(i) : int(i) + 1; };

    // The aliases of the setup, which a setting of that name calls, in the games that have them.
    QSet<QString> aliases;
    // Aliases are gathered from the whole list before the loop, so a name is taken for an alias
    // even on a line above its definition.
    if (profile.console.hasAlias) {
        for (const ConfigItem &item : items) {
            if (item.type == ItemType::CommandAlias)
                aliases.insert(item.name.toLower());
        }
    }
    // The writer gets the alias names as well, and every line below, with its fault, comes from
    // it.
    const GameLine writer(game, aliases);

    // Both hashes hold indexes into effects, which grows in step with i, so effects.at(*earlier)
    // is that earlier item's effect.
    QHash<QString, qsizetype> boundAt; // key -> index of the item that bound it last
    QHash<QString, qsizetype> setAt;   // variable -> index of the item that set it last
    QList<Effect> effects;
    effects.reserve(items.size());
    QList<std::optional<QString>> lines; // for the scripts: each line, nothing for one left out
    lines.reserve(items.size());
    // Each counter counts the items of its kind since the last reset that undid them; the reset
    // cases report only when theirs is above 0.
    int bindingsAbove = 0;
    int aliasesAbove = 0;
    int variablesAbove = 0;

    for (qsizetype i = 0; i < items.size(); ++i) {
        const ConfigItem &item = items.at(i);
        const int row = rowOf(i);
        const ItemType type = item.type;
        const QString line = writer.line(item);
        // Records a finding at the current item's row. Several findings may share one row, and
        // their order is kept by the stable sort at the end.
        const auto find = [&](const QString &effect, const QString &remedy) {
            findings.append({row, effect, remedy});
        };

        if (type == ItemType::CommandAlias && !profile.console.hasAlias) {
            find(tr("%1 has no alias command: it answers \"Unknown command\", and a binding that calls %2 "
                    "does nothing.")
                     .arg(gameName, item.name),
                 tr("Make it the Quake setting %1 with the same text, and call it with \"vstr %1\".")
                     .arg(item.name));
        }
        if (type == ItemType::KeyBinding) {
            // Surrounding spaces are dropped before the key is looked up. A name of spaces only
            // counts as no key name.
            const QString key = item.name.trimmed();
            if (key.isEmpty()) {
                find(tr("The binding has no key name: %1 ignores it.").arg(gameName),
                     tr("Choose the key with Choose key in the item editor."));
            } else if (!GameKeyNames::knows(key, game)) {
                find(tr("%1 knows no key named \"%2\": it ignores this binding.").arg(gameName, key),
                     tr("Choose the key again with Choose key in the item editor."));
            }
        }
        // A line the game would not run as this item alone is left out of the game file.
        const std::optional<GameLine::Fault> fault = writer.fault(item, line);
        // The entry stays in step with the items: a faulty line is kept as nothing rather than
        // skipped, so SetupScripts can index lines by item.
        lines.append(fault ? std::nullopt : std::optional<QString>(line));
        if (fault == GameLine::Fault::TooLong) {
            // The message depends on how the console treats an overlong command; either way the
            // line is left out.
            if (profile.console.runsOverlongCommandInParts) {
                find(tr("The line is %1 characters long: %2 would run its first %3 characters and then the "
                        "rest as a command of its own, so it is left out of the file.")
                         .arg(number(line.size()), gameName, number(LongestCommand)),
                     tr("Shorten it, or spread it over several settings called with vstr."));
            } else {
                find(tr("The line is %1 characters long, more than the %3 that %2 takes as one command, so "
                        "it is left out of the file.")
                         .arg(number(line.size()), gameName, number(LongestCommand)),
                     tr("Shorten it, or spread it over several aliases."));
            }
        } else if (fault == GameLine::Fault::RunsOtherCommands) {
            find(tr("%1 would run other commands from the line than this item, so it is left out of the file.")
                     .arg(gameName),
                 tr("Change the item so that it holds one command."));
        } else if (type != ItemType::Comment) {
            // The word check runs only on lines with no fault that are not comments, and a
            // longestWord of 0 means the game has no such limit.
            if (profile.console.longestWord > 0) {
                if (const qsizetype word = wordCut(line, profile.console.longestWord); word > 0) {
                    find(tr("A word of the line is %1 characters long: %2 keeps at most %3 characters of a "
                            "word.")
                             .arg(number(word), gameName, number(profile.console.longestWord)),
                         tr("Shorten it, or spread it over several aliases."));
                }
            }
        }

        // The effect is taken from the line even when the line was left out of the file, so such
        // an item still counts for repeats and for the counters.
        const Effect effect = effectOf(item, line, game, aliases);
        switch (effect.kind) {
        case Effect::Binding:
            // A repeat with the same value is not reported. For example, if row 3 binds F to "say
            // hi" and row 9 binds f to "say bye", both fold to "f", and row 9 gets a finding that
            // cites row 3.
            if (const auto earlier = boundAt.constFind(effect.name); earlier != boundAt.cend()) {
                const Effect &before = effects.at(*earlier);
                if (before.value != effect.value) {
                    find(tr("%1 is bound again here; row %2 binds it to \"%3\". The game keeps only this "
                            "binding.")
                             .arg(effect.shown, QString::number(rowOf(*earlier)), before.value),
                         tr("Remove the binding you do not want."));
                }
            }
            // insert overwrites, so the next repeat is compared with this item rather than the
            // first one.
            boundAt.insert(effect.name, i);
            ++bindingsAbove;
            break;
        case Effect::Variable:
            if (const auto earlier = setAt.constFind(effect.name); earlier != setAt.cend()) {
                const Effect &before = effects.at(*earlier);
                if (before.value != effect.value) {
                    find(tr("%1 is set again here; row %2 sets it to \"%3\". The game keeps only this value.")
                             .arg(effect.shown, QString::number(rowOf(*earlier)), before.value),
                         tr("Remove the setting you do not want."));
                }
            }
            setAt.insert(effect.name, i);
            ++variablesAbove;
            break;
        case Effect::Alias:
            ++aliasesAbove;
            break;
        case Effect::UnbindAll:
            // With two bindings above, the finding reads "the 2 above it". Clearing boundAt keeps
            // a binding below unbindall from being compared with the ones it removed.
            if (bindingsAbove > 0)
                find(tr("unbindall removes every key binding, the %n above it too.", nullptr, bindingsAbove),
                     tr("Move it above them, to the top of the list."));
            boundAt.clear();
            bindingsAbove = 0;
            break;
        // unaliasall leaves the binding and variable hashes alone, because it removes only
        // aliases.
        case Effect::UnaliasAll:
            if (aliasesAbove > 0)
                find(tr("unaliasall removes every alias, the %n above it too.", nullptr, aliasesAbove),
                     tr("Move it above them, to the top of the list."));
            aliasesAbove = 0;
            break;
        case Effect::CvarRestart:
            if (variablesAbove > 0)
                find(tr("cvar_restart sets every variable back to its default, the %n set above it too.",
                        nullptr, variablesAbove),
                     tr("Move it above them, to the top of the list."));
            setAt.clear();
            variablesAbove = 0;
            break;
        case Effect::ExecDefault:
            // exec default.cfg counts bindings and variables together and clears both hashes, but
            // leaves the alias count as it is.
            if (bindingsAbove + variablesAbove > 0)
                find(tr("exec default.cfg puts back the game's own keys and settings over the %n items above "
                        "it.",
                        nullptr, bindingsAbove + variablesAbove),
                     tr("Move it above them, to the top of the list."));
            boundAt.clear();
            setAt.clear();
            bindingsAbove = 0;
            variablesAbove = 0;
            break;
        case Effect::None:
            break;
        }
        // Appended for every item, None included, so that the index of an effect always equals the
        // index of its item.
        effects.append(effect);
    }

    // What the scripts do when they run: loops, a "+" alias without its "-", typos, late definitions.
    findings += SetupScripts(items, game, rows, lines).findings();
    // The sort is stable, so within a row this check's findings stay before those of the scripts,
    // in the order they were found.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const CheckFinding &a, const CheckFinding &b) { return a.row < b.row; });
    return findings;
}

// Row 0 puts the finding before every item's row. The %n text takes its plural form from the
// number of further part files.
CheckFinding SetupCheck::splitFinding(qsizetype fileBytes, const QString &fileName,
                                      const QStringList &partNames, Game game)
{
    return {0,
            tr("The lines take %1 bytes, more than %2 runs from one file (%3 bytes).")
                .arg(number(fileBytes), GameProfile::of(game).displayName(),
                     number(GameConsole::commandBufferSize(game))),
            tr("They are written as %1 and %n more file(s) that it runs in turn: %2.", nullptr,
               int(partNames.size()))
                .arg(fileName, partNames.join(QStringLiteral(", "))),
            true};
}

// Same size message as splitFinding, also at row 0, but its last field is left at its default.
CheckFinding SetupCheck::tooLargeFinding(qsizetype fileBytes, const QString &fileName, Game game)
{
    return {
        0,
        tr("The lines take %1 bytes, more than %2 runs from one file (%3 bytes): the game refuses the whole "
           "file.")
            .arg(number(fileBytes), GameProfile::of(game).displayName(),
                 number(GameConsole::commandBufferSize(game))),
        tr("Export fewer items, or choose a file name without quotes or semicolons, so that %1 can be "
           "written in parts that run each other.")
            .arg(fileName)};
}
