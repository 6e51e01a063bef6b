#pragma once

#include "ui/skin/MainWindowGeometry.h"
#include "ui/skin/MainWindowSkin.h"

#include <QWidget>

// An invisible click area over a button drawn on the main window's skin. It shows its command's
// availability only by its mouse pointer: the no-drop pointer while the command is unavailable.
class PictureArea : public QWidget
{
    Q_OBJECT

public:
    PictureArea(const MainWindowGeometry::PictureArea &area, QWidget *parent);

    MainCommand command() const { return m_area.command; }
    // The caption drawn on the skin, in the user's language.
    QString caption() const;
    // As a click: what an assistive technology does to press the button.
    void press();
    void setAvailable(bool available);
    // The pointer is the record of availability.
    bool isAvailable() const;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const MainWindowGeometry::PictureArea &m_area;
    bool m_hover = false;
    bool m_pressed = false;
};
