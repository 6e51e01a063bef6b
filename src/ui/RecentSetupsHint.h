#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QGridLayout;
class QLabel;
class QPushButton;

// What the empty item list offers besides its hint: the setups opened or saved last, each a link that
// opens it. The links are buttons of their own, so Tab reaches each, a screen reader names it and the
// one with the focus is framed. Hidden while there is none to offer.
class RecentSetupsHint : public QWidget
{
    Q_OBJECT

public:
    explicit RecentSetupsHint(QWidget *parent = nullptr);

    void setFiles(const QStringList &files);
    const QStringList &files() const { return m_files; }
    // How many of them are shown: as many as the room takes, newest first.
    int shownCount() const { return m_shown; }
    // The links shown, newest first.
    QList<QPushButton *> links() const { return m_links.mid(0, m_shown); }
    // Says a link was chosen, as if the player had clicked it.
    void choose(int index);

Q_SIGNALS:
    void chosen(const QString &path);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void makeLinks();
    void fitLinks();

    QStringList m_files;
    int m_shown = 0;
    QLabel *m_hint;
    QGridLayout *m_grid;
    QList<QPushButton *> m_links;
};
