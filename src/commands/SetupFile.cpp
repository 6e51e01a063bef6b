#include "commands/SetupFile.h"

#include "app/AppContext.h"
#include "app/BufferLease.h"
#include "app/ConfigItemList.h"
#include "app/FolderList.h"
#include "app/ItemTransfer.h"
#include "app/PathHelpers.h"
#include "app/ProgramInfo.h"
#include "app/RecentSetups.h"
#include "app/SettingsStore.h"
#include "commands/DialogFolder.h"
#include "commands/TypedFileName.h"
#include "commands/WriteReport.h"
#include "formats/ConfigFileReader.h"
#include "formats/ConfigFileWriter.h"
#include "formats/FailureKind.h"
#include "formats/SetupHeader.h"
#include "games/OptionsStore.h"

#include <QFileInfo>

#include <utility>

namespace {

QString folderPart(const QString &path)
{
    return path.left(PathHelpers::findLastSeparator(path));
}

QString namePart(const QString &path)
{
    return path.mid(PathHelpers::findLastSeparator(path));
}

QString saveErrorTitle()
{
    return SetupFile::tr("Error saving file");
}

void reportSaveFailure(AppContext &context, const QString &path, FailureKind kind)
{
    const FailureInfo info = failureInfo(kind);
    // One pass over the text, so a path that holds "%2" stays as it is.
    const QString text =
        SetupFile::tr("The following error occured while saving the file %1:\r\nError %2: %3")
            .arg(path, QString::number(info.number), info.description);
    context.interaction->message(saveErrorTitle(), text, MessageIcon::Error, MessageButtons::Ok);
}

// Writes the list and the header to path; the buffer is the caller's. Returns whether it was written.
bool writeSetup(AppContext &context, const QString &path)
{
    if (!ItemTransfer::toWriteLayout(*context.items, context.buffer)) {
        reportSaveFailure(context, path, FailureKind::TooManyItems);
        return false;
    }
    const QString header = SetupHeader::build(context.state, *context.configFolders);
    const ConfigFileWriter::Result written =
        ConfigFileWriter::write(*context.interaction, context.buffer, path, header, context.state.game);
    // Whatever the player answered to the write's boxes, a write with a failed step is no save: the
    // setup stays unsaved, and the box says what is on the disk.
    if (!written.isWritten()) {
        context.interaction->message(saveErrorTitle(),
                                     SetupFile::tr("An error occured while saving the file!") +
                                         QStringLiteral("\r\n\r\n") + WriteReport::sentence(path, written) +
                                         u' ' + SetupFile::tr("The setup is not saved."),
                                     MessageIcon::Error, MessageButtons::Ok);
        return false;
    }
    RecentSetups::add(path);
    return true;
}

} // namespace

QString SetupFile::dialogFilter()
{
    return tr("Kelvantrix files (*.kx)|*.kx|All files (*.*)|*.*");
}

FileDialogSettings SetupFile::openDialogSettings(const QString &setupPath)
{
    return {QStringLiteral("*.kx"),
            DialogFolder::forSetupFolder(folderPart(setupPath)),
            dialogFilter(),
            1,
            tr("Open Kelvantrix file..."),
            RecentSetups::folders()};
}

FileDialogSettings SetupFile::saveAsDialogSettings(const QString &setupPath)
{
    return {namePart(setupPath), DialogFolder::forSetupFolder(folderPart(setupPath)), dialogFilter(), 1,
            tr("Save Kelvantrix file...")};
}

bool SetupFile::openRecent(AppContext &context, const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        RecentSetups::remove(path);
        context.interaction->message(tr("Open Kelvantrix file..."),
                                     tr("The setup %1 is no longer there. It has been taken off the list of "
                                        "recent setups.")
                                         .arg(path),
                                     MessageIcon::Information, MessageButtons::Ok);
        return false;
    }
    return open(context, path);
}

bool SetupFile::givenFileExists(UserInteraction &interaction, const QString &path)
{
    const QFileInfo info(path);
    if (info.isFile())
        return true;
    const QString text = info.isDir() ? tr("%1 is a folder, not a file: nothing was opened.").arg(path)
                                      : tr("There is no file %1: nothing was opened.").arg(path);
    interaction.message(ProgramInfo::name(), text, MessageIcon::Error, MessageButtons::Ok);
    return false;
}

bool SetupFile::open(AppContext &context, const QString &givenPath)
{
    const std::optional<QString> path =
        givenPath.isEmpty() ? context.interaction->openFileName(openDialogSettings(context.state.setupPath))
                            : std::optional<QString>(givenPath);
    if (!path)
        return false;
    openFile(context, *path);
    return true;
}

void SetupFile::openFile(AppContext &context, const QString &path)
{
    BufferLease lease(context.buffer);
    ConfigFileReader::Result read =
        ConfigFileReader::read(*context.interaction, path, ConfigFileReader::Mode::SetupFile);
    // A setup file replaces the whole setup, even one whose reading was given up half way.
    if (read.header) {
        context.items->removeAll();
        SetupHeader::apply(*read.header, context.state, *context.configFolders);
    }

    if (read.isComplete()) {
        ItemTransfer::toLineLayout(std::move(read.itemsByLine), context.buffer);
        // Position 0 is the header line.
        ItemTransfer::insertSetupItems(context.buffer, *context.items);
        // A setup read without some of its lines counts as never saved: a Save would write it short
        // over the file. The next Save asks where, starting in the file's folder.
        context.state.setupPath = read.cutShort ? folderPart(path) : path;
        RecentSetups::add(path);
        if (context.items->rowCount() > 0)
            context.items->selectRow(1);
        // Kept as it is, so that a save writes the number back; but nothing is written for that game.
        if (!isKnownGame(context.state.game)) {
            context.interaction->message(
                tr("Open Kelvantrix file..."),
                tr("This setup is for game number %1, which this version of Kelvantrix does not know. The setup "
                   "keeps it, but Update and Export write no game files for it.")
                    .arg(storedNumber(context.state.game)),
                MessageIcon::Information, MessageButtons::Ok);
        }
        return;
    }

    // Not a setup, or the read was aborted: back to an empty setup with the stored options. It counts
    // as never saved, so that no Save writes the empty setup over the file that was open before; the
    // next Save asks where, starting in the folder of the file just tried.
    context.items->removeAll();
    context.items->setSortingOff();
    context.configFolders->removeAll();
    OptionsStore::read(context.state);
    context.state.setupPath = folderPart(path);
}

bool SetupFile::saveAs(AppContext &context)
{
    BufferLease lease(context.buffer);
    const FileDialogSettings settings = saveAsDialogSettings(context.state.setupPath);
    const std::optional<QString> chosen = context.interaction->saveFileName(settings);
    if (!chosen)
        return false;
    const std::optional<QString> path =
        TypedFileName::complete(*chosen, QStringLiteral("kx"), *context.interaction, settings.title);
    if (!path)
        return false;
    // The new path stands even when the write fails.
    context.state.setupPath = *path;
    return writeSetup(context, *path);
}

bool SetupFile::save(AppContext &context)
{
    BufferLease lease(context.buffer);
    const QString &path = context.state.setupPath;
    // Never saved, or its file is gone: ask where to save it.
    if (PathHelpers::endsWithSeparator(path) || !PathHelpers::fileExists(path))
        return saveAs(context);
    return writeSetup(context, path);
}
