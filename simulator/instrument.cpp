/*
 * Plays the instrument's firmware. handle() first files any measurements whose ramp has ended,
 * then checks frame and checksum, and then passes the two-character code and decoded value to
 * answerTo. Most codes read or write memory_, either through the address that T0 selected or at
 * fixed addresses, and A0 starts or stops the ramp. advance() turns the ramp's completed cycles
 * into records through fileMeasurement, and every outside setter calls it first so that a finished
 * measurement is filed with the settings it ran under. The ring of record slots lives in memory_
 * itself, indexed by the count word at RecordCountAddress.
 */
#include "instrument.h"

#include "link/telegram.h"
#include "record_slot.h"

namespace sim {

namespace {

bool isUpperHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// The fixed frame, upper-case hex digits for value and checksum, and a checksum that holds.
bool isWellFormed(QByteArrayView request)
{
    if (request.size() != telegram::LineLength || request[0] != ':' || request[9] != '\r' ||
        request[10] != '\n')
        return false;
    // The value field must be upper-case hex; the checksum then has to bring the character sum to
    // a multiple of 256, e.g. a sum of 0x2C3 needs checksum 0x3D, giving 0x300.
    for (int i = 3; i <= 8; ++i)
        if (!isUpperHexDigit(request[i]))
            return false;
    const int checksum =
        telegram::hexDigitValue(request, 8) * 16 + telegram::hexDigitValue(request, 9);
    return (telegram::telegramCharSum(request) + checksum) % 256 == 0;
}

QByteArray acknowledge()
{
    return telegram::AcknowledgeLine.toByteArray();
}

QByteArray refuse()
{
    return telegram::ErrorLine.toByteArray();
}

// The instrument tags its data line with the request's code.
QByteArray dataAnswer(QByteArrayView code, qint32 value)
{
    return telegram::frameDataLine(code, value) + acknowledge();
}

} // namespace

Instrument::Instrument(Clocks clocks) : clocks_(std::move(clocks))
{
    memory_[OptionWordAddress] = 0x0010; // 600 A model
    memory_[SetCurrentAddress] = 100;
    memory_[RiseTimeAddress] = 1000;
    memory_[HoldTimeAddress] = 3000;
    memory_[FallTimeAddress] = 1000;
    memory_[ClampSensitivityAddress] = 1000;
    memory_[SerialNumberAddress] = 1234;
    memory_[AlphaAddress] = 393;
}

void Instrument::setClocks(Clocks clocks)
{
    advance();
    clocks_ = std::move(clocks);
}

void Instrument::setResistance(double ohm)
{
    advance();
    resistanceOhm_ = ohm;
}

void Instrument::setTemperature(int tenthsCelsius)
{
    advance();
    temperature_ = tenthsCelsius;
}

void Instrument::setClampReversed(bool reversed)
{
    advance();
    clampReversed_ = reversed;
}

QByteArray Instrument::handle(QByteArrayView request)
{
    advance();
    if (!isWellFormed(request))
        return refuse();
    return answerTo(request.sliced(1, 2), telegram::decodeValue(request));
}

QByteArray Instrument::answerTo(QByteArrayView code, int value)
{
    // Only the low 16 bits count, e.g. a value of -1 becomes 0xFFFF, which T0 refuses because it
    // is not below MemoryWords.
    const quint16 word16 = static_cast<quint16>(value);
    if (code == "T0") {
        if (word16 >= MemoryWords)
            return refuse();
        selectedAddress_ = word16;
        return acknowledge();
    }
    if (code == "T1") {
        // The store happens whether or not a write phase is open; the phase is only recorded in
        // the log entry.
        memory_[selectedAddress_] = word16;
        // When the log is full, the oldest entry is dropped to make room.
        if (writes_.size() >= MaxLoggedWrites)
            writes_.removeFirst();
        writes_.append({selectedAddress_, word16, writePhaseOpen_});
        return acknowledge();
    }
    if (code == "T2")
        return dataAnswer(code, memory_[selectedAddress_]);
    if (code == "T7") {
        writePhaseOpen_ = false;
        return acknowledge();
    }
    if (code == "T8") {
        // Only the exact key opens the phase; any other value is refused and leaves the phase
        // unchanged.
        if (value != telegram::WritePhaseKey)
            return refuse();
        writePhaseOpen_ = true;
        return acknowledge();
    }
    if (code == "T9") {
        if (value == 1)
            return dataAnswer(code, firmware_);
        if (value == 3)
            return dataAnswer(code, lastTemperature_);
        return refuse();
    }
    if (code == "TB")
        return dataAnswer(code, statusWord());
    if (code == "TC")
        return dataAnswer(code, memory_[SerialNumberAddress]);
    if (code == "A0")
        return startKey();
    if (code == "A1") {
        // Setting the current ends the write phase that stored it, as "T7" would.
        memory_[SetCurrentAddress] = word16;
        writePhaseOpen_ = false;
        return acknowledge();
    }
    if (code == "A2" || code == "A3")
        return acknowledge();
    // B0 to B5 cover three voltages, each split into two 16-bit halves.
    if (code[0] == 'B' && code[1] >= '0' && code[1] <= '5')
        return dataAnswer(code, voltageHalf(code[1]));
    return refuse();
}

QByteArray Instrument::startKey()
{
    const qint64 now = clocks_.monotonicMs();
    // A0 toggles the ramp: a press during a running ramp stops it, otherwise it starts with the
    // stored times and the continuous-mode bit.
    if (ramp_.isRunning())
        ramp_.pressStop(now);
    else
        ramp_.start(now, rampTimes(), memory_[OptionWordAddress] & ContinuousModeBit);
    return acknowledge();
}

qint32 Instrument::voltageHalf(char digit) const
{
    // Even digits give the low half and odd digits the high half, e.g. with uShunt 0x00012345, B2
    // gives 0x2345 and B3 gives 0x0001.
    const int index = digit - '0';
    const qint32 voltages[] = {last_.uEut, last_.uShunt, last_.uClamp};
    const quint32 voltage = static_cast<quint32>(voltages[index / 2]);
    return static_cast<qint32>(index % 2 == 0 ? voltage & 0xFFFF : voltage >> 16);
}

void Instrument::advance()
{
    // Several cycles may have ended since the last call; each one is filed in turn.
    const int completed = ramp_.advance(clocks_.monotonicMs(), rampTimes());
    for (int i = 0; i < completed; ++i)
        fileMeasurement();
}

void Instrument::fileMeasurement()
{
    last_ = measure(measurementInputs());
    lastTemperature_ = temperature_;
    // The count is an ordinary memory word: one the instrument could not have written itself
    // restarts the ring instead of filing the record outside it.
    const int count = memory_[RecordCountAddress];
    // Example: count 5 fills slot 5 and stores 6, the last slot stores 0, and a count of
    // RecordSlotCount or more writes slot 0.
    const int slot = count < RecordSlotCount ? count : 0;
    const auto words =
        encodeRecordSlot({last_.value, last_.milliohmRange, last_.currentA, clocks_.now()});
    for (int k = 0; k < RecordSlotWords; ++k)
        memory_[RecordSlotBase + RecordSlotWords * slot + k] = words[k];
    memory_[RecordCountAddress] = static_cast<quint16>((slot + 1) % RecordSlotCount);
}

MeasurementInputs Instrument::measurementInputs() const
{
    return {resistanceOhm_,
            static_cast<qint16>(memory_[SetCurrentAddress]),
            maximumCurrent(),
            static_cast<qint16>(memory_[ClampSensitivityAddress]),
            memory_[ClampOnAddress] != 0,
            clampReversed_};
}

RampTimes Instrument::rampTimes() const
{
    return {memory_[RiseTimeAddress], memory_[HoldTimeAddress], memory_[FallTimeAddress]};
}

quint16 Instrument::statusWord() const
{
    const RampPhase phase = ramp_.phase(clocks_.monotonicMs());
    // While idle, the status word is 0 and no measurement is made.
    if (phase == RampPhase::Idle)
        return 0;
    const Measurement present = measure(measurementInputs());
    // The range bit comes from a fresh measurement at this moment, not from the last filed one.
    quint16 status = present.milliohmRange ? 0x04 : 0x02;
    if (present.currentDiffers)
        status |= 0x40;
    if (phase == RampPhase::Rising)
        status |= 0x10;
    else if (phase == RampPhase::Holding)
        status |= 0x20;
    else
        status |= 0x80;
    return status;
}

void Instrument::setModel(Model model)
{
    advance();
    // Only the model bits are replaced, so the continuous-mode bit and other option bits survive.
    const quint16 bits = model == Model::Amps600 ? 0x0010 : 0x0000;
    memory_[OptionWordAddress] = (memory_[OptionWordAddress] & ~ModelBits) | bits;
}

Model Instrument::model() const
{
    const quint16 bits = memory_[OptionWordAddress] & ModelBits;
    // The bit patterns 0x10 and 0x30 read as the 600 A model; 0x00 and 0x20 read as the 200 A
    // model.
    return bits == 0x0010 || bits == 0x0030 ? Model::Amps600 : Model::Amps200;
}

void Instrument::setWord(int address, quint16 value)
{
    advance();
    if (address >= 0 && address < MemoryWords)
        memory_[address] = value;
}

quint16 Instrument::word(int address) const
{
    return address >= 0 && address < MemoryWords ? memory_[address] : 0;
}

} // namespace sim
