#include "games/GameProfileList.h"

#include <QCoreApplication>

// DarkPlaces and the engines that follow it: set and seta; a carriage return ends a command as a line feed
// does; inside quotes a backslash makes the quote or backslash after it a character of the word, so \"
// does not close the quote. Its words do not end at { } ( ) ' :, and its command buffer holds 640 KB,
// into which exec puts a file in front of the waiting text.

namespace {

constexpr const char *SetCommands[] = {"set", "seta"};

// The commands the model of the console knows (GameConsole).
constexpr const char *ModelCommands[] = {
    "bind",          "unbind",      "unbindall",    "alias",      "exec",       "echo",   "wait",
    "say",           "say_team",    "kill",         "connect",    "disconnect", "record", "stop",
    "quit",          "play",        "map",          "give",       "impulse",    "cmd",    "color",
    "toggleconsole", "messagemode", "messagemode2", "centerview", "setinfo",    "skins",
    "set", "seta", "toggle"};

// Its commands beyond those of id's Quake.
constexpr const char *Commands[] = {"set", "seta", "unset", "toggle", "cvarlist", "cmdlist", "apropos", "in_bind", "in_unbind", "defer", "unalias", "saveconfig", "condump", "gamedir", "vid_restart", "snd_restart", "r_restart", "cvar_lockdefaults", "cvar_resettodefaults_all"};

} // namespace

const EngineFamily &EngineFamilies::darkPlaces()
{
    static const EngineFamily family = {
        .key = "darkplaces",
        .name = QT_TRANSLATE_NOOP("EngineFamily", "DarkPlaces"),
        .caption = QT_TRANSLATE_NOOP("EngineFamily", "DarkPlaces and engines like it"),
        .console =
            {
            .hasSet = true,
            .hasSeta = true,
            .hasAlias = true,
            .commandBufferSize = 655360,
            .carriageReturnEndsCommand = true,
            .escapesInQuotes = true,
            .runsOverlongCommandInParts = false,
            .dropsUnpairedQuotes = false,
            .punctuationWords = false,
            .longestWord = 0,
            .commentsInsideWords = false,
            .foldsVariableCase = false,
            .dollarExpandsVariable = false,
            .setTakesOneValue = true,
            .exec = ConsoleTraits::Exec::InsertsInFront,
            .execAddsExtension = false,
            .setCommands = SetCommands,
            .modelCommands = ModelCommands,
            },
        .commands = Commands,
    };
    return family;
}
