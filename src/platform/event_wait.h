#pragma once

#include <QObject>

#include <functional>

class QEventLoop;

// Waits for a condition while the program stays alive: a nested event loop that sleeps in the
// kernel until some event calls wake(). Connect every source that can make the condition true
// (data arrived, a FlagTimer fired, a flag set by a click) to wake().
//
// The loop processes all events, so code that can be entered again from inside the wait must be
// guarded by its caller.
class EventWait : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Returns when done() is true; checks it before sleeping and after every wake(). Returns
    // false without waiting when the program is quitting: event processing has ended, so done()
    // could never become true.
    bool until(const std::function<bool()>& done);
    bool isAbandoned() const { return abandoned_; }

public slots:
    void wake();

private:
    QEventLoop* loop_ = nullptr;
    bool abandoned_ = false;
};
