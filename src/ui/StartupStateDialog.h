#pragma once

#include "app/ConfigItem.h"
#include "commands/StartupState.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

// "At start-up": the state a game starts in for one configuration folder, with every key binding,
// setting and alias, the file and line that set it and what that overrode. A search field and the filter
// "set by the game, not by this setup" narrow the lists; a click on a column header sorts by it. The rows
// chosen in the lists can be taken into the setup as items ("Take into setup", which accepts the dialog).
class StartupStateDialog : public QDialog
{
    Q_OBJECT

public:
    // gameName: the game as the player reads it; folder: the configuration folder as the setup lists it.
    StartupStateDialog(const StartupState &state, const QString &gameName, const QString &folder,
                       QWidget *parent = nullptr);

    QTreeWidget *keyList() const { return m_lists[0]; }
    QTreeWidget *settingList() const { return m_lists[1]; }
    QTreeWidget *aliasList() const { return m_lists[2]; }
    // The rows each list shows now, after the search and the filter.
    static int shownRows(const QTreeWidget *list);
    // The items of the rows chosen in the three lists and shown, keys first, each list in its order.
    QList<ConfigItem> chosenItems() const;

private:
    void fill(QTreeWidget *list, const QList<StartupState::Entry> &entries);
    void applyFilter();
    void updateTabTexts();
    void updateTakeButton();

    QLineEdit *m_search = nullptr;
    QCheckBox *m_gameOnly = nullptr;
    QTabWidget *m_tabs = nullptr;
    QTreeWidget *m_lists[3] = {};
    QPushButton *m_take = nullptr;
};
