/*
 * Builds the "New setup..." dialog: a row of checkable picture buttons, one per game profile, and
 * one folder field whose text is kept per game in a copy of the program state's folders. A click
 * on a version button loads that game's folder into the field through chooseVersion. Every edit of
 * the field is written back into the slot of the game whose button is checked, so typed text
 * survives a switch to another game and back. game() finds the checked button, and gameFolders()
 * hands the edited copy to the caller.
 */
#include "ui/NewSetupDialog.h"

#include "app/PathHelpers.h"
#include "app/ProgramState.h"
#include "games/GameProfile.h"
#include "ui/DialogButtons.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

NewSetupDialog::NewSetupDialog(const ProgramState &state, UserInteraction &interaction, QWidget *parent)
    : ButtonOnlyDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::MSWindowsFixedSizeDialogHint),
      m_interaction(interaction), m_folders(state.gameFolders), m_folder(new QLineEdit(this))
{
    setObjectName(QStringLiteral("frmNew"));
    setWindowTitle(tr("New setup..."));

    // The group makes the buttons exclusive, and each button's id is its game's stored number,
    // which idClicked turns back into a game.
    auto *versions = new QButtonGroup(this);
    auto *versionRow = new QHBoxLayout;
    versionRow->setSpacing(0);
    for (const GameProfile *profile : GameProfile::all()) {
        const Game game = profile->game;
        const int i = storedNumber(game);
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("optVersion") + QString::number(i));
        button->setText(tr(profile->newSetupCaption));
        button->setIcon(QIcon(QString::fromLatin1(profile->picture)));
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        // The designed size, or larger where the caption needs it at the system's font: the picture, the
        // caption under it, and a few pixels of frame around both.
        const QFontMetrics metrics(button->font());
        // For example, a caption 60 px wide gives 60 + 8 = 68 in width, while a font 13 px high
        // gives 32 + 13 + 6 = 51, so the height stays at 53.
        button->setFixedSize(std::max(57, metrics.horizontalAdvance(button->text()) + 8),
                             std::max(53, button->iconSize().height() + metrics.height() + 6));
        versions->addButton(button, i);
        m_versions[game] = button;
        // Stretches go only between buttons, none before the button numbered 0, so the row spreads
        // from edge to edge.
        if (i > 0)
            versionRow->addStretch();
        versionRow->addWidget(button);
    }
    // The group has already checked the clicked button when idClicked arrives, so the text set by
    // chooseVersion is written back by the textChanged handler into that same game's slot,
    // unchanged.
    connect(versions, &QButtonGroup::idClicked, this,
            [this](int id) { chooseVersion(gameFromStoredNumber(id)); });

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto *caption = new QLabel(tr("&Game folder:"), this);
    caption->setObjectName(QStringLiteral("lblCap"));
    caption->setBuddy(m_folder);

    m_folder->setObjectName(QStringLiteral("txtFolder"));
    m_folder->setMinimumWidth(209);
    // Every change, typed or set here, belongs to the game that is chosen.
    connect(m_folder, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_folders[game()] = text; });

    auto *browseButton = new QPushButton(QStringLiteral("..."), this);
    browseButton->setObjectName(QStringLiteral("cmdBrowse1"));
    browseButton->setToolTip(tr("Choose a folder"));
    browseButton->setFixedSize(25, m_folder->sizeHint().height());
    connect(browseButton, &QPushButton::clicked, this, &NewSetupDialog::browse);

    // A QPushButton in a dialog is auto-default unless told otherwise; with this off, Enter in the
    // folder field does not press the browse button.
    browseButton->setAutoDefault(false);

    auto *folderRow = new QHBoxLayout;
    folderRow->addSpacing(20);
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browseButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(versionRow);
    layout->addWidget(line);
    layout->addWidget(caption);
    layout->addLayout(folderRow);
    layout->addSpacing(4);
    layout->addWidget(DialogButtons::okCancel(this, tr("&OK"), tr("&Cancel"), DialogButtons::Default::None,
                                              DialogButtons::Placement::Centred));
    // The dialog keeps the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // setChecked sends no click, so the first game's folder is loaded by calling chooseVersion
    // directly.
    m_versions[Game::Quake2]->setChecked(true);
    chooseVersion(Game::Quake2);
}

Game NewSetupDialog::game() const
{
    // m_versions starts as null pointers, so every game in Games needs a button from the profiles
    // before this runs.
    for (const Game game : Games) {
        if (m_versions[game]->isChecked())
            return game;
    }
    // Quake 2 is the answer when no button is checked.
    return Game::Quake2;
}

void NewSetupDialog::chooseVersion(Game game)
{
    m_folder->setText(m_folders[game]);
}

void NewSetupDialog::browse()
{
    const QString folder = PathHelpers::browseForFolder(m_interaction, this);
    // An empty answer, a cancelled browse, leaves both the field and the stored folder as they
    // were.
    if (!folder.isEmpty())
        m_folder->setText(folder);
}
