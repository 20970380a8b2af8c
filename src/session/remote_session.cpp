/*
 * Runs the user's instrument operations one at a time for the window. Each public operation
 * refuses while another is busy; otherwise it opens a BusyScope, which marks the session busy,
 * clears the last failure, opens one link operation and emits busyChanged at both ends. Settings
 * go through InstrumentSettings into panel_ and are announced with panelChanged. Measurements go
 * through MeasurementCycle, whose measurementTaken signal lands in takeMeasurement and becomes a
 * row of the open profile. Memory readout and erase go through MemoryOperations. A failure is
 * stored together with whether the link already told the user, and failureMessage turns it into
 * text.
 */
#include "session/remote_session.h"

#include "assessment/assessment_settings.h"
#include "assessment/row_reading.h"
#include "context/app_context.h"
#include "link/instrument_words.h"
#include "measurement/demo_simulation.h"
#include "measurement/measurement_record.h"
#include "profile/profile_lists.h"
#include "session/settings_rules.h"

using session_messages::Failure;

// Marks the session busy for one operation; the window locks its controls meanwhile.
class RemoteSession::BusyScope {
public:
    explicit BusyScope(RemoteSession& session)
        : session_(session), operation_(session.context_.transceiver)
    {
        // Busy is set and the previous failure cleared before busyChanged(true) is emitted, so
        // listeners see the new operation's state.
        session_.busy_ = true;
        session_.failure_.reset();
        session_.failureTold_ = false;
        emit session_.busyChanged(true);
    }
    ~BusyScope()
    {
        session_.busy_ = false;
        // Clearing abandoning_ here keeps an abandon meant for this operation from cancelling the
        // next one. The operation_ member is destroyed after this body, so the link operation ends
        // after busyChanged(false).
        session_.abandoning_ = false;
        emit session_.busyChanged(false);
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    RemoteSession& session_;
    Transceiver::OperationScope operation_; // one link box per operation
};

RemoteSession::RemoteSession(AppContext& context, ProfileLists& lists, QObject* parent)
    : QObject(parent), context_(context), lists_(lists),
      instrument_(context.transceiver, context.memory),
      cycle_(context.transceiver, context.memory, context.settings, context.clock),
      memory_(context.transceiver, context.memory, context.settings, lists),
      demo_(context.state.demoActive)
{
    // In demo mode the simulated current and resistance start from the newest stored record.
    if (demo_) {
        const DemoSeed seed = seedFromNewestRecord(context.memory, context.settings);
        demoCurrent_ = seed.current;
        demoResistance_ = seed.resistance;
    }
    connect(&cycle_, &MeasurementCycle::measurementTaken, this, &RemoteSession::takeMeasurement);
}

int RemoteSession::maximumCurrent() const
{
    return settings_rules::maximumCurrent(panel_.optionWord, demo_);
}

// Records which step failed and asks the transceiver whether it already showed the user a box
// about it.
RemoteSession::Outcome RemoteSession::fail(Failure failure)
{
    failure_ = failure;
    failureTold_ = context_.transceiver.failureWasTold();
    return Outcome::Failed;
}

std::optional<Prompter::Message> RemoteSession::failureMessage() const
{
    // Which rows were kept or which slots still hold data is news even after the link's box.
    if (failure_ == Failure::Memory)
        return memory_.failureMessage(context_.state.language);
    // For any other failure there is nothing to say once the link has told it.
    if (!failure_ || failureTold_)
        return std::nullopt;
    return session_messages::failed(*failure_, context_.state.language);
}

// A live read-back the instrument refuses returns before panel_.firmware changes. Once the
// firmware number arrives it is stored before readBack, so a later failing read-back keeps it.
RemoteSession::Outcome RemoteSession::readInstrumentSettings()
{
    if (busy_)
        return Outcome::Refused;
    BusyScope busy(*this);
    int firmware = InstrumentSettings::DemoFirmware;
    if (demo_) {
        instrument_.beginDemoReadBack();
    } else {
        const std::optional<int> reported = instrument_.beginReadBack();
        if (!reported)
            return fail(Failure::ReadBack);
        firmware = *reported;
    }
    panel_.firmware = firmware;
    return readBack();
}

// Sends only the firmware query; its answer value is not used.
RemoteSession::Outcome RemoteSession::probeInstrument()
{
    if (busy_)
        return Outcome::Refused;
    BusyScope busy(*this);
    return instrument_.queryFirmware() ? Outcome::Done : fail(Failure::ReadBack);
}

RemoteSession::Outcome RemoteSession::refreshInstrumentSettings()
{
    if (busy_)
        return Outcome::Refused;
    BusyScope busy(*this);
    return readBack();
}

RemoteSession::Outcome RemoteSession::readOptionWord()
{
    if (busy_)
        return Outcome::Refused;
    BusyScope busy(*this);
    const std::optional<int> word = instrument_.readOptionWord();
    if (!word)
        return fail(Failure::ReadBack);
    // In demo mode the instrument-only bits are masked off, as in readBack.
    panel_.optionWord = demo_ ? (*word & option::DemoClearedMask) : *word;
    emit panelChanged();
    return Outcome::Done;
}

// Has no busy check or BusyScope of its own, because it runs inside the scope of the operation
// that calls it.
RemoteSession::Outcome RemoteSession::readBack()
{
    const std::optional<InstrumentReadBack> read = instrument_.readBack(demo_);
    if (!read) {
        // The window keeps showing what was read before; the firmware number, if it came, too.
        emit panelChanged();
        return fail(Failure::ReadBack);
    }
    panel_.optionWord = read->optionWord;
    panel_.clampSensRaw = read->clampSensRaw;
    panel_.rampTimes = read->rampTimes;
    if (demo_) {
        // The demo has no clamp and none of the instrument-only switches.
        panel_.clampOn = false;
        panel_.optionWord &= option::DemoClearedMask;
        // The demo's set current is the session's own demoCurrent_, not a value read from memory.
        panel_.setCurrent = demoCurrent_;
    } else {
        panel_.clampOn = read->clampOn;
        panel_.setCurrent = settings_rules::shownSetCurrent(read->setCurrent);
    }
    emit panelChanged();
    return Outcome::Done;
}

RemoteSession::Outcome RemoteSession::selectPreset(int amperes, bool immediateStart)
{
    if (busy_)
        return Outcome::Refused;
    BusyScope busy(*this);
    // panel_ and demoCurrent_ change only after selectCurrent succeeds. With immediateStart the
    // measurement runs inside the same busy scope, so busyChanged(false) comes only after it.
    if (!instrument_.selectCurrent(amperes))
        return fail(Failure::Setting);
    panel_.setCurrent = amperes;
    if (demo_)
        demoCurrent_ = amperes;
    emit currentSelected(amperes);
    if (!immediateStart)
        return Outcome::Done;
    return runMeasurement();
}

RemoteSession::Outcome RemoteSession::setOption(int bit, bool on)
{
    if (busy_)
        return Outcome::Refused;
    BusyScope busy(*this);
    // Example: optionWord 0x05 with bit 0x02 on gives 0x07; off gives 0x05 & ~0x02 = 0x05. panel_
    // keeps the new word only if the write succeeded.
    const int word = on ? (panel_.optionWord | bit) : (panel_.optionWord & ~bit);
    const bool written = instrument_.writeOptionWord(word);
    if (written)
        panel_.optionWord = word;
    emit panelChanged(); // a box clicked in vain shows the instrument's state again
    return written ? Outcome::Done : fail(Failure::Setting);
}

RemoteSession::Outcome RemoteSession::setClamp(bool on)
{
    if (busy_)
        return Outcome::Refused;
    BusyScope busy(*this);
    const bool written = instrument_.writeClamp(on);
    if (written)
        panel_.clampOn = on;
    emit panelChanged();
    return written ? Outcome::Done : fail(Failure::Setting);
}

RemoteSession::Outcome RemoteSession::setClampSensitivity(int raw)
{
    if (busy_)
        return Outcome::Refused;
    BusyScope busy(*this);
    const bool written = instrument_.writeClampSensitivity(raw);
    if (written)
        panel_.clampSensRaw = raw;
    emit panelChanged();
    return written ? Outcome::Done : fail(Failure::Setting);
}

RemoteSession::Outcome RemoteSession::printOnInstrument()
{
    if (busy_)
        return Outcome::Refused;
    BusyScope busy(*this);
    return instrument_.printOnInstrument() ? Outcome::Done : fail(Failure::PrintCommand);
}

RemoteSession::Outcome RemoteSession::startStop(const RunRequest& request)
{
    // During a continuous run this call is the stop request. It is checked before busy_ because
    // the running measurement holds the session busy.
    if (continuousRunning_) {
        requestStop();
        return Outcome::Done;
    }
    if (busy_)
        return Outcome::Refused;
    BusyScope busy(*this);
    // The read-back comes first, so the run uses the instrument's current option word and ramp
    // times; a failed read-back ends the call as Failed. The singleRunsOnly refusal is judged on
    // that fresh word.
    if (const Outcome read = readBack(); read != Outcome::Done)
        return read;
    if (request.singleRunsOnly && (panel_.optionWord & option::Continuous))
        return Outcome::Refused;
    return runMeasurement(request);
}

RemoteSession::Outcome
RemoteSession::readInstrumentMemory(MemoryOperations::AlreadyHeld alreadyHeld)
{
    // A readout needs an open profile to take the rows; without one it is refused.
    if (busy_ || !lists_.isOpen())
        return Outcome::Refused;
    BusyScope busy(*this);
    RecordReader::Settings settings;
    settings.optionWord = panel_.optionWord;
    settings.demo = demo_;
    return memoryOutcome(memory_.readout(settings, alreadyHeld));
}

RemoteSession::Outcome RemoteSession::eraseInstrumentMemory()
{
    if (busy_)
        return Outcome::Refused;
    BusyScope busy(*this);
    return memoryOutcome(memory_.erase(demo_));
}

RemoteSession::Outcome RemoteSession::memoryOutcome(MemoryOperations::End end)
{
    switch (end) {
    case MemoryOperations::End::Complete: return Outcome::Done;
    // A stop noticed between slots counts as Cancelled. A link failure becomes Failure::Memory,
    // whose message failureMessage gives even when the link already showed a box.
    case MemoryOperations::End::Stopped: return Outcome::Cancelled;
    case MemoryOperations::End::LinkFailed: break;
    }
    return fail(Failure::Memory);
}

void RemoteSession::requestStop()
{
    cycle_.stop();
    // Both are stopped. MemoryOperations clears its flag when its next operation begins, so a stop
    // sent while it is idle has no lasting effect there.
    memory_.stop();
}

void RemoteSession::abandon()
{
    if (!busy_)
        return;
    // Only while busy; a runMeasurement reached afterwards within the same operation, as after
    // selectPreset, returns Cancelled without starting.
    abandoning_ = true;
    cycle_.abandon();
    memory_.stop();
}

MeasurementCycle::Run RemoteSession::currentRun() const
{
    MeasurementCycle::Run run;
    run.optionWord = panel_.optionWord;
    run.rampTimes = panel_.rampTimes;
    run.clampOn = panel_.clampOn;
    run.clampSensRaw = panel_.clampSensRaw;
    run.demo = demo_;
    run.demoCurrent = demoCurrent_;
    run.demoResistance = demoResistance_;
    // The demo's clamp sensitivity is the raw value divided by 100: raw 1000 gives 10.0.
    run.demoClampSensitivity = panel_.clampSensRaw / 100.0;
    return run;
}

RemoteSession::Outcome RemoteSession::runMeasurement(const RunRequest& request)
{
    if (abandoning_)
        return Outcome::Cancelled;
    // run_ keeps the request so takeMeasurement, called during cycle_.run, can name the row's
    // measuring point.
    run_ = request;
    const MeasurementCycle::Run run = currentRun();
    const bool continuous = run.optionWord & option::Continuous;
    // continuousRunning_ is true only while cycle_.run is running, which is what lets startStop
    // act as the stop button. The failure kind reported depends on whether the run was continuous.
    continuousRunning_ = continuous;
    if (continuous)
        emit continuousRunStarted();
    const MeasurementCycle::Result result = cycle_.run(run);
    continuousRunning_ = false;
    switch (result) {
    case MeasurementCycle::Result::Completed: return Outcome::Done;
    case MeasurementCycle::Result::Cancelled: return Outcome::Cancelled;
    case MeasurementCycle::Result::Failed: break;
    }
    return fail(continuous ? Failure::ContinuousRun : Failure::Measurement);
}

void RemoteSession::takeMeasurement(const TakenMeasurement& taken)
{
    // The panel's clamp sensitivity follows the value the measurement reports.
    panel_.clampSensRaw = taken.extras.clampSensRaw;
    // sideFileError_ is cleared first, so afterwards it holds only this measurement's side-file
    // error.
    sideFileError_.clear();
    MeasurementRecord row = buildMeasurementRecord(lists_.nextPointNumber(), taken.record,
                                                   taken.extras, taken.clampCurrentMeasured);
    // Named before it is inserted, so the journal holds the row as it will be saved.
    if (!run_.measuringPoint.isEmpty())
        row[RecordField::MeasPnt] = run_.measuringPoint;
    // Without an open profile the row is not inserted, but it is still emitted with
    // measurementTaken.
    if (lists_.isOpen()) {
        lists_.insertMeasurement(row, RowOrigin::measure());
        // The correction to a reference temperature applies only where the instrument did not
        // compensate itself; the option word was read back just before this run.
        if (!profileBasePath_.isEmpty())
            sideFileError_ =
                side_file::noteCompensation(profileBasePath_,
                                            row_reading::rowKey(lists_.measurementRecords(), 0),
                                            panel_.optionWord & option::TemperatureCompensation)
                    .value_or(QString());
    }
    // The rowKey above reads row 0, where insertMeasurement puts the new row on top of the lists.
    emit measurementTaken(taken, row);
}
