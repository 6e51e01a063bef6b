/*
 * Carries out the main window's dialog commands as static functions over an AppContext. Most build
 * a dialog on the stack, show it modally through context.interaction, and then act on its result
 * through the context's items, configuration folders or state. Nothing is kept between calls
 * except the new-setup dialog. After OK it stays a hidden child of the main window, and the next
 * call finds it again by its object name.
 */
#include "ui/DialogCommands.h"

#include "app/AppContext.h"
#include "app/ConfigItemList.h"
#include "app/FolderList.h"
#include "app/UserInteraction.h"
#include "commands/ConfigFolders.h"
#include "commands/HelpPage.h"
#include "commands/NewSetup.h"
#include "commands/StartupRun.h"
#include "commands/UpdateCommand.h"
#include "games/GameProfile.h"
#include "ui/AboutDialog.h"
#include "ui/AddFolderDialog.h"
#include "ui/MainWindow.h"
#include "ui/NewSetupDialog.h"
#include "ui/OptionsDialog.h"
#include "ui/PrintDialog.h"
#include "ui/ScriptsDialog.h"
#include "ui/StartupStateDialog.h"

#include <QCoreApplication>
#include <QDir>

bool DialogCommands::newSetup(AppContext &context, MainWindow &mainWindow)
{
    // The dialog a previous OK left hidden is shown again as it was; otherwise a fresh one.
    auto *dialog =
        mainWindow.findChild<NewSetupDialog *>(QStringLiteral("frmNew"), Qt::FindDirectChildrenOnly);
    // Either this is the first call or the last dialog was cancelled and deleted, so a new one is
    // made with the main window as its parent.
    if (!dialog)
        dialog = new NewSetupDialog(context.state, *context.interaction, &mainWindow);
    if (context.interaction->showModal(dialog) != QDialog::Accepted) {
        delete dialog;
        return false;
    }
    // This runs only after OK and reads the game folders and game the dialog now holds. The dialog
    // is not deleted here, which is what lets the findChild above reuse it.
    NewSetup::start(context.state, *context.items, *context.configFolders, dialog->gameFolders(),
                    dialog->game());
    // The first item, selected and open in the item editor: what Add item does on an empty list.
    mainWindow.addItem();
    return true;
}

void DialogCommands::addFolder(AppContext &context, QWidget *owner)
{
    AddFolderDialog dialog(ConfigFolders::offered(context.state), owner);
    if (context.interaction->showModal(&dialog) == QDialog::Accepted)
        context.configFolders->append(dialog.folder());
}

void DialogCommands::removeFolder(AppContext &context)
{
    ConfigFolders::removeSelected(*context.configFolders);
}

void DialogCommands::options(AppContext &context, QWidget *owner)
{
    OptionsDialog dialog(context.state, *context.interaction, owner);
    context.interaction->showModal(&dialog);
}

void DialogCommands::about(AppContext &context, QWidget *owner)
{
    AboutDialog dialog(owner);
    context.interaction->showModal(&dialog);
}

void DialogCommands::help(AppContext &context, QWidget *owner)
{
    HelpPage::open(*context.interaction, QDir::toNativeSeparators(QCoreApplication::applicationDirPath()),
                   owner);
}

void DialogCommands::print(AppContext &context, QWidget *owner)
{
    PrintDialog dialog(*context.interaction, owner);
    context.interaction->showModal(&dialog);
}

void DialogCommands::startupState(AppContext &context, QWidget *owner)
{
    const FolderList &folders = *context.configFolders;
    // With no configuration folders there is no entry to look at, so the command does nothing.
    if (folders.count() == 0)
        return;
    const Game game = context.state.game;
    if (!isKnownGame(game)) {
        UpdateCommand::refuseUnknownGame(*context.interaction, game, StartupStateDialog::tr("At start-up"));
        return;
    }
    // A negative selectedIndex, meaning nothing is selected, falls back to entry 0, the first
    // folder.
    const QString entry = folders.entry(folders.selectedIndex() >= 0 ? folders.selectedIndex() : 0);
    const StartupState state = StartupRun::of(game, context.state.gameFolder(game), entry);
    StartupStateDialog dialog(state, GameProfile::of(game).displayName(), entry, owner);
    if (context.interaction->showModal(&dialog) != QDialog::Accepted)
        return;
    const QList<ConfigItem> items = dialog.chosenItems();
    // An empty choice inserts nothing, so the item list is left untouched.
    if (!items.isEmpty())
        context.items->insertAtTop(items);
}

void DialogCommands::scripts(AppContext &context, QWidget *owner)
{
    ConfigItemList &list = *context.items;
    QList<ConfigItem> items;
    items.reserve(list.rowCount());
    // Rows are numbered from 1 to rowCount, so the loop includes the last row.
    for (int r = 1; r <= list.rowCount(); ++r)
        items.append(list.row(r));
    const Game game = context.state.game;
    ScriptsDialog dialog(SetupScripts(items, game).overview(), GameProfile::of(game).displayName(), owner);
    // A chosen row of 0 or less means no entry was picked, so the selection stays as it was.
    if (context.interaction->showModal(&dialog) == QDialog::Accepted && dialog.chosenRow() > 0)
        list.selectRow(dialog.chosenRow());
}
