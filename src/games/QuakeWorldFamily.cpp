#include "games/GameProfileList.h"

#include <QCoreApplication>

// The QuakeWorld engines: id's QuakeWorld and those that follow it. They set a variable with "set name
// value" as well as by its bare name, and the server's commands (floodprot, localinfo, serverinfo, ...)
// are commands, not variables.

namespace {

constexpr const char *SetCommands[] = {"set"};

// The commands the model of the console knows (GameConsole).
constexpr const char *ModelCommands[] = {
    "bind",          "unbind",      "unbindall",    "alias",      "exec",       "echo",   "wait",
    "say",           "say_team",    "kill",         "connect",    "disconnect", "record", "stop",
    "quit",          "play",        "map",          "give",       "impulse",    "cmd",    "color",
    "toggleconsole", "messagemode", "messagemode2", "centerview", "setinfo",    "skins",
    "set", "floodprot", "localinfo", "serverinfo"};

// Its commands beyond those of id's Quake.
constexpr const char *Commands[] = {"set", "floodprot", "floodprotmsg", "localinfo", "serverinfo", "user", "gamedir", "sv_gamedir", "snap", "snapall", "logfile", "fraglogfile", "setmaster", "heartbeat", "addip", "removeip", "listip", "writeip"};

} // namespace

const EngineFamily &EngineFamilies::quakeWorld()
{
    static const EngineFamily family = {
        .key = "quakeworld",
        .name = QT_TRANSLATE_NOOP("EngineFamily", "QuakeWorld"),
        .caption = QT_TRANSLATE_NOOP("EngineFamily", "QuakeWorld engines (ezQuake, MVDSV)"),
        .console =
            {
            .hasSet = true,
            .hasSeta = false,
            .hasAlias = true,
            .commandBufferSize = 8192,
            .carriageReturnEndsCommand = false,
            .escapesInQuotes = false,
            .runsOverlongCommandInParts = false,
            .dropsUnpairedQuotes = false,
            .punctuationWords = true,
            .longestWord = 0,
            .commentsInsideWords = false,
            .foldsVariableCase = false,
            .dollarExpandsVariable = false,
            .setTakesOneValue = true,
            .exec = ConsoleTraits::Exec::SetsWaitingTextAside,
            .execAddsExtension = false,
            .setCommands = SetCommands,
            .modelCommands = ModelCommands,
            },
        .commands = Commands,
    };
    return family;
}
