#include "ui/DialogCommands.h"

#include "app/ConfigFolders.h"
#include "app/FolderList.h"
#include "app/HelpPage.h"
#include "app/Module.h"
#include "app/NewSetup.h"
#include "app/UserInteraction.h"
#include "ui/AboutDialog.h"
#include "ui/AddFolderDialog.h"
#include "ui/NewSetupDialog.h"
#include "ui/OptionsDialog.h"
#include "ui/PrintDialog.h"
#include "ui/frmMain.h"

#include <QCoreApplication>
#include <QDir>

void DialogCommands::newSetup(Module &module, frmMain &mainWindow)
{
    // The dialog a previous OK left hidden is shown again as it was; otherwise a fresh one.
    auto *dialog = mainWindow.findChild<NewSetupDialog *>(QStringLiteral("frmNew"), Qt::FindDirectChildrenOnly);
    if (!dialog)
        dialog = new NewSetupDialog(module.state, *module.interaction, &mainWindow);
    if (module.interaction->showModal(dialog) != QDialog::Accepted) {
        delete dialog;
        return;
    }
    if (NewSetup::start(module.state, *module.lstConfig, *module.lstSetup, dialog->gameFolders(),
                        dialog->quakeVersion()))
        mainWindow.editSelectedItem();
}

void DialogCommands::addFolder(Module &module, QWidget *owner)
{
    AddFolderDialog dialog(ConfigFolders::offered(module.state), owner);
    if (module.interaction->showModal(&dialog) == QDialog::Accepted)
        module.lstSetup->append(dialog.folder());
}

void DialogCommands::removeFolder(Module &module)
{
    ConfigFolders::removeSelected(*module.lstSetup);
}

void DialogCommands::options(Module &module, QWidget *owner)
{
    OptionsDialog dialog(module.state, *module.interaction, owner);
    module.interaction->showModal(&dialog);
}

void DialogCommands::about(Module &module, QWidget *owner)
{
    AboutDialog dialog(owner);
    module.interaction->showModal(&dialog);
}

void DialogCommands::help(Module &module, QWidget *owner)
{
    HelpPage::open(*module.interaction, QDir::toNativeSeparators(QCoreApplication::applicationDirPath()), owner);
}

void DialogCommands::print(Module &module, QWidget *owner)
{
    PrintDialog dialog(*module.interaction, owner);
    module.interaction->showModal(&dialog);
}
