#include "games/ScriptFollower.h"

#include "games/GameCommands.h"
#include "games/GameConsole.h"
#include "games/GameProfile.h"
#include "games/GameVariables.h"

namespace {

bool isGap(QChar c)
{
    return c.unicode() <= u' ';
}

// The words as a command the player reads: joined by spaces, a word with a gap or a ";" in it, or an
// empty one, between quotes.
QString shown(const QStringList &words)
{
    QString result;
    for (const QString &word : words) {
        if (!result.isEmpty())
            result += u' ';
        bool quoted = word.isEmpty() || word.contains(u';');
        for (const QChar c : word)
            quoted = quoted || isGap(c);
        result += quoted ? u'"' + word + u'"' : word;
    }
    return result;
}

bool is(const QString &lower, const char *name)
{
    return lower == QLatin1String(name);
}

} // namespace

bool ScriptRun::has(Problem::Kind kind) const
{
    return std::any_of(problems.cbegin(), problems.cend(),
                       [kind](const Problem &problem) { return problem.kind == kind; });
}

struct ScriptFollower::Context
{
    struct Frame
    {
        QString what;
        ScriptState state;
        int waits;
    };

    ScriptState &state;
    ScriptRun &run;
    QList<Frame> stack;
    int commands = 0;
    int waits = 0;
    int aliasesSinceWait = 0;
    bool stopped = false;
};

ScriptFollower::ScriptFollower(Game game)
    : m_game(game), m_hasAlias(GameProfile::of(game).console.hasAlias),
      m_setTakesOneValue(GameProfile::of(game).console.setTakesOneValue),
      m_hasVstr(GameCommands::isCommand(u"vstr", game)),
      // Quake III lets go of each "+" command of a binding; Quake and Quake II of the binding as one.
      m_releasesEachCommand(game == Game::Quake3),
      // Quake II counts the aliases it runs between two waits and drops the 16th.
      m_aliasCount(game == Game::Quake2 ? 16 : 0)
{
}

bool ScriptFollower::isCommand(const QString &name) const
{
    return GameCommands::isCommand(name, m_game);
}

ScriptRun ScriptFollower::run(const QString &text, ScriptState &state) const
{
    ScriptRun result;
    Context context{state, result, {}};
    runText(text, context);
    return result;
}

void ScriptFollower::runText(const QString &text, Context &context) const
{
    for (const QStringList &words : GameConsole::commands(text + u'\n', m_game)) {
        if (context.stopped)
            return;
        if (++context.commands > MostCommands) {
            context.run.cut = true;
            context.stopped = true;
            return;
        }
        runCommand(words, context);
    }
}

void ScriptFollower::runCommand(const QStringList &words, Context &context) const
{
    ScriptState &state = context.state;
    const QString &name = words.front();
    const QString lower = name.toLower();
    const qsizetype count = words.size();
    const auto show = [&] { context.run.commands.append(shown(words)); };
    const auto joinedFrom = [&](qsizetype from) { return words.mid(from).join(u' '); };
    // A variable of the game's own is shown as its setting. The state keeps it only where the setup holds
    // it already, so that a toggle of a setting is seen to start over; a variable of the setup's own is
    // what vstr runs and always kept.
    const auto setVariable = [&](const QString &variable, const QString &value) {
        const bool ofGame = GameVariables::isVariable(variable, m_game);
        if (!ofGame || state.variable(variable))
            state.setVariable(variable, value);
        if (ofGame)
            show();
    };

    // id's Quake has no set; the QuakeWorld engines and DarkPlaces have, and scripts for them use it.
    const bool isSet = [&] {
        for (const char *set : GameProfile::of(m_game).console.setCommands) {
            if (is(lower, set))
                return true;
        }
        return !GameProfile::of(m_game).console.hasSet && is(lower, "set");
    }();
    if (isSet) {
        if (count >= 3)
            setVariable(words.at(1), m_setTakesOneValue ? words.at(2) : joinedFrom(2));
        return;
    }

    if (isCommand(lower)) {
        if (is(lower, "alias") && m_hasAlias) {
            if (count >= 3)
                state.defineAlias(words.at(1), joinedFrom(2));
        } else if (is(lower, "unalias") && m_hasAlias) {
            if (count >= 2)
                state.removeAlias(words.at(1));
        } else if (is(lower, "unaliasall") && m_hasAlias) {
            state.removeAllAliases();
        } else if (is(lower, "bind")) {
            if (count >= 3)
                state.bind(words.at(1), joinedFrom(2));
        } else if (is(lower, "unbind")) {
            if (count >= 2)
                state.unbind(words.at(1));
        } else if (is(lower, "unbindall")) {
            state.unbindAll();
        } else if (is(lower, "vstr") && m_hasVstr) {
            if (count < 2)
                return;
            const QString &variable = words.at(1);
            if (const std::optional<QString> value = state.variable(variable))
                enter(QStringLiteral("vstr ") + variable, *value, context);
            else if (!GameVariables::isVariable(variable, m_game))
                context.run.problems.append({ScriptRun::Problem::UnsetVariable, variable, {}});
        } else {
            if (is(lower, "wait")) {
                ++context.waits;
                context.aliasesSinceWait = 0;
            } else if (is(lower, "toggle") && count >= 2) {
                // Quake III's toggle turns a variable between 0 and 1.
                if (const std::optional<QString> value = state.variable(words.at(1)))
                    state.setVariable(words.at(1), value->toDouble() == 0 ? QStringLiteral("1") : QStringLiteral("0"));
            }
            show();
        }
        return;
    }

    if (m_hasAlias) {
        if (const std::optional<QString> text = state.alias(lower)) {
            if (m_aliasCount > 0 && ++context.aliasesSinceWait == m_aliasCount) {
                context.run.problems.append({ScriptRun::Problem::AliasCount, name, {}});
                return;
            }
            enter(name, *text, context);
            return;
        }
    }

    if (state.variable(name) || GameVariables::isVariable(name, m_game)) {
        // A variable by its name takes the first word after it; the name alone shows its value.
        if (count >= 2)
            setVariable(name, words.at(1));
        else
            show();
        return;
    }

    context.run.problems.append({ScriptRun::Problem::UnknownName, name, {}});
    show();
}

