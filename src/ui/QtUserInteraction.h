#pragma once

#include "app/UserInteraction.h"

// The user interaction of the running program, with Qt's message boxes and dialogs.
class QtUserInteraction : public UserInteraction
{
public:
    MessageAnswer message(const QString &title, const QString &text, MessageIcon icon,
                          MessageButtons buttons) override;
    std::optional<QString> openFileName(const FileDialogSettings &settings) override;
    std::optional<QString> saveFileName(const FileDialogSettings &settings) override;
    QString browseForFolder(QWidget *owner, const QString &title) override;
    bool openDocument(const QString &path) override;
    int showModal(QDialog *dialog) override;
    FindingsChoice confirmFindings(const QString &title, const QString &intro,
                         const QList<CheckFinding> &findings) override;

    // The "description|patterns|..." filter as Qt's name filters. "*.*" means every file.
    static QStringList nameFilters(const QString &filter);
};
