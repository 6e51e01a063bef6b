/*
 * Paints a grey, word-wrapped hint centred in a list view's viewport and copies the hint into the
 * view's accessible description.
 */
#include "ui/EmptyListHint.h"

#include <QAbstractItemView>
#include <QPainter>

void EmptyListHint::paint(QAbstractItemView *view, const QString &hint)
{
    QPainter painter(view->viewport());
    QFont font = view->font();
    // The hint is set a little smaller than the view's font; a font sized in pixels reports no
    // point size, so 8.5 points is used then.
    font.setPointSizeF(font.pointSizeF() > 0 ? font.pointSizeF() * 0.95 : 8.5);
    painter.setFont(font);
    painter.setPen(QColor(128, 138, 128));
    const QRect room = view->viewport()->rect().adjusted(10, 6, -10, -6);
    painter.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, hint);
}

void EmptyListHint::describe(QAbstractItemView *view, const QString &hint, bool empty)
{
    view->setAccessibleDescription(empty ? hint : QString());
}
