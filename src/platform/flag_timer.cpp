#include "platform/flag_timer.h"

FlagTimer::FlagTimer(QObject* parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    // The line is paced in tens of milliseconds; the coarse timer may fire early.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        fired_ = true;
        emit fired();
    });
}

void FlagTimer::restart()
{
    fired_ = false;
    timer_.start();
}
