#include "ui/WindowPlacement.h"

#include "app/SettingsStore.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

const QString Section = QStringLiteral("Windows");

// The least of a title bar that must be on a screen to drag the window back: this wide, this high.
constexpr int GrabWidth = 48;
constexpr int GrabHeight = 16;

// Writes the window's place whenever it is hidden or closed.
class PlaceKeeper : public QObject
{
public:
    PlaceKeeper(QWidget *window, const QString &name) : QObject(window), m_window(window), m_name(name)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A minimised window keeps the place it had before.
        if (watched == m_window && (event->type() == QEvent::Hide || event->type() == QEvent::Close) &&
            !m_window->isMinimized())
            WindowPlacement::remember(m_window, m_name);
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QString m_name;
};

} // namespace

void WindowPlacement::centreOnScreen(QWidget *window)
{
    const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : window;
    const QScreen *screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

bool WindowPlacement::isReachable(const QRect &frame, const QList<QRect> &screens)
{
    const QRect titleBar(frame.topLeft(), QSize(frame.width(), GrabHeight));
    for (const QRect &screen : screens) {
        const QRect onScreen = titleBar.intersected(screen);
        if (onScreen.width() >= std::min(GrabWidth, frame.width()) && onScreen.height() >= GrabHeight)
            return true;
    }
    return false;
}

void WindowPlacement::restore(QWidget *window, const QString &name)
{
    const QStringList kept = SettingsStore::read(Section, name, QString()).split(u',');
    bool xRead = false;
    bool yRead = false;
    const int x = kept.value(0).toInt(&xRead);
    const int y = kept.value(1).toInt(&yRead);
    if (kept.size() == 2 && xRead && yRead) {
        QList<QRect> screens;
        for (const QScreen *screen : QGuiApplication::screens())
            screens.append(screen->availableGeometry());
        // The place kept is the window's inside; its frame, where already known, lies around it.
        const QRect inside = window->geometry();
        const QRect frame = window->frameGeometry().translated(QPoint(x, y) - inside.topLeft());
        if (isReachable(frame, screens)) {
            moveInside(window, QPoint(x, y));
            return;
        }
    }
    centreOnScreen(window);
}

void WindowPlacement::moveInside(QWidget *window, const QPoint &place)
{
    // Not by its frame: the window manager draws that only once the window is on the screen, and until
    // then Qt takes the frame's corner for the inside's, which puts the window a title bar higher.
    window->setGeometry(QRect(place, window->size()));
}

void WindowPlacement::keep(QWidget *window, const QString &name)
{
    new PlaceKeeper(window, name);
}

void WindowPlacement::remember(const QWidget *window, const QString &name)
{
    // The inside of the window, not its frame: a window is placed before its frame is known.
    const QPoint place = window->geometry().topLeft();
    SettingsStore::write(Section, name, QString::number(place.x()) + u',' + QString::number(place.y()));
}
