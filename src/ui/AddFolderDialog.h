#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;

// "Add configuration folder...": the user types a folder name, or picks one of the game folder's
// sub-folders, or types a full path. OK takes the text as it stands.
class AddFolderDialog : public QDialog
{
    Q_OBJECT

public:
    // offered: the names listed in the drop-down list; the first is preselected.
    explicit AddFolderDialog(const QStringList &offered, QWidget *parent = nullptr);

    // The text of the folder field, unchanged.
    QString folder() const;

private:
    QComboBox *m_folder;
};
