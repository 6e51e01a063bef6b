#include "ui/ListColours.h"

#include <QAbstractItemView>
#include <QColor>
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
        palette.setColor(group, QPalette::Highlight, QColor(0, 96, 0));
        palette.setColor(group, QPalette::HighlightedText, QColor(160, 255, 160));
    }
    view->setPalette(palette);
    view->setFrameShape(QFrame::NoFrame);
    // The header in the same colours, so the list sits in the dark skin.
    view->setStyleSheet(QStringLiteral(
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
