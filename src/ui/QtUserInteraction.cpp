/*
 * Carries out the program's UserInteraction calls with Qt: message boxes, file and folder
 * choosers, opening a document with the desktop's application, modal dialogs and the findings
 * dialog. Message boxes, the file chooser and the findings dialog open over the active window.
 * nameFilters turns the program's "description|patterns" strings into Qt name filters. The
 * fileDialog helper uses those filters for both opening and saving.
 */
#include "ui/QtUserInteraction.h"

#include "ui/CheckFindingsDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace {

std::optional<QString> fileDialog(const FileDialogSettings &settings, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(QApplication::activeWindow(), settings.title, settings.initialFolder);
    dialog.setAcceptMode(mode);
    // Opening accepts only a file that exists; saving accepts any name, new ones too.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = QtUserInteraction::nameFilters(settings.filter);
    dialog.setNameFilters(filters);
    // filterIndex counts from 1, so 2 selects filters.at(1). A value of 0, or one past the last
    // filter, selects nothing and leaves Qt's first filter.
    if (settings.filterIndex >= 1 && settings.filterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(settings.filterIndex - 1));
    // A wildcard name is a filter, which the name filters already show.
    if (!settings.recentFolders.isEmpty()) {
        // The folders of the setups used last: in the folder history, and in the side bar below the
        // places the dialog shows anyway.
        dialog.setHistory(settings.recentFolders + dialog.history());
        QList<QUrl> places = dialog.sidebarUrls();
        for (const QString &folder : settings.recentFolders) {
            // Separators are turned to "/" so the same folder compares equal as a URL; the
            // contains check adds each place only once.
            const QUrl url = QUrl::fromLocalFile(QDir::fromNativeSeparators(folder));
            if (!places.contains(url))
                places.append(url);
        }
        dialog.setSidebarUrls(places);
    }
    if (!settings.fileName.isEmpty() && !settings.fileName.contains(u'*') &&
        !settings.fileName.contains(u'?'))
        dialog.selectFile(settings.fileName);
    // Cancelling, or accepting with nothing selected, gives no name.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The name comes back with the platform's own separators.
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace

QStringList QtUserInteraction::nameFilters(const QString &filter)
{
    // For example, "Text (*.txt)|*.txt;*.log|All (*.*)|*.*" splits into four parts and yields
    // "Text (*.txt *.log)" and "All (*)".
    const QStringList parts = filter.split(u'|');
    QStringList result;
    // Parts are taken in pairs; an odd last part has no patterns and is dropped, and an empty
    // filter gives an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i).trimmed();
        const qsizetype bracket = description.lastIndexOf(u'(');
        // A bracket at position 0 is kept, so a description that is only a bracket is not emptied.
        if (bracket > 0 && description.endsWith(u')'))
            description = description.left(bracket).trimmed();
        QStringList patterns = parts.at(i + 1).split(u';', Qt::SkipEmptyParts);
        for (QString &p : patterns) {
            p = p.trimmed();
            if (p == QLatin1String("*.*"))
                p = QStringLiteral("*");
        }
        result.append(description + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return result;
}

MessageAnswer QtUserInteraction::message(const QString &title, const QString &text, MessageIcon icon,
                                         MessageButtons buttons)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(text);
    // Any other icon value shows no icon.
    box.setIcon(icon == MessageIcon::Error         ? QMessageBox::Critical
                : icon == MessageIcon::Question    ? QMessageBox::Question
                : icon == MessageIcon::Information ? QMessageBox::Information
                                                   : QMessageBox::NoIcon);
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Escape, or closing the box, answers No here, Abort below, and Cancel for the save
        // choice.
        box.setEscapeButton(QMessageBox::No);
        break;
    case MessageButtons::AbortRetryIgnore:
        box.setStandardButtons(QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore);
        box.setEscapeButton(QMessageBox::Abort);
        break;
    case MessageButtons::SaveDiscardCancel:
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Retry:
        return MessageAnswer::Retry;
    case QMessageBox::Ignore:
        return MessageAnswer::Ignore;
    case QMessageBox::Abort:
        return MessageAnswer::Abort;
    case QMessageBox::Save:
        return MessageAnswer::Save;
    case QMessageBox::Discard:
        return MessageAnswer::Discard;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    // A button not listed above lands here, as the Ok button does: it answers Ok, and for the
    // abort and save choices it falls back to Abort or Cancel.
    default:
        return buttons == MessageButtons::AbortRetryIgnore    ? MessageAnswer::Abort
               : buttons == MessageButtons::SaveDiscardCancel ? MessageAnswer::Cancel
                                                              : MessageAnswer::Ok;
    }
}

std::optional<QString> QtUserInteraction::openFileName(const FileDialogSettings &settings)
{
    return fileDialog(settings, QFileDialog::AcceptOpen);
}

std::optional<QString> QtUserInteraction::saveFileName(const FileDialogSettings &settings)
{
    return fileDialog(settings, QFileDialog::AcceptSave);
}

QString QtUserInteraction::browseForFolder(QWidget *owner, const QString &title)
{
    // The chooser starts from Qt's default folder and returns an empty string when cancelled.
    return QFileDialog::getExistingDirectory(owner, title, QString(), QFileDialog::ShowDirsOnly);
}

bool QtUserInteraction::openDocument(const QString &path)
{
    // The path becomes a local file URL for the desktop's default application; the result is false
    // when it could not be opened.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

int QtUserInteraction::showModal(QDialog *dialog)
{
    return dialog->exec();
}

FindingsChoice QtUserInteraction::confirmFindings(const QString &title, const QString &intro,
                                                  const QList<CheckFinding> &findings)
{
    CheckFindingsDialog dialog(title, intro, findings, QApplication::activeWindow());
    const bool writeAnyway = dialog.exec() == QDialog::Accepted;
    // Writing anyway comes with row 0; otherwise the dialog's chosen row goes back to the caller.
    return {writeAnyway, writeAnyway ? 0 : dialog.rowToShow()};
}
