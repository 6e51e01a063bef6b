#pragma once

#include "formats/SetupScripts.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;

// "Scripts at a glance": every alias of the setup (and in Quake III every variable run with vstr), what
// running it runs, and the keys and scripts that run it. Show in list, or a double click, closes the window
// with the entry's row chosen.
class ScriptsDialog : public QDialog
{
    Q_OBJECT

public:
    ScriptsDialog(const QList<SetupScripts::Script> &scripts, const QString &gameName, QWidget *parent = nullptr);

    QTreeWidget *list() const { return m_list; }
    // The list row of the entry chosen with Show in list; 0 when none was.
    int chosenRow() const { return m_chosenRow; }

private:
    void showInList();

    QTreeWidget *m_list = nullptr;
    QPushButton *m_showRow = nullptr;
    int m_chosenRow = 0;
};
