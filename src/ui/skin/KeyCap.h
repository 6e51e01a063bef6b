#pragma once

#include <QLabel>

// One key of the key chooser: a label with a thin border that can be clicked and highlighted. It never
// takes the keyboard focus; a disabled key cannot be clicked but can still be highlighted. The caption
// breaks only at spaces and is drawn a little smaller where the system's font is too wide for the key.
class KeyCap : public QLabel
{
    Q_OBJECT

public:
    explicit KeyCap(const QString &caption, QWidget *parent = nullptr);

    bool isHighlighted() const { return m_highlighted; }
    // The system's highlight colours, or the colours of a button face.
    void setHighlighted(bool highlighted);
    // The font the caption is drawn in to fit the key, and the caption's lines in it.
    QFont fittedFont(QStringList &lines) const;

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyColours();

    bool m_highlighted = false;
    bool m_pressed = false;
};
