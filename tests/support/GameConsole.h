#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A small model of how each game turns the text of a config file into the commands it runs, written from
// the games' behaviour (id's Quake and QuakeWorld, Quake II, Quake III Arena 1.32):
//
// - The command buffer ends a command at a line feed, and at a ";" that stands after an even number of
//   double quotes since the command began; Quake III also ends one at a carriage return. None of them
//   knows about comments here, so a ";" inside a "//" comment still ends the command. The text ends at
//   the first NUL byte.
// - A command longer than 1023 characters overflows Quake's and Quake II's line buffer; Quake III keeps
//   the first 1023 characters and runs what follows the 1024th as a command of its own.
// - Quake II throws away a command whose double quotes do not pair up.
// - The words: any character up to the space is a gap; a double quote opens a quoted word that ends at
//   the next double quote or the end of the command. "//" starts a comment that runs to the end of the
//   command, in Quake and Quake II only where a word would start, in Quake III also inside a plain word,
//   which a double quote and "/*" end too (Quake III skips "/* */" comments). Quake's plain words end at
//   the characters { } ( ) ' : too, which stand as words of their own. Quake II keeps at most 128
//   characters of a word and empties a plain word of 128 characters or more.
//
// The tests compare what an original file and the file written for it make the game do.
class GameConsole
{
public:
    static constexpr int Quake1 = 0;
    static constexpr int Quake2 = 1;
    static constexpr int Quake3 = 2;

    // The commands the game runs from the text, in order, each as its words. A command that overflows
    // the game's line buffer is the single word "<overflow>".
    static QList<QStringList> commands(const QString &text, int game);

    // What each command of the text does, in a form two texts can be compared by: a variable set from
    // a bare name or with set (Quake III's seta, sets and setu count as set) is "set", the name and the
    // value the game takes; a key binding is "bind", the key in lower case and the bound text; an alias
    // is "alias", its name and its text; any other command is its name in lower case and its arguments
    // joined by single spaces. Commands that change nothing (a bare variable name, a usage message) are
    // left out.
    static QList<QStringList> effects(const QString &text, int game);

    // Whether the model takes name for a command of the game. It knows the commands the tests use and
    // every "+name" and "-name"; anything else is taken for a variable.
    static bool knowsCommand(const QString &name, int game);
    static QStringList knownCommands(int game);
};
