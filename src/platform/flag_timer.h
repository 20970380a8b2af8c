#pragma once

#include <QObject>
#include <QTimer>

// A one-shot timer whose event sets a flag and stops the timer, like the instrument link's
// time-out timers. Waiting code sleeps in an EventWait and checks the flag.
class FlagTimer : public QObject {
    Q_OBJECT
public:
    explicit FlagTimer(QObject* parent = nullptr);

    void setInterval(int ms) { timer_.setInterval(ms); }
    int interval() const { return timer_.interval(); }
    // Clears the flag and (re)starts the interval.
    void restart();
    void stop() { timer_.stop(); }
    bool isActive() const { return timer_.isActive(); }

    bool hasFired() const { return fired_; }
    void clearFlag() { fired_ = false; }

signals:
    void fired();

private:
    QTimer timer_;
    bool fired_ = false;
};
