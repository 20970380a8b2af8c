#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>

namespace sim {

// The two kinds of time the instrument needs. Both are injectable so that tests can drive a
// measurement ramp and stamp records without waiting.
struct Clocks {
    // Milliseconds on a steady clock: drives the current ramp.
    std::function<qint64()> monotonicMs;
    // Local date and time of day: stamped into every stored record.
    std::function<QDateTime()> now;

    static Clocks system()
    {
        return {
            [] {
                using namespace std::chrono;
                return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
            },
            [] { return QDateTime::currentDateTime(); }};
    }
};

} // namespace sim
