/*
 * Keeps one ramp cycle's start time and phase lengths, and derives everything else from the time
 * handed in. start and pressStop set up the cycle. advance steps over whole cycles that have
 * ended, counting those that end with a result, and phase reports where nowMs falls within the
 * present cycle.
 */
#include "ramp_cycle.h"

namespace sim {

RampTimes RampTimes::withMinimumCycle() const
{
    // Negative times become zero before the minimum is applied. Example: rise 20, hold 0 and fall
    // 30 total 50, so the hold grows to 50 for a 100 ms cycle.
    RampTimes times{qMax<qint64>(riseMs, 0), qMax<qint64>(holdMs, 0), qMax<qint64>(fallMs, 0)};
    if (times.totalMs() < MinimumCycleMs)
        times.holdMs += MinimumCycleMs - times.totalMs();
    return times;
}

void RampCycle::start(qint64 nowMs, RampTimes times, bool continuous)
{
    running_ = true;
    continuous_ = continuous;
    aborting_ = false;
    cycleStartMs_ = nowMs;
    times_ = times.withMinimumCycle();
}

void RampCycle::pressStop(qint64 nowMs)
{
    if (!running_ || aborting_)
        return;
    continuous_ = false;
    if (phase(nowMs) == RampPhase::Falling)
        return; // the measurement is taken; let this cycle file it
    aborting_ = true;
    // The abort fall is the last part of a cycle that begins here without rise or hold.
    cycleStartMs_ = nowMs;
    times_ = {0, 0, times_.fallMs};
}

int RampCycle::advance(qint64 nowMs, RampTimes nextCycle)
{
    int completed = 0;
    // A loop rather than an if: one late call can pass several continuous cycles, and each of them
    // is counted.
    while (running_ && nowMs >= cycleStartMs_ + times_.totalMs()) {
        // An abort cycle files nothing; continuous_ is already false, so the run ends right after
        // it.
        if (!aborting_)
            ++completed;
        if (!continuous_) {
            running_ = false;
            break;
        }
        // The next cycle starts where the last one ended rather than at nowMs, so a late call to
        // advance does not stretch the run.
        cycleStartMs_ += times_.totalMs();
        times_ = nextCycle.withMinimumCycle();
    }
    return completed;
}

RampPhase RampCycle::phase(qint64 nowMs) const
{
    if (!running_)
        return RampPhase::Idle;
    // Past the end of the fall the phase stays Falling until advance ends the run.
    const qint64 elapsed = nowMs - cycleStartMs_;
    if (elapsed < times_.riseMs)
        return RampPhase::Rising;
    if (elapsed < times_.riseMs + times_.holdMs)
        return RampPhase::Holding;
    return RampPhase::Falling;
}

} // namespace sim
