#pragma once

#include <QString>

class QWidget;
class UserInteraction;

// The platform's path separator: what AddBackslash appends and what splits a path into folder and name.
QChar PathSeparator();

// The text with a path separator at its end (appended unless already there).
QString AddBackslash(const QString &text);

// The position (from 1) of the last occurrence of find in text, 0 when there is none.
// Overlapping hits count: "aaa" / "aa" gives 2.
int FindLast(const QString &text, const QString &find);

// True when the path names an ordinary, non-hidden file. A path that ends in a separator lists
// that folder, and is true when it holds such a file.
bool FileExists(const QString &path);

// Lets the user choose a folder; returns it with a trailing separator, or empty when cancelled.
QString BrowseForFolder(UserInteraction &interaction, QWidget *owner);

// Opens a document with its default program. Surrounding double quotes are taken off; a relative
// document is taken relative to folder. The document is never put into a command line.
bool OpenWithShell(UserInteraction &interaction, const QString &document, QWidget *owner,
                   const QString &folder);
