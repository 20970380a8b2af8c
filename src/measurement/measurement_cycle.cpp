/*
 * Runs one measurement by sleeping in wait_ until a timer, the demo's stepDue, stop() or abandon()
 * wakes it, then checking flags to see what happened. run() sends "A0" and hands over to one of
 * two paths. runSingle waits out a fixed length and takes one record. runContinuous takes a record
 * whenever the record count changes, then sends a second "A0" and polls through a tail. Each poll
 * sends "TB" and forwards the status word, and the first failed exchange ends the run as Failed.
 */
#include "measurement/measurement_cycle.h"

#include "link/instrument_memory.h"
#include "link/instrument_words.h"
#include "link/transceiver.h"

#include <algorithm>

MeasurementCycle::MeasurementCycle(Transceiver& link, InstrumentMemory& memory,
                                   SettingsStore& settings, const Clock& clock, QObject* parent)
    : QObject(parent), link_(link), memory_(memory), demo_(memory, settings, clock),
      reader_(link, memory, settings)
{
    // These wakes only end the nested wait; each loop checks the flags to find what fired.
    connect(&measureTimer_, &FlagTimer::fired, &wait_, &EventWait::wake);
    connect(&updateTimer_, &FlagTimer::fired, &wait_, &EventWait::wake);
    connect(&demo_, &DemoSimulation::stepDue, &wait_, &EventWait::wake);
}

void MeasurementCycle::setTimerScale(double scale)
{
    scale_ = scale;
    demo_.setTimerScale(scale);
}

int MeasurementCycle::scaled(int ms) const
{
    // Never below 1 ms: 500 ms at scale 0.0001 rounds to 0 and becomes 1.
    return std::max(1, qRound(ms * scale_));
}

int MeasurementCycle::singleRunMs(const std::array<int, 3>& rampTimes)
{
    // Ramp words that failed to read can be anything; a timer takes at most 65535 ms.
    const qint64 sum = qint64(rampTimes[0]) + rampTimes[1] + rampTimes[2] + TailMs;
    // Summed in 64 bits: 1000+3000+1000 plus the tail gives 6000, a sum of 70000 gives 65535, and
    // a negative one gives 1000.
    return int(std::clamp<qint64>(sum, TailMs, LongestRunMs));
}

MeasurementCycle::Result MeasurementCycle::run(const Run& run)
{
    running_ = true;
    stopRequested_ = false; // a stop meant for an earlier run must not end this one
    abandoned_ = false;
    Result result = Result::Failed;
    // Only an acknowledged "A0" starts a run; otherwise the result stays Failed and just the
    // cleanup runs.
    if (link_.sendTelegram("A0", 0, 0)) {
        setActiveLamp(true);
        measureTimer_.clearFlag();
        result = (run.optionWord & option::Continuous) ? runContinuous(run) : runSingle(run);
    }
    // Cleanup runs on every path: the timers stop, the lamp goes dark and runEnded is emitted once
    // per run.
    updateTimer_.stop();
    measureTimer_.stop();
    setActiveLamp(false);
    running_ = false;
    stopRequested_ = false;
    emit runEnded();
    return result;
}

bool MeasurementCycle::ending() const
{
    return abandoned_ || wait_.isAbandoned();
}

MeasurementCycle::Result MeasurementCycle::runSingle(const Run& run)
{
    measureTimer_.setInterval(scaled(singleRunMs(run.rampTimes)));
    measureTimer_.restart();
    updateTimer_.setInterval(scaled(SinglePollMs));
    updateTimer_.restart();
    // In demo the record is written at the start, so it is there when takeMeasurement reads it at
    // the end.
    demo_.startRamp();
    if (run.demo)
        demo_.writeRecord(run.demoResistance, run.demoCurrent);

    while (!measureTimer_.hasFired()) {
        if (ending())
            return Result::Cancelled;
        demo_.step();
        if (updateTimer_.hasFired()) {
            toggleActiveLamp();
            if (!pollInstrumentStatus())
                return Result::Failed;
            updateTimer_.restart();
        }
        wait_.until([this] {
            return measureTimer_.hasFired() || updateTimer_.hasFired() || demo_.stepPending() ||
                   abandoned_;
        });
    }
    updateTimer_.stop();
    if (ending())
        return Result::Cancelled;
    return takeMeasurement(run) ? Result::Completed : Result::Failed;
}

std::optional<int> MeasurementCycle::readRecordCount()
{
    if (!memory_.readEepromWord(word::RecordCount))
        return std::nullopt;
    return link_.receivedValue();
}

