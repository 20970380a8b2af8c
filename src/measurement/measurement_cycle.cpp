#include "measurement/measurement_cycle.h"

#include "link/instrument_memory.h"
#include "link/transceiver.h"
#include "link/instrument_words.h"

#include <algorithm>

MeasurementCycle::MeasurementCycle(Transceiver& link, InstrumentMemory& memory,
                                   SettingsStore& settings, const Clock& clock, QObject* parent)
    : QObject(parent), link_(link), memory_(memory), demo_(memory, settings, clock),
      reader_(link, memory, settings)
{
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
    return std::max(1, qRound(ms * scale_));
}

int MeasurementCycle::singleRunMs(const std::array<int, 3>& rampTimes)
{
    // Ramp words that failed to read can be anything; a timer takes at most 65535 ms.
    const qint64 sum = qint64(rampTimes[0]) + rampTimes[1] + rampTimes[2] + TailMs;
    return int(std::clamp<qint64>(sum, TailMs, LongestRunMs));
}

void MeasurementCycle::run(const Run& run)
{
    running_ = true;
    link_.sendTelegram("A0", 0, 0);
    setActiveLamp(true);
    measureTimer_.clearFlag();
    if (run.optionWord & option::Continuous)
        runContinuous(run);
    else
        runSingle(run);
    setActiveLamp(false);
    running_ = false;
    emit runEnded();
}

void MeasurementCycle::runSingle(const Run& run)
{
    measureTimer_.setInterval(scaled(singleRunMs(run.rampTimes)));
    measureTimer_.restart();
    updateTimer_.setInterval(scaled(SinglePollMs));
    updateTimer_.restart();
    demo_.startRamp();
    if (run.demo)
        demo_.writeRecord(run.demoResistance, run.demoCurrent);

    while (!measureTimer_.hasFired() && !wait_.isAbandoned()) {
        demo_.step();
        if (updateTimer_.hasFired()) {
            toggleActiveLamp();
            pollInstrumentStatus();
            updateTimer_.restart();
        }
        wait_.until([this] {
            return measureTimer_.hasFired() || updateTimer_.hasFired() || demo_.stepPending();
        });
    }
    updateTimer_.stop();
    takeMeasurement(run);
}

std::optional<int> MeasurementCycle::readRecordCount()
{
    if (!memory_.readEepromWord(word::RecordCount))
        return std::nullopt;
    return link_.receivedValue();
}

void MeasurementCycle::runContinuous(const Run& run)
{
    updateTimer_.setInterval(scaled(ContinuousPollMs));
    updateTimer_.restart();
    // Only a count that was really read tells of a new record.
    std::optional<int> last = readRecordCount();

    while (!stopRequested_ && !wait_.isAbandoned()) {
        wait_.until([this] { return stopRequested_ || updateTimer_.hasFired(); });
        if (stopRequested_)
            break;
        if (activeLamp_) {
            setActiveLamp(false);
        } else {
            setActiveLamp(true);
            if (const std::optional<int> count = readRecordCount(); count && count != last) {
                const bool known = last.has_value();
                last = count;
                if (known)
                    takeMeasurement(run);
            }
        }
        pollInstrumentStatus();
        updateTimer_.restart();
    }

    measureTimer_.setInterval(scaled(ContinuousTailMs));
    measureTimer_.restart();
    link_.sendTelegram("A0", 0, 0);
    while (!measureTimer_.hasFired() && !wait_.isAbandoned()) {
        wait_.until([this] { return measureTimer_.hasFired() || updateTimer_.hasFired(); });
        if (updateTimer_.hasFired()) {
            toggleActiveLamp();
            pollInstrumentStatus();
            updateTimer_.restart();
        }
    }
    updateTimer_.stop();
    stopRequested_ = false;
}

void MeasurementCycle::stop()
{
    if (!running_)
        return;
    stopRequested_ = true;
    wait_.wake();
}

void MeasurementCycle::pollInstrumentStatus()
{
    link_.sendTelegram("TB", 0, demo_.simulatedStatus());
    // Not checked: after a failed query the lamps show whatever the last answer held.
    emit statusPolled(link_.receivedValue());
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

void MeasurementCycle::takeMeasurement(const Run& run)
{
    RecordReader::Settings settings;
    settings.optionWord = run.optionWord;
    settings.demo = run.demo;
    settings.demoCurrent = run.demoCurrent;
    settings.demoClampSensitivity = run.demoClampSensitivity;
    TakenMeasurement taken;
    taken.record = reader_.readJustFinished(settings);
    taken.extras = reader_.extras();
    taken.clampCurrentMeasured = run.clampOn && !(run.optionWord & option::Continuous);
    if (taken.clampCurrentMeasured)
        taken.extras.uclamp = reader_.readVoltage("B5", "B4");
    taken.clampCurrentText = clampCurrentText(taken.extras.uclamp, taken.extras.clampSensRaw,
                                              taken.clampCurrentMeasured);
    emit measurementTaken(taken);
}
