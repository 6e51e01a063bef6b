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
    // Says a link was chosen, as if the player had clicked it.
    void choose(int index);

Q_SIGNALS:
    void chosen(const QString &path);

private:
    QStringList m_files;
};
