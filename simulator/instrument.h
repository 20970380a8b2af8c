#pragma once

#include "clocks.h"
#include "measurement.h"
#include "ramp_cycle.h"

#include <QByteArray>
#include <QList>

#include <array>

namespace sim {

enum class Model { Amps200, Amps600 };

// A word stored by "T1", and whether "T8" had opened a write phase for it.
struct MemoryWrite {
    int address = 0;
    quint16 value = 0;
    bool insideWritePhase = false;
    bool operator==(const MemoryWrite&) const = default;
};

// The micro-ohmmeter's firmware as a pure object: one request telegram in, the answer bytes out.
// It keeps the memory words, runs measurements on the current ramp and files them in the ring
// of record slots. No I/O; time comes from the injected clocks.
class Instrument {
public:
    static constexpr int MemoryWords = 512;
    // Memory words the instrument itself uses.
    static constexpr int OptionWordAddress = 1;
    static constexpr int SetCurrentAddress = 18;
    static constexpr int RiseTimeAddress = 21;
    static constexpr int HoldTimeAddress = 22;
    static constexpr int FallTimeAddress = 23;
    static constexpr int ClampOnAddress = 29;
    static constexpr int ClampSensitivityAddress = 30;
    static constexpr int RecordCountAddress = 31;
    static constexpr int SerialNumberAddress = 34;
    static constexpr int AlphaAddress = 40;
    static constexpr quint16 ContinuousModeBit = 0x0001;
    static constexpr quint16 ModelBits = 0x0030;

    explicit Instrument(Clocks clocks = Clocks::system());

    // Answers one 11-character request: acknowledge line, data line plus acknowledge line, or
    // the error line for anything malformed, mis-summed, unknown or refused.
    QByteArray handle(QByteArrayView request);

    // Files the measurements whose ramp has ended by now. handle() does this itself; call it
    // before looking at the memory from outside.
    void advance();

    // Changes from outside first file the measurements that ended before them, so that each is
    // filed with the settings it ran with.
    void setClocks(Clocks clocks);
    void setResistance(double ohm);
    double resistance() const { return resistanceOhm_; }
    void setFirmware(int number) { firmware_ = number; }
    int firmware() const { return firmware_; }
    void setTemperature(int tenthsCelsius);
    int temperature() const { return temperature_; }
    void setClampReversed(bool reversed);
    bool clampReversed() const { return clampReversed_; }
    void setSerialNumber(quint16 serial) { setWord(SerialNumberAddress, serial); }
    void setAlpha(quint16 alpha) { setWord(AlphaAddress, alpha); }
    void setOptionWord(quint16 option) { setWord(OptionWordAddress, option); }
    void setModel(Model model);
    Model model() const;
    int maximumCurrent() const { return model() == Model::Amps600 ? 600 : 200; }

    // Out-of-range addresses are ignored on write and read as 0.
    void setWord(int address, quint16 value);
    quint16 word(int address) const;

    quint16 statusWord() const; // at the present time, after advance()
    bool writePhaseOpen() const { return writePhaseOpen_; }
    // The latest MaxLoggedWrites words stored by "T1".
    static constexpr qsizetype MaxLoggedWrites = 100000;
    const QList<MemoryWrite>& writes() const { return writes_; }
    void clearWrites() { writes_.clear(); }

    // The last filed measurement, whose voltages "B0".."B5" report.
    const Measurement& lastMeasurement() const { return last_; }

private:
    QByteArray answerTo(QByteArrayView code, int value);
    QByteArray startKey();
    qint32 voltageHalf(char digit) const;
    MeasurementInputs measurementInputs() const;
    RampTimes rampTimes() const;
    void fileMeasurement();

    Clocks clocks_;
    std::array<quint16, MemoryWords> memory_{};
    int selectedAddress_ = 0;
    bool writePhaseOpen_ = false;
    QList<MemoryWrite> writes_;
    RampCycle ramp_;
    double resistanceOhm_ = 1.675e-3;
    int firmware_ = 412;
    int temperature_ = 231;
    int lastTemperature_ = 231;
    bool clampReversed_ = false;
    Measurement last_;
};

} // namespace sim
