#pragma once

#include <QtGlobal>

namespace sim {

enum class RampPhase { Idle, Rising, Holding, Falling };

struct RampTimes {
    qint64 riseMs = 0;
    qint64 holdMs = 0;
    qint64 fallMs = 0;

    // Nothing measures in no time: a cycle shorter than this gets a longer hold, which also
    // keeps a continuous run with zero ramp words from filing records without end.
    static constexpr qint64 MinimumCycleMs = 100;
    RampTimes withMinimumCycle() const;
    qint64 totalMs() const { return riseMs + holdMs + fallMs; }
};

// The start key's run of the current ramp. One cycle is rise, hold and fall; a measurement is
// filed when its fall ends. A continuous run starts the next cycle at once. The start key during a
// run stops it: in rise or hold the current falls off without a result, in the fall the cycle
// still completes and files its result. Pure: time is handed in.
class RampCycle {
public:
    bool isRunning() const { return running_; }
    void start(qint64 nowMs, RampTimes times, bool continuous);
    void pressStop(qint64 nowMs);
    // Moves to nowMs and returns how many measurements completed on the way; continuous cycles
    // after the present one use nextCycle.
    int advance(qint64 nowMs, RampTimes nextCycle);
    RampPhase phase(qint64 nowMs) const;

private:
    bool running_ = false;
    bool continuous_ = false;
    bool aborting_ = false; // current falling off after a stop, no result
    qint64 cycleStartMs_ = 0;
    RampTimes times_;
};

} // namespace sim
