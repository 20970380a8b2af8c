#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

// Turns Ctrl+C (SIGINT) into a signal of the event loop while it lives. The handler only writes a
// byte to a pipe; the work happens when the waiting code's event loop reads it. The previous
// handling of SIGINT comes back when the watch ends.
class InterruptWatch : public QObject {
    Q_OBJECT
public:
    explicit InterruptWatch(QObject* parent = nullptr);
    ~InterruptWatch() override;

    bool isWatching() const { return notifier_ != nullptr; }
    int count() const { return count_; }

signals:
    void interrupted();

private:
    void drain();

    int readFd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    int count_ = 0;
};
