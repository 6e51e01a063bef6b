/*
 * Builds the "Options" dialog on a grid: the version list in row 0, one folder row per game
 * profile under it with its own browse button, and the radio buttons for the default item type in
 * row 4. Every control starts from the program state it is given. Nothing in that state changes
 * until accept(), which copies the controls back, writes the state through OptionsStore and closes
 * with Accepted. browse() only fills one game's field, and Cancel goes straight to QDialog's
 * reject.
 */
#include "ui/OptionsDialog.h"

#include "ui/DialogButtons.h"

#include "app/ItemType.h"
#include "app/PathHelpers.h"
#include "app/ProgramState.h"
#include "app/SettingsStore.h"
#include "games/GameProfile.h"
#include "games/OptionsStore.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

OptionsDialog::OptionsDialog(ProgramState &state, UserInteraction &interaction, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_state(state), m_interaction(interaction), m_version(new QComboBox(this)),
      m_type(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Options"));

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(5);
    // Column 1 holds the version list and the folder fields, and it is never narrower than 280 px,
    // however short their texts are.
    grid->setColumnMinimumWidth(1, 280);

    auto *versionLabel = new QLabel(tr("Quake &version:"), this);
    versionLabel->setObjectName(QStringLiteral("lblCap4"));
    versionLabel->setBuddy(m_version);
    m_version->setObjectName(QStringLiteral("cmbVersion"));
    for (const GameProfile *profile : GameProfile::all())
        m_version->addItem(tr(profile->optionsCaption));
    // A version the list does not know (from a setup file's header) shows no entry; OK keeps it then.
    m_version->setCurrentIndex(isKnownGame(state.game) ? storedNumber(state.game) : -1);
    grid->addWidget(versionLabel, 0, 0);
    grid->addWidget(m_version, 0, 1, 1, 2);

    for (const GameProfile *profile : GameProfile::all()) {
        const Game game = profile->game;
        const int i = storedNumber(game);
        auto *label = new QLabel(tr(profile->folderCaption), this);
        label->setObjectName(QStringLiteral("lblCap") + QString::number(i));
        // Each field starts with the state's folder for its game. The lambda below captures the
        // game by value, so each browse button fills only its own row.
        auto *text = new QLineEdit(state.gameFolder(game), this);
        text->setObjectName(QStringLiteral("Text1") + QString::number(i));
        label->setBuddy(text);
        auto *browseButton = new QPushButton(QStringLiteral("..."), this);
        browseButton->setObjectName(QStringLiteral("cmdBrowse1") + QString::number(i));
        // Not auto-default, so Enter in a folder field reaches OK, the default button, and not the
        // browse button beside it.
        browseButton->setAutoDefault(false);
        browseButton->setFixedWidth(28);
        browseButton->setToolTip(tr("Choose a folder"));
        connect(browseButton, &QPushButton::clicked, this, [this, game] { browse(game); });
        m_folders[game] = text;
        // Row i + 1 puts the folder rows under the version list in row 0.
        grid->addWidget(label, i + 1, 0);
        grid->addWidget(text, i + 1, 1);
        grid->addWidget(browseButton, i + 1, 2);
    }

    auto *typeLabel = new QLabel(tr("Default type:"), this);
    typeLabel->setObjectName(QStringLiteral("lblCap3"));
    // The captions are only marked for translation here and are translated by tr when the buttons
    // are made. Index i is both the type's stored number and the button's id in the exclusive
    // group.
    const std::array<const char *, ItemTypeCount> typeCaptions = {
        QT_TR_NOOP("Key &binding"), QT_TR_NOOP("Quake &setting"), QT_TR_NOOP("Command &alias"),
        QT_TR_NOOP("Commen&t")};
    auto *types = new QHBoxLayout;
    for (int i = 0; i < int(ItemTypeCount); ++i) {
        auto *option = new QRadioButton(tr(typeCaptions[size_t(i)]), this);
        option->setObjectName(QStringLiteral("optType") + QString::number(i));
        m_type->addButton(option, i);
        types->addWidget(option);
    }
    types->addStretch();
    // A type out of range (only from a store changed by hand) leaves every button clear; OK keeps it.
    if (QAbstractButton *chosen = m_type->button(storedNumber(state.defaultItemType)))
        chosen->setChecked(true);
    // Row 4 puts the type choice below the folder rows.
    grid->addWidget(typeLabel, 4, 0);
    grid->addLayout(types, 4, 1, 1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    // Cancel, and Escape through QDialog, close the dialog without a change.
    layout->addWidget(DialogButtons::okCancel(this, tr("&OK"), tr("&Cancel"), DialogButtons::Default::Ok,
                                              DialogButtons::Placement::Right));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The dialog opens with the keyboard on the version list.
    m_version->setFocus();
}

void OptionsDialog::browse(Game game)
{
    const QString folder = PathHelpers::browseForFolder(m_interaction, this);
    if (!folder.isEmpty())
        m_folders[game]->setText(folder);
}

void OptionsDialog::accept()
{
    // An index of -1 is the unknown version shown as no entry, so state.game keeps it.
    if (m_version->currentIndex() >= 0)
        m_state.game = gameFromStoredNumber(m_version->currentIndex());
    // The folders as typed: not trimmed, not checked, a trailing separator neither added nor taken off.
    for (const Game game : Games)
        m_state.gameFolders[game] = m_folders[game]->text();
    // checkedId is -1 while no button is checked. A number that names no type leaves the default
    // type as it was.
    if (const std::optional<ItemType> type = itemTypeFromStoredNumber(m_type->checkedId()))
        m_state.defaultItemType = *type;
    // All five, changed or not, so the next start begins with what the user saw here.
    OptionsStore::write(m_state);
    // The store is written before the caller sees Accepted.
    QDialog::accept();
}
