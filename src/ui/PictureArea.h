#pragma once

#include "ui/skin/MainWindowGeometry.h"

#include <QWidget>

class QAction;

// An invisible click area over a button drawn on the main window's skin. A click triggers its command;
// while the command is unavailable (its action disabled) the area shows the no-drop pointer.
class PictureArea : public QWidget
{
    Q_OBJECT

public:
    PictureArea(const MainWindowGeometry::PictureArea &area, QAction *command, QWidget *parent);

    QAction *command() const { return m_command; }
    // The caption drawn on the skin, in the user's language.
    QString caption() const;
    // As a click: what an assistive technology does to press the button.
    void press();
    bool isAvailable() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void followCommand();

    const MainWindowGeometry::PictureArea &m_area;
    QAction *m_command;
    bool m_hover = false;
    bool m_pressed = false;
};
