#pragma once

#include <QObject>

class QSocketNotifier;

// Ctrl+C for commands that must end cleanly (after the current slot, with the write phase
// closed, the rows read saved): while an InterruptWatch lives, SIGINT does not end the process
// but only writes a byte into a pipe, all a signal handler may safely do. The pipe's notifier
// turns it into interrupted() in the event loop, which the link's waits keep running. The
// previous handler comes back when the watch ends. One watch at a time; nested ones stack.
class InterruptWatch : public QObject {
    Q_OBJECT
public:
    explicit InterruptWatch(QObject* parent = nullptr);
    ~InterruptWatch() override;
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    // Ctrl+C came while the watch lived; one still on its way to the event loop is taken now
    // (and signalled).
    bool isInterrupted();
    // How many times Ctrl+C came (a second one may mean more than the first).
    int count() const { return count_; }

signals:
    void interrupted();

private:
    void drain();

    int pipe_[2] = {-1, -1};
    int previousWriteEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    bool interrupted_ = false;
    int count_ = 0;
    struct Saved;
    Saved* saved_ = nullptr;
};
