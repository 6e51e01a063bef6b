#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QMimeData;
class QWidget;

// Lets the player drop files on a window: a setup (.kx) is opened, Quake configuration files (.cfg) are
// imported one after the other. The commands run once the drop is over, so that the file manager the
// files came from is not kept waiting while their windows are open.
class FileDropHandler : public QObject
{
    Q_OBJECT

public:
    struct Files
    {
        // The setup to open (the first one dropped), or empty.
        QString setup;
        // The configuration files to import, in the order they were dropped.
        QStringList configs;

        bool isEmpty() const { return setup.isEmpty() && configs.isEmpty(); }
    };

    using Action = std::function<void(const QString &path)>;

    // Watches the window, which from now on takes drops.
    FileDropHandler(QWidget *window, Action openSetup, Action importConfig);

    // The local files of a drop that the program takes; anything else dropped along is passed over.
    static Files filesOf(const QMimeData *data);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void run(const Files &files);

    QWidget *m_window;
    Action m_openSetup;
    Action m_importConfig;
};
