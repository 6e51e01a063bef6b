#include "ui/ListColours.h"

#include <QAbstractItemView>
#include <QColor>
#include <QPainter>
#include <QPalette>

void ListColours::apply(QAbstractItemView *view)
{
    const QColor green(0, 192, 0);
    QPalette palette = view->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Qt::black);
        palette.setColor(group, QPalette::AlternateBase, Qt::black);
        palette.setColor(group, QPalette::Window, Qt::black);
        palette.setColor(group, QPalette::Text, green);
        palette.setColor(group, QPalette::WindowText, green);
    }
    // Where the keys act, the selection is bright; in the other list it is dimmed, so that the two
    // never look alike.
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0, 112, 0));
    palette.setColor(QPalette::Active, QPalette::HighlightedText, QColor(200, 255, 200));
    for (QPalette::ColorGroup group : {QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Highlight, QColor(18, 44, 18));
        palette.setColor(group, QPalette::HighlightedText, QColor(0, 176, 0));
    }
    view->setPalette(palette);
    view->setFrameShape(QFrame::NoFrame);
    // The header in the same colours, so the list sits in the dark skin. The list with the focus is
    // framed in bright green; the other keeps a dark frame of the same width.
    view->setStyleSheet(QStringLiteral(
        "QAbstractItemView { border: 2px solid #162016; }"
        "QAbstractItemView:focus { border: 2px solid rgb(96,224,96); }"
        "QHeaderView::section { background-color: #101410; color: rgb(0,192,0); border: none;"
        " border-right: 1px solid #1e2a1e; border-bottom: 1px solid #2a3a2a; padding: 2px 4px; }"
        "QHeaderView { background-color: #101410; }"
        "QScrollBar { background: #0b0e0b; border: none; margin: 0; }"
        "QScrollBar:horizontal { height: 10px; }"
        "QScrollBar:vertical { width: 10px; }"
        "QScrollBar::handle { background: #2f4a2f; border: 1px solid #3f6a3f; border-radius: 4px; }"
        "QScrollBar::handle:horizontal { min-width: 24px; }"
        "QScrollBar::handle:vertical { min-height: 24px; }"
        "QScrollBar::handle:hover { background: #3d633d; }"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"
        "QAbstractScrollArea::corner { background: #0b0e0b; }"));
}

QColor ListColours::markColour()
{
    return QColor(96, 224, 96);
}

void ListColours::paintCurrentMark(QAbstractItemView *view, const QRect &rect)
{
    if (!view->hasFocus() || !rect.isValid())
        return;
    // Across the whole width, whichever column the row's texts reach to.
    QPainter painter(view->viewport());
    painter.setPen(QPen(markColour(), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, rect.top(), view->viewport()->width() - 1, rect.height() - 1));
}
