#pragma once

#include "app/CheckFinding.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QDialog;
class QWidget;

enum class MessageIcon { None, Error, Question, Information };
enum class MessageButtons { Ok, YesNo, AbortRetryIgnore, SaveDiscardCancel };
enum class MessageAnswer { Ok, Yes, No, Abort, Retry, Ignore, Save, Discard, Cancel };

// What the player chose in the window of the check before a game file is written.
struct FindingsChoice
{
    bool writeAnyway = false;
    // The list row the player asked to see, to put it right there; 0 for none. Nothing is written then.
    int rowToShow = 0;

    friend bool operator==(const FindingsChoice &, const FindingsChoice &) = default;
};

// What a file dialog is set up with before it is shown. The filter uses the pairs
// "description|patterns|description|patterns"; the filter index counts from 1.
struct FileDialogSettings
{
    QString fileName;
    QString initialFolder;
    QString filter;
    int filterIndex = 1;
    QString title;
    // Folders the dialog offers besides the initial one (in its history and side bar), most wanted first.
    QStringList recentFolders = {};

    friend bool operator==(const FileDialogSettings &, const FileDialogSettings &) = default;
};

// The one way the program talks to the user: every message box, file dialog, folder browser,
// shell open and modal show goes through here, so commands can be run with scripted answers.
class UserInteraction
{
public:
    virtual ~UserInteraction() = default;

    virtual MessageAnswer message(const QString &title, const QString &text, MessageIcon icon,
                                  MessageButtons buttons) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> openFileName(const FileDialogSettings &settings) = 0;
    virtual std::optional<QString> saveFileName(const FileDialogSettings &settings) = 0;
    // The chosen folder as the platform gives it, or empty when cancelled or not a file-system folder.
    virtual QString browseForFolder(QWidget *owner, const QString &title) = 0;
    // Opens a local document with its default program; false when that failed.
    virtual bool openDocument(const QString &path) = 0;
    // Shows a dialog modally and returns its result code.
    virtual int showModal(QDialog *dialog) = 0;
    // Shows the findings of the check before a game file is written, in one window under the title and
    // the introducing text, with the buttons "Write anyway", "Show in list" and "Cancel".
    virtual FindingsChoice confirmFindings(const QString &title, const QString &intro,
                                 const QList<CheckFinding> &findings) = 0;
};
