#include "commands/SetupFile.h"

#include "app/AppContext.h"
#include "app/BufferLease.h"
#include "app/ConfigItemList.h"
#include "app/FolderList.h"
#include "app/ItemTransfer.h"
#include "app/PathHelpers.h"
#include "app/RecentSetups.h"
#include "app/SettingsStore.h"
#include "formats/ConfigFileReader.h"
#include "formats/ConfigFileWriter.h"
#include "formats/FailureKind.h"
#include "formats/SetupHeader.h"

#include <QFileInfo>

namespace {

QString folderPart(const QString &path)
{
    return path.left(PathHelpers::findLast(path, QString(PathHelpers::separator())));
}

QString namePart(const QString &path)
{
    return path.mid(PathHelpers::findLast(path, QString(PathHelpers::separator())));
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

// Writes the list and the header to path; the buffer is the caller's.
void writeSetup(AppContext &context, const QString &path)
{
    if (!ItemTransfer::toWriteLayout(*context.items, context.buffer)) {
        reportSaveFailure(context, path, FailureKind::TooManyItems);
        return;
    }
    const QString header = SetupHeader::build(context.state, *context.configFolders);
    if (!ConfigFileWriter::write(*context.interaction, context.buffer, path, header,
                                 context.state.quakeVersion)) {
        context.interaction->message(saveErrorTitle(),
                                     SetupFile::tr("An error occured while saving the file!"),
                                     MessageIcon::Error, MessageButtons::Ok);
        return;
    }
    RecentSetups::add(path);
}

} // namespace

QString SetupFile::dialogFilter()
{
    return tr("Kelvantrix files (*.kx)|*.kx|All files (*.*)|*.*");
}

FileDialogSettings SetupFile::openDialogSettings(const QString &setupPath)
{
    return {QStringLiteral("*.kx"),        folderPart(setupPath),  dialogFilter(), 1,
            tr("Open Kelvantrix file..."), RecentSetups::folders()};
}

FileDialogSettings SetupFile::saveAsDialogSettings(const QString &setupPath)
{
    return {namePart(setupPath), folderPart(setupPath), dialogFilter(), 1, tr("Save Kelvantrix file...")};
}

void SetupFile::openRecent(AppContext &context, const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        RecentSetups::remove(path);
        context.interaction->message(tr("Open Kelvantrix file..."),
                                     tr("The setup %1 is no longer there. It has been taken off the list of "
                                        "recent setups.")
                                         .arg(path),
                                     MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    open(context, path);
}

void SetupFile::open(AppContext &context, const QString &givenPath)
{
    BufferLease lease(context.buffer);
    const std::optional<QString> path =
        givenPath.isEmpty() ? context.interaction->openFileName(openDialogSettings(context.state.setupPath))
                            : std::optional<QString>(givenPath);
    if (!path)
        return;

    const ConfigFileReader::Result read =
        ConfigFileReader::read(*context.interaction, *path, ConfigFileReader::Mode::SetupFile);
    // A setup file replaces the whole setup, even one whose reading was given up half way.
    if (read.header) {
        context.items->removeAll();
        SetupHeader::apply(*read.header, context.state, *context.configFolders);
    }

    if (read.isComplete()) {
        ItemTransfer::toLineLayout(read.itemsByLine, context.buffer);
        // Position 0 is the header line.
        ItemTransfer::insertSetupItems(context.buffer, *context.items);
        // A setup read without some of its lines counts as never saved: a Save would write it short
        // over the file. The next Save asks where, starting in the file's folder.
        context.state.setupPath = read.cutShort ? folderPart(*path) : *path;
        RecentSetups::add(*path);
        if (context.items->rowCount() > 0)
            context.items->selectRow(1);
        return;
    }

    // Not a setup, or the read was aborted: back to an empty setup with the stored options. It counts
    // as never saved, so that no Save writes the empty setup over the file that was open before; the
    // next Save asks where, starting in the folder of the file just tried.
    context.items->removeAll();
    context.items->setSortingOff();
    context.configFolders->removeAll();
    SettingsStore::readOptions(context.state);
    context.state.setupPath = folderPart(*path);
}

void SetupFile::saveAs(AppContext &context)
{
    BufferLease lease(context.buffer);
    const std::optional<QString> path =
        context.interaction->saveFileName(saveAsDialogSettings(context.state.setupPath));
    if (!path)
        return;
    // The new path stands even when the write fails.
    context.state.setupPath = *path;
    writeSetup(context, *path);
}

void SetupFile::save(AppContext &context)
{
    BufferLease lease(context.buffer);
    const QString &path = context.state.setupPath;
    // Never saved, or its file is gone: ask where to save it.
    if (path.endsWith(PathHelpers::separator()) || !PathHelpers::fileExists(path)) {
        saveAs(context);
        return;
    }
    writeSetup(context, path);
}
