#include "platform/event_wait.h"

#include <QEventLoop>

bool EventWait::until(const std::function<bool()>& done)
{
    QEventLoop loop;
    QEventLoop* outer = loop_;
    loop_ = &loop;
    // exec() returns at once, without sleeping, once the program is quitting: give up then.
    while (!abandoned_ && !done())
        if (loop.exec() < 0)
            abandoned_ = true;
    loop_ = outer;
    // An enclosing wait of this object may have been woken meanwhile: let it look again.
    wake();
    return !abandoned_;
}

void EventWait::wake()
{
    if (loop_)
        loop_->quit();
}
