#pragma once

#include <QLabel>

// One key of the key chooser: a label with a thin border that can be clicked and highlighted. It never
// takes the keyboard focus; a disabled key cannot be clicked but can still be highlighted. The caption
// breaks only at spaces and is drawn a little smaller where the system's font is too wide for the key.
class KeyCap : public QLabel
{
    Q_OBJECT

public:
    // Whether the setup binds the key: not at all, once, or in more than one row; or only the game's
    // own files bind it at start-up.
    enum class Use { Free, Bound, BoundTwice, BoundByGame };

    explicit KeyCap(const QString &caption, QWidget *parent = nullptr);

    bool isHighlighted() const { return m_highlighted; }
    // The system's highlight colours, or the colours of a button face (tinted for a bound key).
    void setHighlighted(bool highlighted);
    Use use() const { return m_use; }
    // A bound key gets a tint of green, a key bound more than once one of amber, a key only the game's
    // own files bind one of violet, each as light or dark as the system's button face so that its text
    // reads as well; a mark in the corner says the same without colour (a ring for the game's files). The highlight stays on top, with the tint kept in a strip along the bottom.
    void setUse(Use use);
    // The background of a key in that use, made from the palette.
    static QColor background(Use use, const QPalette &palette);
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
    Use m_use = Use::Free;
    bool m_pressed = false;
};
