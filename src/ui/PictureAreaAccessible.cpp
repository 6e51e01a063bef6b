/*
 * Gives each PictureArea an accessibility interface that reports it as a button. Its name comes
 * from the caption and its description from the tooltip. It is disabled while the command is
 * unavailable and has one press action, which calls PictureArea::press. install registers a
 * factory that Qt's accessibility asks for each object.
 */
#include "ui/PictureAreaAccessible.h"

#include "ui/PictureArea.h"

namespace {

QAccessibleInterface *pictureAreaFactory(const QString &className, QObject *object)
{
    // Any other class, or an object that is not a widget, gets nullptr, so Qt uses its own
    // interfaces.
    if (className == QLatin1String("PictureArea") && object && object->isWidgetType())
        return new PictureAreaAccessible(static_cast<PictureArea *>(object));
    return nullptr;
}

} // namespace

PictureAreaAccessible::PictureAreaAccessible(PictureArea *area) : QAccessibleWidget(area, QAccessible::Button)
{
}

PictureArea *PictureAreaAccessible::area() const
{
    return static_cast<PictureArea *>(widget());
}

QString PictureAreaAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return area()->caption();
    case QAccessible::Description:
        return area()->toolTip();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State PictureAreaAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Disabled when the widget itself is disabled or when its command is unavailable.
    state.disabled = state.disabled || !area()->isAvailable();
    // The areas take no keyboard focus of their own: the shortcuts reach their commands.
    state.focusable = false;
    return state;
}

QStringList PictureAreaAccessible::actionNames() const
{
    return {pressAction()};
}

void PictureAreaAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction())
        area()->press();
}

void PictureAreaAccessible::install()
{
    // installFactory adds one more factory on each call; the flag keeps it to one.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(pictureAreaFactory);
}