void ScriptFollower::enter(const QString &what, const QString &text, Context &context) const
{
    for (qsizetype i = 0; i < context.stack.size(); ++i) {
        const Context::Frame &frame = context.stack.at(i);
        if (frame.what.compare(what, Qt::CaseInsensitive) != 0 || !frame.state.holdsSameAs(context.state))
            continue;
        // It comes back to itself with the game holding what it held: it would do so again and again.
        context.stopped = true;
        if (context.waits > frame.waits) {
            context.run.repeatsEachFrame = true;
            return;
        }
        QStringList chain;
        for (qsizetype j = i; j < context.stack.size(); ++j)
            chain.append(context.stack.at(j).what);
        chain.append(what);
        context.run.cut = true;
        context.run.problems.append({ScriptRun::Problem::Loop, frame.what, chain});
        return;
    }
    if (context.stack.size() >= MostNesting) {
        context.run.cut = true;
        context.stopped = true;
        return;
    }
    context.stack.append({what, context.state, context.waits});
    runText(text, context);
    context.stack.removeLast();
}

std::optional<QString> ScriptFollower::releaseText(const QString &binding) const
{
    if (!m_releasesEachCommand) {
        if (!binding.startsWith(u'+'))
            return std::nullopt;
        return u'-' + binding.mid(1);
    }
    // Quake III cuts the binding at every ";", quotes or not, and skips gaps and ";" after each cut.
    QStringList released;
    bool held = false;
    qsizetype i = 0;
    const qsizetype n = binding.size();
    while (i <= n) {
        const qsizetype end = [&] {
            const qsizetype semicolon = binding.indexOf(u';', i);
            return semicolon < 0 ? n : semicolon;
        }();
        const QString command = binding.mid(i, end - i);
        if (command.startsWith(u'+')) {
            released.append(u'-' + command.mid(1));
            held = true;
        } else if (held) {
            released.append(command);
        }
        i = end;
        if (i >= n)
            break;
        while (i < n && (isGap(binding.at(i)) || binding.at(i) == u';'))
            ++i;
    }
    if (released.isEmpty())
        return std::nullopt;
    return released.join(u'\n');
}

ScriptFollower::KeyPresses ScriptFollower::presses(const QString &key, const ScriptState &start) const
{
    KeyPresses result;
    ScriptState state = start;
    QList<ScriptState> before{state};
    for (int press = 0; press < MostPresses; ++press) {
        const std::optional<QString> binding = state.binding(key);
        if (!binding)
            break;
        KeyPress keyPress;
        keyPress.press = run(*binding, state);
        if (const std::optional<QString> release = releaseText(*binding))
            keyPress.release = run(*release, state);
        const bool cut = keyPress.press.cut || (keyPress.release && keyPress.release->cut);
        result.presses.append(keyPress);
        if (cut)
            break;
        for (qsizetype i = 0; i < before.size(); ++i) {
            if (before.at(i).holdsSameAs(state)) {
                result.againFrom = int(i);
                return result;
            }
        }
        before.append(state);
    }
    return result;
}
