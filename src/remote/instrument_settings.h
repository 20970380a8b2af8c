#pragma once

#include <array>
#include <optional>

class InstrumentMemory;
class Transceiver;

// The telegram sequences that change or read the instrument's settings. Every change is
// bracketed by a write phase: "T8" before, "T7" after (or "A1" for the measuring current).
// Results of the single exchanges are not evaluated: the next read-back shows what the
// instrument really holds.
class InstrumentSettings {
public:
    InstrumentSettings(Transceiver& link, InstrumentMemory& memory) : link_(link), memory_(memory)
    {
    }

    // Word 18 and "A1": the instrument measures with this current from now on.
    void selectCurrent(int amperes);
    // Word 1 with the whole option word.
    void writeOptionWord(int optionWord);
    // Word 29: 1 on, 0 off.
    void writeClamp(bool on);
    // Word 30, in 0.01 mV/A.
    void writeClampSensitivity(int raw);
    // "A2": the instrument prints its last result.
    bool printOnInstrument();

    // "A3", "T7" and the firmware query that open a read-back: the firmware number, or nothing
    // when the instrument did not accept remote control ("A3" failed).
    std::optional<int> beginReadBack();

    // One memory word; its value stays in the transceiver's received value after a failure.
    bool read(int address);
    int lastValue() const;

    Transceiver& link() { return link_; }
    InstrumentMemory& memory() { return memory_; }

private:
    void openWritePhase();
    void closeWritePhase();

    Transceiver& link_;
    InstrumentMemory& memory_;
};

// The settings read back from the instrument memory.
struct InstrumentReadBack {
    int optionWord = 0;
    bool clampOn = false;
    int clampSensRaw = 0;
    int setCurrent = 0;
    std::array<int, 3> rampTimes{}; // rise, hold, fall in ms
};
