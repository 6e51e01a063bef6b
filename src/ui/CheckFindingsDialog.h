#pragma once

#include "app/CheckFinding.h"

#include <QDialog>
#include <QList>

class QPushButton;
class QTreeWidget;

// The window of the check before a game file is written: what the game will do otherwise than the list
// reads, row by row, with what to do about it. "Write anyway" accepts the window, "Cancel" (also
// Escape, and Enter, since nothing should be written by a hasty key) rejects it.
class CheckFindingsDialog : public QDialog
{
    Q_OBJECT

public:
    CheckFindingsDialog(const QString &title, const QString &intro, const QList<CheckFinding> &findings,
                        QWidget *parent = nullptr);

    QTreeWidget *findingList() const { return m_list; }
    QPushButton *writeAnywayButton() const { return m_writeAnyway; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    QTreeWidget *m_list;
    QPushButton *m_writeAnyway;
    QPushButton *m_cancel;
};
