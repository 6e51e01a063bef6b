#include "commands/StartupRun.h"

#include "commands/UpdateCommand.h"
#include "formats/Cp1252.h"
#include "formats/GameFileSearch.h"
#include "games/GameCommands.h"
#include "games/GameConsole.h"
#include "games/GameKeyNames.h"
#include "games/GameEngine.h"
#include "games/GameProfile.h"
#include "games/GameVariables.h"

#include <QDir>
#include <QHash>

namespace {

// Files that exec each other without end stop here, as the model of the console stops them.
constexpr int MostExecs = 64;

bool isIn(NameList names, QStringView name)
{
    for (const char *entry : names) {
        if (name.compare(QLatin1String(entry), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString joined(const QStringList &words, qsizetype from)
{
    return words.mid(from).join(u' ');
}

// One table of the state (keys, variables or aliases), by the name the game compares.
class Table
{
public:
    void set(const QString &id, const QString &name, const StartupState::Value &value)
    {
        auto it = m_entries.find(id);
        if (it == m_entries.end()) {
            m_order.append(id);
            m_entries.insert(id, {name, value, std::nullopt});
            return;
        }
        it->replaced = it->current;
        it->name = name;
        it->current = value;
    }
    void remove(const QString &id)
    {
        if (m_entries.remove(id))
            m_order.removeOne(id);
    }
    void clear()
    {
        m_entries.clear();
        m_order.clear();
    }
    bool contains(const QString &id) const { return m_entries.contains(id); }
    QList<StartupState::Entry> entries() const
    {
        QList<StartupState::Entry> result;
        result.reserve(m_order.size());
        for (const QString &id : m_order)
            result.append(m_entries.value(id));
        return result;
    }

private:
    QHash<QString, StartupState::Entry> m_entries;
    QStringList m_order;
};

class Runner
{
public:
    Runner(GameEngine game, GameFileSearch &search, const QString &setupFile)
        : m_game(game.game()), m_engine(game), m_traits(game.console()), m_search(search),
          m_setupFile(QDir::cleanPath(setupFile))
    {
    }

    // Runs a file of the start-up as "exec name" would; false when the game finds no such file.
    std::optional<QString> runFile(const QString &name, bool writtenByGame)
    {
        return exec(name, false, writtenByGame);
    }

    StartupState state() const
    {
        StartupState result;
        result.keys = m_keys.entries();
        result.variables = m_variables.entries();
        result.aliases = m_aliases.entries();
        return result;
    }

private:
    std::optional<QString> exec(const QString &name, bool bySetup, bool writtenByGame)
    {
        if (++m_execs > MostExecs)
            return std::nullopt;
        QString fileName = name;
        if (m_traits.execAddsExtension && !fileName.contains(u'.'))
            fileName += QStringLiteral(".cfg");
        const std::optional<GameFileSearch::Found> found = m_search.find(fileName);
        if (!found)
            return std::nullopt;
        const bool setup = bySetup || QDir::cleanPath(found->path) == m_setupFile;
        QString text = Cp1252::decode(found->bytes);
        if (const qsizetype nul = text.indexOf(QChar(0)); nul >= 0)
            text.truncate(nul); // the game's text ends there
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const StartupState::Source source{found->label, int(i + 1), setup, writtenByGame};
            for (const QStringList &words : GameConsole::commands(lines.at(i), m_engine))
                run(words, source);
        }
        return found->label;
    }

    QString variableId(const QString &name) const
    {
        return m_traits.foldsVariableCase ? name.toLower() : name;
    }

    void run(const QStringList &w, const StartupState::Source &source)
    {
        const QString name = w.front().toLower();
        const qsizetype argc = w.size();
        if (name == QLatin1String("<overflow>"))
            return;
        if (name == QLatin1String("bind")) {
            // Two words only show the binding; a key the game does not know binds nothing.
            const QString key = argc >= 3 ? GameKeyNames::spelling(w.at(1), m_game) : QString();
            if (!key.isEmpty())
                m_keys.set(key.toLower(), key, {joined(w, 2), source});
        } else if (name == QLatin1String("unbind")) {
            if (argc >= 2)
                m_keys.remove(GameKeyNames::spelling(w.at(1), m_game).toLower());
        } else if (name == QLatin1String("unbindall")) {
            m_keys.clear();
        } else if (name == QLatin1String("alias") && m_traits.hasAlias) {
            if (argc >= 3)
                m_aliases.set(w.at(1).toLower(), w.at(1), {joined(w, 2), source});
        } else if (name == QLatin1String("exec")) {
            if (argc == 2)
                exec(w.at(1), source.bySetup, false);
        } else if (isIn(m_traits.setCommands, name)) {
            if (m_traits.setTakesOneValue) {
                // set name value, with an optional flag u or s; anything else only shows the usage.
                if (argc == 3 || (argc == 4 && (w.at(3) == QLatin1String("u") || w.at(3) == QLatin1String("s"))))
                    m_variables.set(variableId(w.at(1)), w.at(1), {w.at(2), source});
            } else if (argc >= 3) {
                m_variables.set(variableId(w.at(1)), w.at(1), {joined(w, 2), source});
            }
        } else if (!m_traits.hasSet && (name == QLatin1String("set") || name == QLatin1String("seta"))) {
            // id's Quake has neither set nor seta: it answers "Unknown command" and sets nothing.
        } else if (m_aliases.contains(name) || name.startsWith(u'+') || name.startsWith(u'-') ||
                   GameCommands::isCommand(name, m_engine)) {
            // A command or an alias runs; it sets nothing this view follows.
        } else if (argc >= 2 && (!m_traits.hasSet || m_variables.contains(variableId(w.front())) ||
                                 GameVariables::isVariable(w.front(), m_game))) {
            // A variable by its bare name takes the first word after it. Where the game has set, a name
            // that no set made and the game does not register is an unknown command; id's Quake writes
            // its own variables by their bare names.
            m_variables.set(variableId(w.front()), w.front(), {w.at(1), source});
        }
    }

    Game m_game;
    GameEngine m_engine;
    const ConsoleTraits &m_traits;
    GameFileSearch &m_search;
    QString m_setupFile;
    Table m_keys;
    Table m_variables;
    Table m_aliases;
    int m_execs = 0;
};

bool isBelow(const QString &folder, const QString &path)
{
    if (folder.isEmpty())
        return false;
    const QString relative = QDir(QDir::cleanPath(folder)).relativeFilePath(QDir::cleanPath(path));
    return !relative.startsWith(QStringLiteral("..")) && !QDir::isAbsolutePath(relative) && relative != u".";
}

} // namespace

QStringList StartupRun::searchFolders(Game game, const QString &gameFolder, const QString &configFolder)
{
    const QString base = QLatin1String(GameProfile::of(game).files.baseFolder);
    const QString folder = QDir::cleanPath(configFolder);
    QString modFolder;
    QString topFolder;
    if (isBelow(gameFolder, folder)) {
        // The game takes the mod by its name below the game folder.
        const QString relative = QDir(QDir::cleanPath(gameFolder)).relativeFilePath(folder);
        modFolder = QDir::cleanPath(gameFolder) + u'/' + relative.section(u'/', 0, 0);
        topFolder = QDir::cleanPath(gameFolder);
    } else {
        modFolder = folder;
        topFolder = QFileInfo(folder).path();
    }
    const QString baseFolder = topFolder + u'/' + base;
    if (QFileInfo(modFolder).fileName().compare(base, Qt::CaseInsensitive) == 0)
        return {modFolder};
    return {modFolder, baseFolder};
}

StartupState StartupRun::of(GameEngine game, const QString &gameFolder, const QString &entry)
{
    const GameProfile &profile = game.profile();
    const QString configFolder = UpdateCommand::folderPath(gameFolder, entry);
    const QStringList folders = searchFolders(game.game(), gameFolder, configFolder);
    GameFileSearch search(game.game(), gameFolder, folders);
    Runner runner(game, search, QDir(configFolder).filePath(QStringLiteral("autoexec.cfg")));
    QList<StartupState::FileRun> filesRun;
    for (const QString &name : profile.startupFiles()) {
        if (name == QLatin1String("autoexec.cfg") && profile.files.autoexecOnlyLoose &&
            !GameFileSearch::hasLooseFile(folders.front(), name)) {
            // The game looks for it in the mod folder alone, and runs nothing when it is not there.
            filesRun.append({name, QString()});
            continue;
        }
        const bool writtenByGame = name == QLatin1String(profile.files.quitConfig);
        filesRun.append({name, runner.runFile(name, writtenByGame).value_or(QString())});
    }
    StartupState state = runner.state();
    state.filesRun = filesRun;
    state.problems = search.problems();
    return state;
}
