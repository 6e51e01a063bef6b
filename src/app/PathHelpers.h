#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;
class UserInteraction;

// Small helpers for paths and for handing documents to the desktop.
class PathHelpers
{
    Q_DECLARE_TR_FUNCTIONS(PathHelpers)

public:
    // The platform's path separator: what withTrailingSeparator() appends and what splits a path
    // into folder and name.
    static QChar separator();

    // True for a character that separates a path's folders: "/", and on Windows the backslash too, since
    // players type paths there with either.
    static bool isSeparator(QChar c);

    // True when the text ends in a path separator.
    static bool endsWithSeparator(const QString &text);

    // The text with a path separator at its end (the platform's, appended unless one is there).
    static QString withTrailingSeparator(const QString &text);

    // The position (from 1) of the last path separator in text, 0 when there is none: the folder part
    // of a path is text.left() of it, the name text.mid() of it.
    static int findLastSeparator(const QString &text);

    // The position (from 1) of the last occurrence of find in text, 0 when there is none.
    // Overlapping hits count: "aaa" / "aa" gives 2.
    static int findLast(const QString &text, const QString &find);

    // True when the path names an ordinary, non-hidden file. A path that ends in a separator lists
    // that folder, and is true when it holds such a file.
    static bool fileExists(const QString &path);

    // Lets the user choose a folder; returns it with a trailing separator, or empty when cancelled.
    static QString browseForFolder(UserInteraction &interaction, QWidget *owner);

    // Opens a document with its default program. Surrounding double quotes are taken off; a relative
    // document is taken relative to folder. The document is never put into a command line.
    static bool openDocument(UserInteraction &interaction, const QString &document, QWidget *owner,
                             const QString &folder);
};
