/*
 * Carries out the Open, Save and Save As commands for setup files. Each one holds a BufferLease on
 * the module's item buffer for its whole run and asks for a path through module.interaction.
 * Saving converts lstConfig into the buffer with ItemTransfer, builds the header line from the
 * program state and lstSetup, and hands both to WriteConfigFile, showing an error message when
 * either step fails. Opening reads the file into the buffer and inserts its items into the list.
 * When the read fails, it resets the lists and reloads the stored options.
 */
#include "formats/SetupFile.h"

#include "app/BufferLease.h"
#include "app/ConfigItemList.h"
#include "app/FolderList.h"
#include "app/ItemTransfer.h"
#include "app/Module.h"
#include "app/PathHelpers.h"
#include "app/SettingsStore.h"
#include "formats/ConfigFileReader.h"
#include "formats/ConfigFileWriter.h"
#include "formats/FailureKind.h"
#include "formats/SetupHeader.h"

namespace {

// The filter alternates a label and its pattern, separated by "|".
const QString Filter = QStringLiteral("Kelvantrix files (*.kx)|*.kx|All files (*.*)|*.*");
const QString SaveErrorTitle = QStringLiteral("Error saving file");

QString folderPart(const QString &path)
{
    // folderPart and namePart split the path at the same index that FindLast returns for the
    // separator.
    return path.left(FindLast(path, QString(PathSeparator())));
}

QString namePart(const QString &path)
{
    return path.mid(FindLast(path, QString(PathSeparator())));
}

void reportSaveFailure(Module &module, const QString &path, FailureKind kind)
{
    // The message carries the number and description that failureInfo gives for the kind, after
    // the path.
    const FailureInfo info = failureInfo(kind);
    module.interaction->message(SaveErrorTitle,
                                QStringLiteral("The following error occured while saving the file ") + path +
                                    QStringLiteral(":\r\nError ") + QString::number(info.number) +
                                    QStringLiteral(": ") + info.description,
                                MessageIcon::Error, MessageButtons::Ok);
}

// Writes the list and the header to path; the buffer is the caller's.
void writeSetup(Module &module, const QString &path)
{
    // When the list cannot be laid out in the buffer, TooManyItems is reported and neither a
    // header nor a file is written.
    if (!ItemTransfer::toWriteLayout(*module.lstConfig, module.buffer)) {
        reportSaveFailure(module, path, FailureKind::TooManyItems);
        return;
    }
    const QString header = SetupHeader(module.state, *module.lstSetup);
    // A failed write gets a general message without the path.
    if (!WriteConfigFile(module, path, header)) {
        module.interaction->message(SaveErrorTitle, QStringLiteral("An error occured while saving the file!"),
                                    MessageIcon::Error, MessageButtons::Ok);
    }
}

} // namespace

FileDialogSettings SetupFile::openDialogSettings(const QString &currentSetupPath)
{
    // Open starts in the folder of the current setup with "*.kx" as its file name; Save As below
    // offers the current name instead.
    return {QStringLiteral("*.kx"), folderPart(currentSetupPath), Filter, 1,
            QStringLiteral("Open Kelvantrix file...")};
}

FileDialogSettings SetupFile::saveAsDialogSettings(const QString &currentSetupPath)
{
    return {namePart(currentSetupPath), folderPart(currentSetupPath), Filter, 1,
            QStringLiteral("Save Kelvantrix file...")};
}

void SetupFile::Open(Module &module)
{
    // The lease is held until the function returns, on every path out of it.
    BufferLease lease(module.buffer);
    const std::optional<QString> path =
        module.interaction->openFileName(openDialogSettings(module.state.CurrentSetupPath));
    if (!path)
        return;

    // The items are taken from buffer index 1 up to ItemCount into the list.
    if (ReadConfigFile(module, *path, true)) {
        // Position 0 is the header line.
        ItemTransfer::insertIntoList(module.buffer, module.buffer.ItemCount, 1, *module.lstConfig);
        module.state.CurrentSetupPath = *path;
        // Row 1 is selected only when the list has rows.
        if (module.lstConfig->rowCount() > 0)
            module.lstConfig->selectRow(1);
        return;
    }

    // Not a setup, or the read was aborted: back to an empty setup with the stored options.
    module.lstConfig->removeAll();
    module.lstConfig->setSortingOff();
    module.lstSetup->removeAll();
    SettingsStore::readOptions(module.state);
}

void SetupFile::SaveAs(Module &module)
{
    BufferLease lease(module.buffer);
    const std::optional<QString> path =
        module.interaction->saveFileName(saveAsDialogSettings(module.state.CurrentSetupPath));
    if (!path)
        return;
    // The new path stands even when the write fails.
    module.state.CurrentSetupPath = *path;
    writeSetup(module, *path);
}

void SetupFile::Save(Module &module)
{
    BufferLease lease(module.buffer);
    const QString &path = module.state.CurrentSetupPath;
    // Never saved, or its file is gone: ask where to save it.
    if (path.endsWith(PathSeparator()) || !FileExists(path)) {
        SaveAs(module);
        return;
    }
    writeSetup(module, path);
}
