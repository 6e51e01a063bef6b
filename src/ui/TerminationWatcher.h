#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Turns a request to terminate (SIGTERM, SIGINT, SIGHUP: a desktop logging out, Ctrl+C in a terminal)
// into an ordinary close of the main window, so the program ends the way it does when the user
// closes it, instead of being cut off.
class TerminationWatcher : public QObject
{
    Q_OBJECT

public:
    explicit TerminationWatcher(std::function<void()> onTerminate, QObject *parent = nullptr);
    ~TerminationWatcher() override;

private:
    std::function<void()> m_onTerminate;
    QSocketNotifier *m_notifier = nullptr;
};
