#pragma once

#include "measurement/demo_simulation.h"
#include "measurement/record_reader.h"
#include "platform/event_wait.h"
#include "platform/flag_timer.h"

#include <QObject>

#include <array>

class Clock;
class InstrumentMemory;
class SettingsStore;
class Transceiver;

// One measurement as the window shows it after the run.
struct TakenMeasurement {
    DecodedRecord record;
    JustFinishedExtras extras;
    bool clampCurrentMeasured = false; // clamp on and a single run
    QString clampCurrentText;          // "##0.0", or "-"
};

// The measurement cycle: "A0" starts the instrument's current ramp, the status word is polled
// to drive the lamps, and the newest record is taken when the run is over. A single run lasts
// rise + hold + fall + 1 s; a continuous run goes on, taking every new record, until stop() and
// then polls for another 4 s. The cycle waits in the event loop; it sends nothing of its own
// while a stop click or a timer is handled.
//
// The run ends at its first exchange that fails: no record is taken from a failed read, and a
// continuous run sends one "A0" to stop the instrument before it returns.
class MeasurementCycle : public QObject {
    Q_OBJECT
public:
    struct Run {
        int optionWord = 0;
        std::array<int, 3> rampTimes{};
        bool clampOn = false;
        int clampSensRaw = 0;
        bool demo = false;
        int demoCurrent = 0;
        double demoResistance = 0;       // mOhm
        double demoClampSensitivity = 0; // mV/A
    };

    static constexpr int SinglePollMs = 500;
    static constexpr int ContinuousPollMs = 1000;
    static constexpr int ContinuousTailMs = 4000;
    static constexpr int TailMs = 1000;
    static constexpr int LongestRunMs = 65535;

    MeasurementCycle(Transceiver& link, InstrumentMemory& memory, SettingsStore& settings,
                     const Clock& clock, QObject* parent = nullptr);

    enum class Result {
        Completed, // the run ended as planned (a record may or may not have been taken)
        Failed,    // an exchange failed; nothing more was read
        Cancelled, // abandon() ended it early; nothing more was read
    };

    // RunMeasurement: returns when the run is over.
    Result run(const Run& run);
    // Ends a continuous run (the start button pressed during the run).
    void stop();
    // Ends any run at the next safe point, without taking a record or waiting for the tail
    // (the window is closing). A continuous run still sends its "A0".
    void abandon();
    bool isRunning() const { return running_; }

    // The length of a single run for the given ramp times, limited to what makes sense.
    static int singleRunMs(const std::array<int, 3>& rampTimes);

    DemoSimulation& demo() { return demo_; }
    RecordReader& reader() { return reader_; }
    // Scales every interval (tests that would otherwise wait many seconds).
    void setTimerScale(double scale);

signals:
    // The low byte of the status word drives the lamps.
    void statusPolled(int statusWord);
    void activeLampChanged(bool on);
    void measurementTaken(const TakenMeasurement& taken);
    // The run is over: the activity and ramp lamps go dark.
    void runEnded();

private:
    Result runSingle(const Run& run);
    Result runContinuous(const Run& run);
    Result continuousTail();
    bool pollInstrumentStatus();
    bool takeMeasurement(const Run& run);
    void toggleActiveLamp();
    void setActiveLamp(bool on);
    std::optional<int> readRecordCount();
    bool ending() const;
    int scaled(int ms) const;

    Transceiver& link_;
    InstrumentMemory& memory_;
    DemoSimulation demo_;
    RecordReader reader_;
    FlagTimer measureTimer_; // Tim_Messung
    FlagTimer updateTimer_;  // Tim_Update
    EventWait wait_;
    bool running_ = false;
    bool stopRequested_ = false;
    bool abandoned_ = false;
    bool activeLamp_ = false;
    double scale_ = 1.0;
};
