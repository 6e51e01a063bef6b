/*
 * Plays the user for the program: each question is first appended to m_asked, then answered from
 * the front of m_answers through next. next hands out an answer only when it holds the type the
 * question needs; otherwise each method falls back to a fixed reply. messages and shownFindings
 * filter the record by kind.
 */
#include "support/ScriptedUserInteraction.h"

#include <QByteArray>

template <typename T> bool ScriptedUserInteraction::next(T &out)
{
    // An answer of the wrong type stays queued and is counted unexpected, so a misordered script
    // shows as unexpected questions and answers left pending.
    if (m_answers.isEmpty() || !std::holds_alternative<T>(m_answers.front())) {
        ++m_unexpected;
        return false;
    }
    out = std::get<T>(m_answers.takeFirst());
    return true;
}

QList<ScriptedUserInteraction::Asked> ScriptedUserInteraction::messages() const
{
    QList<Asked> result;
    for (const Asked &a : m_asked) {
        if (a.kind == Kind::Message)
            result.append(a);
    }
    return result;
}

QList<QList<CheckFinding>> ScriptedUserInteraction::shownFindings() const
{
    QList<QList<CheckFinding>> result;
    for (const Asked &a : m_asked) {
        if (a.kind == Kind::Findings)
            result.append(a.findings);
    }
    return result;
}

void ScriptedUserInteraction::reset()
{
    m_answers.clear();
    m_asked.clear();
    m_unexpected = 0;
}

MessageAnswer ScriptedUserInteraction::message(const QString &title, const QString &text, MessageIcon icon,
                                               MessageButtons buttons)
{
    m_asked.append({Kind::Message, title, text, icon, buttons, {}});
    MessageAnswer a = MessageAnswer::Abort;
    // Unscripted, an Ok box is answered Ok, a Save, Discard, Cancel box Cancel, and any other
    // Abort.
    if (!next(a))
        return buttons == MessageButtons::Ok                  ? MessageAnswer::Ok
               : buttons == MessageButtons::SaveDiscardCancel ? MessageAnswer::Cancel
                                                              : MessageAnswer::Abort;
    return a;
}

std::optional<QString> ScriptedUserInteraction::fileDialog(Kind kind, const FileDialogSettings &settings)
{
    // Icon and buttons only fill the record; file dialogs have none.
    m_asked.append({kind, settings.title, {}, MessageIcon::Information, MessageButtons::Ok, settings});
    FileAnswer a;
    if (!next(a))
        return std::nullopt;
    // A scripted empty answer stands for Cancel, just as an unscripted one does.
    return a;
}

std::optional<QString> ScriptedUserInteraction::openFileName(const FileDialogSettings &settings)
{
    return fileDialog(Kind::OpenFile, settings);
}

std::optional<QString> ScriptedUserInteraction::saveFileName(const FileDialogSettings &settings)
{
    return fileDialog(Kind::SaveFile, settings);
}

QString ScriptedUserInteraction::browseForFolder(QWidget *, const QString &title)
{
    m_asked.append({Kind::BrowseFolder, title, {}, MessageIcon::Information, MessageButtons::Ok, {}});
    QString folder;
    next(folder);
    return folder;
}

bool ScriptedUserInteraction::openDocument(const QString &path)
{
    m_asked.append({Kind::OpenDocument, {}, path, MessageIcon::Information, MessageButtons::Ok, {}});
    // Nothing is opened; the path is kept as the record's text.
    return true;
}

int ScriptedUserInteraction::showModal(QDialog *dialog)
{
    m_asked.append({Kind::Modal, {}, {}, MessageIcon::Information, MessageButtons::Ok, {}});
    ModalDriver driver;
    if (!next(driver))
        return 0;
    return driver(dialog);
}

FindingsChoice ScriptedUserInteraction::confirmFindings(const QString &title, const QString &intro,
                                                        const QList<CheckFinding> &findings)
{
    m_asked.append(
        {Kind::Findings, title, intro, MessageIcon::Information, MessageButtons::Ok, {}, findings});
    FindingsAnswer a;
    // Unscripted, the window is cancelled: nothing is written.
    next(a);
    // The defaults mean Cancel: writeAnyway false and rowToShow 0.
    return {a.writeAnyway, a.rowToShow};
}

char *toString(const FileDialogSettings &settings)
{
    // The filter index gets its own arg call, as the several-argument form takes strings only;
    // each later call fills the lowest place marker left.
    const QString text =
        QStringLiteral("{name \"%1\", folder \"%2\", filter \"%3\" (%4), title \"%5\", recent [%6]}")
            .arg(settings.fileName, settings.initialFolder, settings.filter)
            .arg(settings.filterIndex)
            .arg(settings.title, settings.recentFolders.join(QStringLiteral(", ")));
    // QTest frees the copy with delete[], which matches how qstrdup allocates it.
    return qstrdup(text.toUtf8().constData());
}
