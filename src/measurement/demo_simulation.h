#pragma once

#include "platform/flag_timer.h"

#include <QLocale>
#include <QObject>

class Clock;
class InstrumentMemory;
class SettingsStore;

// The demo measurement settings the demo mode starts from: those of the newest simulated
// record, or 200 A and 0.3 mOhm when it holds nothing sensible.
struct DemoSeed {
    int current = 200;       // A
    double resistance = 0.3; // mOhm
};
DemoSeed seedFromNewestRecord(InstrumentMemory& memory, const SettingsStore& settings);

// The demo mode's instrument: the current ramp shown on the status lamps (rise 0-1 s, hold
// 1-4 s, fall 4-5 s) and the simulated records in the local mirror, which decode, list and read
// back like the instrument's own.
class DemoSimulation : public QObject {
    Q_OBJECT
public:
    static constexpr int RampMs = 1000;
    static constexpr int HoldMs = 3000;

    DemoSimulation(InstrumentMemory& memory, SettingsStore& settings, const Clock& clock,
                   QObject* parent = nullptr);

    // Every single run starts the ramp, with or without an instrument; the status word is only
    // used as the demo answer to the status query.
    void startRamp();
    // One step of the ramp, once per round of the measurement's waiting loop.
    void step();
    // A step would change something now (a ramp or hold timer has run out).
    bool stepPending() const;
    int simulatedStatus() const { return status_; }
    int rampState() const { return rampState_; }

    // Stores a record of resistance (mOhm) and current with the present date and time under the
    // next simulated record number and counts it; sets the range bit of the status word.
    void writeRecord(double resistanceMilliohm, int current, const QLocale& locale = QLocale());

    void setTimerScale(double scale) { scale_ = scale; }

signals:
    // A ramp or hold timer ran out: the waiting loop should take a step.
    void stepDue();

private:
    InstrumentMemory& memory_;
    SettingsStore& settings_;
    const Clock& clock_;
    FlagTimer rampTimer_; // Tim_DemoRamp
    FlagTimer holdTimer_; // Tim_DemoHold
    int rampState_ = 0;
    bool holdElapsed_ = false;
    int status_ = 0;
    double scale_ = 1.0;
};
