#pragma once

#include "faults.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <deque>

namespace sim {

// Puts answers on the line: after the answer latency, piece by piece with the pauses the faults
// ask for, and - when paced - no faster than 9600 baud lets characters through (960 a second).
// Deadlines come from one elapsed timer and a precise one-shot timer wakes it; it never spins.
class LineWriter : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 CharactersPerSecond = 960; // 9600 baud, 10 bits a character

    explicit LineWriter(QObject* parent = nullptr);

    void setFd(int fd); // -1: the line is gone, everything pending is dropped
    void setPaced(bool paced) { paced_ = paced; }
    bool isPaced() const { return paced_; }
    void setLatencyMs(int ms) { latencyMs_ = qMax(0, ms); }
    int latencyMs() const { return latencyMs_; }

    // Queued behind whatever is still going out.
    void send(const Delivery& delivery);
    bool isIdle() const { return segments_.empty(); }

signals:
    void written(QByteArray bytes);
    // Every character of a delivery that ends in a hang-up has been written.
    void hangUpDue();

private:
    struct Segment {
        QByteArray bytes;
        qint64 startUs = 0;
        qsizetype sent = 0;
        bool hangUpAfter = false;
    };

    void pump();
    qsizetype charactersDue(const Segment& segment, qint64 nowUs) const;
    void wakeAt(qint64 dueUs, qint64 nowUs);
    qint64 nowUs() const { return clock_.nsecsElapsed() / 1000; }

    int fd_ = -1;
    bool paced_ = false;
    int latencyMs_ = 0;
    QElapsedTimer clock_;
    QTimer wake_;
    std::deque<Segment> segments_;
    qint64 lineFreeAtUs_ = 0; // when the last queued character will have gone out
};

} // namespace sim
