#pragma once

#include "app/CheckFinding.h"

#include <QDialog>
#include <QList>

class QPushButton;
class QTableWidget;

// The window of the check before a game file is written: what the game will do otherwise than the list
// reads, row by row, with what to do about it, each finding wrapped to be read whole. "Write anyway"
// accepts the window, "Cancel" (also Escape, and Enter, since nothing should be written by a hasty key)
// rejects it. "Show in list", or a double click on a finding, closes it without writing and names the
// finding's row, for the player to put right in the list.
class CheckFindingsDialog : public QDialog
{
    Q_OBJECT

public:
    CheckFindingsDialog(const QString &title, const QString &intro, const QList<CheckFinding> &findings,
                        QWidget *parent = nullptr);

    QTableWidget *findingList() const { return m_list; }
    QPushButton *writeAnywayButton() const { return m_writeAnyway; }
    QPushButton *showRowButton() const { return m_showRow; }
    QPushButton *cancelButton() const { return m_cancel; }
    // The list row the player chose to see; 0 when the window closed otherwise.
    int rowToShow() const { return m_rowToShow; }

private:
    // The list row of the finding on table row i, 0 for one about the file.
    int listRowOf(int i) const;
    void showRowOf(int i);

    QList<CheckFinding> m_findings;
    QTableWidget *m_list;
    QPushButton *m_writeAnyway;
    QPushButton *m_showRow;
    QPushButton *m_cancel;
    int m_rowToShow = 0;
};
