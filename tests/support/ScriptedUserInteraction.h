#pragma once

#include "app/UserInteraction.h"

#include <QList>
#include <QString>

#include <functional>
#include <variant>

// Answers the program's questions from a script and records what was asked. A question without a
// scripted answer is recorded as unexpected and answered with Abort, Cancel or nothing.
class ScriptedUserInteraction : public UserInteraction
{
public:
    enum class Kind { Message, OpenFile, SaveFile, BrowseFolder, OpenDocument, Modal, Findings };

    struct Asked
    {
        Kind kind;
        QString title;
        QString text;
        MessageIcon icon = MessageIcon::Information;
        MessageButtons buttons = MessageButtons::Ok;
        FileDialogSettings dialog;
        QList<CheckFinding> findings = {};
    };

    // A file dialog's answer: a path, or nothing for Cancel.
    using FileAnswer = std::optional<QString>;
    // Runs against a modal dialog instead of the user, then its result is returned.
    using ModalDriver = std::function<int(QDialog *)>;
    // The answer to the check's window: Write anyway, Cancel, or Show in list for a row.
    struct FindingsAnswer
    {
        bool writeAnyway = false;
        int rowToShow = 0;
    };
    using Answer = std::variant<MessageAnswer, FileAnswer, QString, ModalDriver, FindingsAnswer>;

    void answer(MessageAnswer a) { m_answers.append(a); }
    void answerFile(const FileAnswer &path) { m_answers.append(path); }
    void answerFolder(const QString &folder) { m_answers.append(folder); }
    void answerModal(ModalDriver driver) { m_answers.append(std::move(driver)); }
    void answerFindings(bool writeAnyway) { m_answers.append(FindingsAnswer{writeAnyway}); }
    void answerFindingsShowRow(int row) { m_answers.append(FindingsAnswer{false, row}); }

    const QList<Asked> &asked() const { return m_asked; }
    QList<Asked> messages() const;
    // What the check's windows listed, one list per window shown.
    QList<QList<CheckFinding>> shownFindings() const;
    int unexpected() const { return m_unexpected; }
    int pendingAnswers() const { return int(m_answers.size()); }
    void reset();

    MessageAnswer message(const QString &title, const QString &text, MessageIcon icon,
                          MessageButtons buttons) override;
    std::optional<QString> openFileName(const FileDialogSettings &settings) override;
    std::optional<QString> saveFileName(const FileDialogSettings &settings) override;
    QString browseForFolder(QWidget *owner, const QString &title) override;
    bool openDocument(const QString &path) override;
    int showModal(QDialog *dialog) override;
    FindingsChoice confirmFindings(const QString &title, const QString &intro,
                         const QList<CheckFinding> &findings) override;

private:
    template <typename T> bool next(T &out);
    std::optional<QString> fileDialog(Kind kind, const FileDialogSettings &settings);

    QList<Answer> m_answers;
    QList<Asked> m_asked;
    int m_unexpected = 0;
};

// How QCOMPARE prints a file dialog's settings when they differ.
char *toString(const FileDialogSettings &settings);
