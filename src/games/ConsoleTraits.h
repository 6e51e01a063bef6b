#pragma once

#include <span>

// A list of names in a profile: console commands, variables, tags.
using NameList = std::span<const char *const>;

// How a game's console reads a config: the questions the writer, the check and the model of the console
// (GameConsole) ask a game, answered from the way its engine behaves.
struct ConsoleTraits
{
    // How "exec" puts a file into the command buffer.
    enum class Exec {
        // The waiting text is set aside, the file added to the empty buffer (it must leave one byte free)
        // and the waiting text written back after it; a file that fits while the waiting text does not
        // ends the game (id's Quake and Quake II).
        SetsWaitingTextAside,
        // The file goes in front of the waiting text with a line feed added; a file that does not fit
        // is not run (Quake III).
        InsertsInFront,
    };

    // Whether a variable is set with "set name value" (id's Quake sets one by its bare name alone), and
    // whether "seta" sets one that the game saves in its own config at quit.
    bool hasSet = false;
    bool hasSeta = false;
    // Whether the game has the alias command (Quake III has not; its players use set and vstr).
    bool hasAlias = false;
    // The size of the command buffer in bytes, as the engine was released.
    int commandBufferSize = 0;
    // Whether a carriage return ends a command as a line feed does.
    bool carriageReturnEndsCommand = false;
    // Whether a "\" inside quotes takes the quote or "\" after it as a character of the word, so that
    // the quote does not close the word (DarkPlaces).
    bool escapesInQuotes = false;
    // Whether a command longer than the line buffer runs as its first 1023 characters and then the rest
    // after the 1024th as a command of its own; otherwise it overflows the buffer and does not run.
    bool runsOverlongCommandInParts = false;
    // Whether a command whose double quotes do not pair up is thrown away ("unmatched quote").
    bool dropsUnpairedQuotes = false;
    // Whether the characters { } ( ) ' : end a plain word and stand as words of their own.
    bool punctuationWords = false;
    // The most characters a word keeps; a plain word this long or longer is emptied. 0: no limit.
    int longestWord = 0;
    // Whether "//" and "/*" start a comment inside a plain word too, a double quote ends one, and
    // "/* */" comments are skipped.
    bool commentsInsideWords = false;
    // Whether variable names are compared without regard to letter case.
    bool foldsVariableCase = false;
    // Whether a "$" outside quotes puts a variable's value in its place.
    bool dollarExpandsVariable = false;
    // Whether a set command takes one value word and an optional flag after it (Quake II); otherwise
    // it joins every word after the name.
    bool setTakesOneValue = false;
    // How exec fills the command buffer, and whether it adds ".cfg" to a name without a dot.
    Exec exec = Exec::SetsWaitingTextAside;
    bool execAddsExtension = false;
    // The commands that set a variable, for the model of the console.
    NameList setCommands;
    // The commands the model of the console knows apart from "+name" and "-name" (the tests' commands;
    // the writer's own table is the profile's commands, so that the model judges it from outside).
    NameList modelCommands;
};
