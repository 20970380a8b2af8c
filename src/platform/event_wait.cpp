#include "platform/event_wait.h"

#include <QEventLoop>

void EventWait::until(const std::function<bool()>& done)
{
    QEventLoop loop;
    QEventLoop* outer = loop_;
    loop_ = &loop;
    while (!done())
        loop.exec();
    loop_ = outer;
    // An enclosing wait of this object may have been woken meanwhile: let it look again.
    wake();
}

void EventWait::wake()
{
    if (loop_)
        loop_->quit();
}
