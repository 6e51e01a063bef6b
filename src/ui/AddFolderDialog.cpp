#include "ui/AddFolderDialog.h"

#include "ui/DialogButtons.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

AddFolderDialog::AddFolderDialog(const QStringList &offered, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_folder(new QComboBox(this))
{
    setObjectName(QStringLiteral("frmAddFolder"));
    setWindowTitle(tr("Add configuration folder..."));

    auto *caption = new QLabel(tr("&Folder to add:"), this);
    caption->setObjectName(QStringLiteral("lblCap0"));
    caption->setBuddy(m_folder);

    m_folder->setObjectName(QStringLiteral("cmbFolder"));
    m_folder->setEditable(true);
    // Enter confirms the dialog; it does not add the typed text to the list.
    m_folder->setInsertPolicy(QComboBox::NoInsert);
    // No completion either: the folder is taken exactly as typed, never as a longer name from the list.
    m_folder->setCompleter(nullptr);
    m_folder->setMinimumWidth(241);
    m_folder->addItems(offered);
    m_folder->setCurrentIndex(offered.isEmpty() ? -1 : 0);
    if (offered.isEmpty())
        m_folder->setEditText(QString());

    auto *explanation = new QLabel(
        tr("If you want to add a folder below the default directory, simply write the name of the folder "
           "(or choose one from the list). Example: you want to add c:\\games\\quake2\\baseq2 and your "
           "default folder is c:\\games\\quake2. Simply write baseq2. (if you wish to change the default "
           "folder, open the Options dialog...)"),
        this);
    explanation->setObjectName(QStringLiteral("lblCap1"));
    explanation->setWordWrap(true);
    explanation->setFixedWidth(329);
    // A fixed-size layout asks the label for its usual shape, not its height at this width: a long
    // translation at a large font would lose its last line.
    explanation->setMinimumHeight(explanation->heightForWidth(329));

    auto *field = new QHBoxLayout;
    field->addWidget(caption);
    field->addWidget(m_folder, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addWidget(explanation);
    layout->addSpacing(4);
    layout->addWidget(DialogButtons::okCancel(this, tr("&OK"), tr("&Cancel"), DialogButtons::Default::Ok,
                                              DialogButtons::Placement::Centred));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_folder->setFocus();
}

QString AddFolderDialog::folder() const
{
    return m_folder->currentText();
}
