#pragma once

#include <QTimer>
#include <QWidget>

class LogoGroup;
class QLabel;

// The window that stands on the screen while the program starts: the logo and the version on black,
// without a title bar. It keeps itself in front of the other windows every 100 ms, and once armed it
// closes itself 1.5 s later.
class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SplashWindow(QWidget *parent = nullptr);

    // Starts the closing timer; start-up does this as its last step.
    void armClosingTimer();

    QTimer *frontTimer() { return &m_frontTimer; }
    QTimer *closingTimer() { return &m_closingTimer; }
    QLabel *versionLabel() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LogoGroup *m_logo;
    QTimer m_frontTimer;
    QTimer m_closingTimer;
};
