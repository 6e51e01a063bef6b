/*
 * Watches one window's drag and drop events and splits each drop's local files into at most one
 * setup and a list of configuration files. It then hands these to the two actions its owner passed
 * in. The handler is the window's child, so it lives as long as the window does. A drop is
 * accepted inside the event itself, while the actions run later from a zero-delay timer, the setup
 * before the imports.
 */
#include "ui/FileDropHandler.h"

#include "app/CommandLine.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

FileDropHandler::FileDropHandler(QWidget *window, Action openSetup, Action importConfig)
    : QObject(window), m_window(window), m_openSetup(std::move(openSetup)),
      m_importConfig(std::move(importConfig))
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

FileDropHandler::Files FileDropHandler::filesOf(const QMimeData *data)
{
    Files files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = QDir::toNativeSeparators(url.toLocalFile());
        // A folder dropped is no file of ours, whatever its name.
        if (QFileInfo(path).isDir())
            continue;
        const QString suffix = QFileInfo(path).suffix();
        // The kind test comes before the suffix test, so a path that CommandLine calls a Quake
        // configuration is never taken as the setup.
        if (CommandLine::kindOf(path) == CommandLine::FileKind::QuakeConfig)
            files.configs.append(path);
        else if (suffix.compare(QLatin1String("kx"), Qt::CaseInsensitive) == 0 && files.setup.isEmpty())
            files.setup = path;
    }
    return files;
}

bool FileDropHandler::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        // A drag is accepted only when it carries something usable, so the cursor shows other
        // drops as refused; returning true in both cases keeps the window's own drag handling out.
        if (!filesOf(drag->mimeData()).isEmpty()) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const Files files = filesOf(drop->mimeData());
        if (files.isEmpty()) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // The lambda keeps its own copy of the files, because the local copy is gone once the
        // filter returns. The timer is tied to this handler, so nothing runs if the handler is
        // destroyed first.
        QTimer::singleShot(0, this, [this, files] { run(files); });
        return true;
    }
    default:
        return false;
    }
}

void FileDropHandler::run(const Files &files)
{
    // The setup first, so that the imports go into it.
    if (!files.setup.isEmpty())
        m_openSetup(files.setup);
    for (const QString &config : files.configs)
        m_importConfig(config);
}
