#pragma once

#include <QLabel>
#include <QStringList>

// What the empty item list offers besides its hint: the setups opened or saved last, each a link that
// opens it. Hidden while there is none to offer.
class RecentSetupsHint : public QLabel
{
    Q_OBJECT

public:
    explicit RecentSetupsHint(QWidget *parent = nullptr);

    void setFiles(const QStringList &files);
    const QStringList &files() const { return m_files; }
    // How many of them are shown: as many as the room takes, newest first.
    int shownCount() const { return m_shown; }
    // Says a link was chosen, as if the player had clicked it.
    void choose(int index);

Q_SIGNALS:
    void chosen(const QString &path);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString textWith(int shown) const;
    void fitText();

    QStringList m_files;
    int m_shown = 0;
};
