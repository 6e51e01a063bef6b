#include "games/GameProfileList.h"

#include <QCoreApplication>

// id's Quake (WinQuake, GLQuake) and the engines that read a config as it does: no set and no seta; a
// variable is set by its bare name and value.

namespace {

// The commands the model of the console knows (GameConsole).
constexpr const char *ModelCommands[] = {
    "bind",          "unbind",      "unbindall",    "alias",      "exec",       "echo",   "wait",
    "say",           "say_team",    "kill",         "connect",    "disconnect", "record", "stop",
    "quit",          "play",        "map",          "give",       "impulse",    "cmd",    "color",
    "toggleconsole", "messagemode", "messagemode2", "centerview", "setinfo",    "skins"};

} // namespace

const EngineFamily &EngineFamilies::idQuake()
{
    static const EngineFamily family = {
        .key = "id",
        .name = QT_TRANSLATE_NOOP("EngineFamily", "id's Quake"),
        .caption = QT_TRANSLATE_NOOP("EngineFamily", "id's Quake and engines like it"),
        .console =
            {
            .hasSet = false,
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
            .setTakesOneValue = false,
            .exec = ConsoleTraits::Exec::SetsWaitingTextAside,
            .execAddsExtension = false,
            .setCommands = {},
            .modelCommands = ModelCommands,
            },
        .commands = {},
    };
    return family;
}
