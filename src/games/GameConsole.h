#pragma once

#include "games/GameEngine.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A small model of how each game turns the text of a config file into the commands it runs, written from
// the games' behaviour (id's Quake and QuakeWorld, Quake II, Quake III Arena 1.32) and asked of the
// traits of the engine family it is played in (ConsoleTraits); the engines of a family differ from its
// first in what those traits say (DarkPlaces: a "\" inside quotes escapes a quote):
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
// - "exec" puts the text of a file in front of what is still waiting in the game's command buffer (8192
//   bytes in Quake and Quake II, 16384 in Quake III). A file that does not fit is not run at all; in
//   Quake and Quake II a file that fits while the text waiting behind it does not ends the game.
//
// The model stands apart from the writer's own rules: it knows nothing of items, and the tests use it to
// compare what an original file and the file written for it make the game do.
class GameConsole
{
public:
    // The commands the game runs from the text, in order, each as its words. A command that overflows
    // the game's line buffer is the single word "<overflow>".
    static QList<QStringList> commands(const QString &text, GameEngine game);

    // What each command of the text does, in a form two texts can be compared by: a variable set from
    // a bare name or with set is "set", the name, the value the game takes and the flag the command
    // gives it ("archive" for Quake III's seta, "serverinfo" for sets and Quake II's flag s, "userinfo"
    // for setu and the flag u; empty for none); a key binding is "bind", the key in lower case and the bound
    // text (a key the game does not know binds nothing); an alias is "alias", its name and its text; any
    // other command is its name in lower case and its arguments joined by single spaces. Commands that change
    // nothing (a bare variable name, a usage message) are left out.
    static QList<QStringList> effects(const QString &text, GameEngine game);

    // Whether the model takes name for a command of the game. It knows the commands the tests use and
    // every "+name" and "-name"; anything else is taken for a variable.
    static bool knowsCommand(const QString &name, GameEngine game);
    static QStringList knownCommands(GameEngine game);

    // The longest command every game runs whole: their line buffers hold 1024 characters with the NUL.
    static constexpr qsizetype LongestCommand = 1023;

    // The size of the game's command buffer in bytes, as id released the game; 0 for no game.
    static int commandBufferSize(GameEngine game);
    // Whether "exec" runs a file of fileBytes bytes while pendingBytes of text wait in the command buffer
    // behind the exec line, and the waiting text stays whole.
    static bool execFits(qsizetype fileBytes, qsizetype pendingBytes, GameEngine game);

    // Runs the file the way "exec fileName" does, with the text pending waiting behind it, and every
    // file it execs in turn; files gives the text of a file by name, or nothing when there is no such
    // file. The commands run, each as its words, the exec commands included. A file the buffer cannot
    // take is the command "<buffer overflow>" and the file's name; a game that ends on a full buffer
    // ends the list with "<game ended>". Files that exec each other without end stop after 64 execs.
    using FileSource = std::function<std::optional<QString>(const QString &fileName)>;
    static QList<QStringList> execute(const QString &fileName, const FileSource &files, GameEngine game,
                                      const QString &pending = QString());
};