MeasurementCycle::Result MeasurementCycle::runContinuous(const Run& run)
{
    updateTimer_.setInterval(scaled(ContinuousPollMs));
    updateTimer_.restart();
    // The first count is the baseline. If it cannot be read the loop is skipped, but the stop "A0"
    // is still sent.
    std::optional<int> last = readRecordCount();
    bool failed = !last;

    while (!failed && !stopRequested_ && !ending()) {
        wait_.until([this] { return stopRequested_ || abandoned_ || updateTimer_.hasFired(); });
        if (stopRequested_ || ending())
            break;
        // Rounds alternate, and only the round that lights the lamp reads the count, so unscaled
        // the count is checked every 2 s.
        if (activeLamp_) {
            setActiveLamp(false);
        } else {
            setActiveLamp(true);
            const std::optional<int> count = readRecordCount();
            if (!count) {
                failed = true;
                break;
            }
            // Several records arriving between two checks give one measurement.
            if (count != last) {
                last = count;
                if (!takeMeasurement(run)) {
                    failed = true;
                    break;
                }
            }
        }
        if (!pollInstrumentStatus()) {
            failed = true;
            break;
        }
        updateTimer_.restart();
    }

    // The second "A0" stops the instrument's run; after a failure it is tried once, without the
    // tail, since the link is in doubt.
    updateTimer_.stop();
    // Sent on every exit, abandon included. A failure outranks a cancel, and an unacknowledged
    // stop counts as failed.
    const bool stopSent = link_.sendTelegram("A0", 0, 0);
    if (failed)
        return Result::Failed;
    if (ending())
        return Result::Cancelled;
    if (!stopSent)
        return Result::Failed;
    return continuousTail();
}

MeasurementCycle::Result MeasurementCycle::continuousTail()
{
    // The tail only polls the status and blinks the lamp for 4 s unscaled; no record is taken.
    measureTimer_.setInterval(scaled(ContinuousTailMs));
    measureTimer_.restart();
    updateTimer_.restart();
    while (!measureTimer_.hasFired()) {
        wait_.until(
            [this] { return measureTimer_.hasFired() || updateTimer_.hasFired() || abandoned_; });
        if (ending())
            return Result::Cancelled;
        if (updateTimer_.hasFired()) {
            toggleActiveLamp();
            if (!pollInstrumentStatus())
                return Result::Failed;
            updateTimer_.restart();
        }
    }
    return Result::Completed;
}

void MeasurementCycle::stop()
{
    if (!running_)
        return;
    // A flag and a wake only: the continuous loop acts on it once the wait returns, and a single
    // run ignores it.
    stopRequested_ = true;
    wait_.wake();
}

void MeasurementCycle::abandon()
{
    if (!running_)
        return;
    abandoned_ = true;
    wait_.wake();
}

bool MeasurementCycle::pollInstrumentStatus()
{
    // In demo the simulated status word is the answer.
    if (!link_.sendTelegram("TB", 0, demo_.simulatedStatus()))
        return false;
    emit statusPolled(link_.receivedValue());
    return true;
}

void MeasurementCycle::toggleActiveLamp()
{
    setActiveLamp(!activeLamp_);
}

void MeasurementCycle::setActiveLamp(bool on)
{
    activeLamp_ = on;
    emit activeLampChanged(on);
}

bool MeasurementCycle::takeMeasurement(const Run& run)
{
    RecordReader::Settings settings;
    settings.optionWord = run.optionWord;
    settings.demo = run.demo;
    settings.demoCurrent = run.demoCurrent;
    settings.demoClampSensitivity = run.demoClampSensitivity;
    const std::optional<DecodedRecord> record = reader_.readJustFinished(settings);
    // A slot that does not decode as a measurement is no reading either.
    if (!record || !record->valid)
        return false;
    TakenMeasurement taken;
    taken.record = *record;
    taken.extras = reader_.extras();
    // The clamp voltage is read only for a single run with the clamp on; if that read fails, the
    // whole measurement is dropped.
    taken.clampCurrentMeasured = run.clampOn && !(run.optionWord & option::Continuous);
    if (taken.clampCurrentMeasured) {
        const std::optional<qint32> uclamp = reader_.readVoltage("B5", "B4");
        if (!uclamp)
            return false;
        taken.extras.uclamp = *uclamp;
    }
    taken.clampCurrentText = clampCurrentText(taken.extras.uclamp, taken.extras.clampSensRaw,
                                              taken.clampCurrentMeasured);
    emit measurementTaken(taken);
    return true;
}
