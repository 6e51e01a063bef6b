#pragma once

#include <QObject>
#include <QString>

// Watches for the first paint of the window with the given object name and, once that paint is done,
// writes "shown" and the processor time used so far (ms) to standard output and quits: the moment a
// user sees the window.
class ShownProbe : public QObject
{
    Q_OBJECT

public:
    explicit ShownProbe(const QString &windowName, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_windowName;
    bool m_seen = false;
};
