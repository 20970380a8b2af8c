#pragma once

#include "measurement/measurement_cycle.h"
#include "measurement/measurement_record.h"
#include "session/instrument_settings.h"
#include "session/memory_operations.h"
#include "session/session_messages.h"

#include <QObject>

#include <array>
#include <optional>

class AppContext;
class ProfileLists;

// What a caller asks of one run beyond the panel's settings (the command line's measure).
struct RunRequest {
    // Refuse an instrument in continuous mode: startStop() then returns Refused.
    bool singleRunsOnly = false;
    // The point of the run's row; empty: "Mp:<n> ".
    QString measuringPoint;
};

// What the session knows of the instrument's settings: copies of its memory words, changed only
// by a read or a write that went through.
struct InstrumentPanel {
    int optionWord = 0;
    bool clampOn = false;
    int clampSensRaw = 0;           // 0.01 mV/A
    int setCurrent = 0;             // A, as shown (200 for a word outside 0..600)
    std::array<int, 3> rampTimes{}; // rise, hold, fall in ms
    std::optional<int> firmware;    // once read
};

// The remote-control session: the rules of operating the instrument, shared by the remote
// window and zadud-cli. It owns the busy state and refuses a second command while one runs; a
// stop request is no command and is taken between exchanges. Every operation stops at its first
// exchange that fails, keeps the values it had, inserts no row and leaves one message in
// failureMessage(). A run's record goes into the open profile's lists.
//
// The window observes the signals and renders; the command line calls the same operations.
class RemoteSession : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Done,
        Refused,   // another operation runs, or (single runs only) the instrument is in
                   // continuous mode
        Failed,    // an exchange failed: failureMessage() says what was lost
        Cancelled, // abandoned (the window is closing)
    };

    // The demo flag is taken from the context now and fixed for the session's lifetime.
    RemoteSession(AppContext& context, ProfileLists& lists, QObject* parent = nullptr);

    bool isDemo() const { return demo_; }
    bool isBusy() const { return busy_; }
    // A continuous run is going on (the start button then stops it).
    bool isContinuousRunning() const { return continuousRunning_; }
    const InstrumentPanel& panel() const { return panel_; }
    // The open profile's base path: each run's row gets a note in the profile's side file
    // whether the instrument's own temperature compensation was on (empty: no notes).
    void setProfileBasePath(const QString& basePath) { profileBasePath_ = basePath; }
    // Why the last note could not be written; empty when it was.
    QString sideFileError() const { return sideFileError_; }
    // The preset limit: 600 A for the 600 A model and in demo mode, else 200 A.
    int maximumCurrent() const;

    // The demo mode's simulated measuring current (A) and resistance (mOhm); seeded from the
    // newest simulated record.
    int demoCurrent() const { return demoCurrent_; }
    void setDemoCurrent(int amperes) { demoCurrent_ = amperes; }
    double demoResistance() const { return demoResistance_; }
    void setDemoResistance(double milliohm) { demoResistance_ = milliohm; }

    // "A3", "T7", the firmware query and the read-back of the settings (the window's opening).
    Outcome readInstrumentSettings();
    // The firmware query alone: one ordinary exchange finds a silent instrument in about 5 s,
    // where the ten long attempts of "A3" would take 25 s (the command line asks first).
    Outcome probeInstrument();
    // The read-back alone (before every measurement; the command line's settings reads).
    Outcome refreshInstrumentSettings();
    // Only the option word (the command line's writes, which need the model or the other bits).
    Outcome readOptionWord();
    // A preset: word 18 and "A1" in a write phase, then a run when immediateStart is set.
    Outcome selectPreset(int amperes, bool immediateStart);
    // One bit of the option word (every other bit goes back as last read).
    Outcome setOption(int bit, bool on);
    Outcome setClamp(bool on);
    Outcome setClampSensitivity(int raw);
    // "A2": the instrument prints its last result.
    Outcome printOnInstrument();
    // The start button: a run after a read-back; during a continuous run, the request to stop.
    Outcome startStop(const RunRequest& request = {});
    // The instrument memory: slots 99 down to 0 into the open profile (refused without one), and
    // the erase of all slots. Both stop after the current slot on requestStop() or abandon().
    Outcome readInstrumentMemory(
        MemoryOperations::AlreadyHeld alreadyHeld = MemoryOperations::AlreadyHeld::Skip);
    Outcome eraseInstrumentMemory();
    MemoryOperations& memory() { return memory_; }

    // Ends a continuous run or a memory readout or erase (taken between exchanges or slots).
    void requestStop();
    // Ends whatever runs at the next safe point (after the current exchange; a continuous run
    // with its "A0"), without a message: the window is closing.
    void abandon();
    bool isAbandoning() const { return abandoning_; }

    // The message for the last failed operation; nothing when the link has told the user
    // already (its own box) or the last operation did not fail.
    std::optional<Prompter::Message> failureMessage() const;

    // Scales the cycle's intervals (tests that would otherwise wait many seconds).
    void setTimerScale(double scale) { cycle_.setTimerScale(scale); }
    MeasurementCycle& cycle() { return cycle_; }
    AppContext& context() { return context_; }

signals:
    void busyChanged(bool busy);
    // Panel values changed: a read-back or a write went through.
    void panelChanged();
    // A preset was taken by the instrument (the window shows it as the set current).
    void currentSelected(int amperes);
    // A continuous run began: the start button now stops it.
    void continuousRunStarted();
    // A run's result and its row, after the row went into the open profile (the same row,
    // numbered as the next in the lists, when no profile is open).
    void measurementTaken(const TakenMeasurement& taken, const MeasurementRecord& row);

private:
    class BusyScope;

    Outcome fail(session_messages::Failure failure);
    Outcome readBack();
    Outcome runMeasurement(const RunRequest& request = {});
    MeasurementCycle::Run currentRun() const;
    Outcome memoryOutcome(MemoryOperations::End end);
    void takeMeasurement(const TakenMeasurement& taken);

    AppContext& context_;
    ProfileLists& lists_;
    InstrumentSettings instrument_;
    MeasurementCycle cycle_;
    MemoryOperations memory_;
    const bool demo_;
    InstrumentPanel panel_;
    int demoCurrent_ = 200;
    double demoResistance_ = 0.3;
    bool busy_ = false;
    bool continuousRunning_ = false;
    bool abandoning_ = false;
    QString profileBasePath_;
    QString sideFileError_;
    RunRequest run_; // the request of the run going on
    std::optional<session_messages::Failure> failure_;
    bool failureTold_ = false;
};
