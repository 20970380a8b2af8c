#pragma once

#include <array>
#include <optional>

class InstrumentMemory;
class Transceiver;

// The settings read back from the instrument memory.
struct InstrumentReadBack {
    int optionWord = 0;
    bool clampOn = false;
    int clampSensRaw = 0;
    int setCurrent = 0; // word 18 as read; the window shows 200 for values outside 0..600
    std::array<int, 3> rampTimes{}; // rise, hold, fall in ms
};

// The telegram sequences that change or read the instrument's settings. Every change is
// bracketed by a write phase: "T8" before, "T7" after (or "A1" for the measuring current).
// Each sequence stops at its first exchange that fails and says so in its result.
class InstrumentSettings {
public:
    InstrumentSettings(Transceiver& link, InstrumentMemory& memory) : link_(link), memory_(memory)
    {
    }

    // Word 18 and "A1": the instrument measures with this current from now on.
    bool selectCurrent(int amperes);
    // Word 1 with the whole option word.
    bool writeOptionWord(int optionWord);
    // Word 29: 1 on, 0 off.
    bool writeClamp(bool on);
    // Word 30, in 0.01 mV/A.
    bool writeClampSensitivity(int raw);
    // "A2": the instrument prints its last result.
    bool printOnInstrument();

    // "A3", "T7" and the firmware query that open a read-back: the firmware number, or nothing
    // when the instrument did not accept remote control ("A3" failed).
    std::optional<int> beginReadBack();
    // The firmware query ("T9" with value 1) alone: false when the instrument did not answer.
    bool queryFirmware();
    // The demo mode's stand-in for it: the simulated ramp times (1000, 3000, 1000 ms) go into the
    // mirror, and the firmware counts as current.
    static constexpr int DemoFirmware = 999;
    void beginDemoReadBack();
    // The option word, clamp, sensitivity, set current and ramp words; nothing when a read
    // failed. In demo mode the mirror answers, and clamp and set current are not read (the demo
    // has neither).
    std::optional<InstrumentReadBack> readBack(bool demo);
    std::optional<int> readOptionWord();

    Transceiver& link() { return link_; }
    InstrumentMemory& memory() { return memory_; }

private:
    bool openWritePhase();
    // One word inside its own write phase.
    bool writeWord(int address, int value);
    bool closeWritePhase();
    bool read(int address, int& into);

    Transceiver& link_;
    InstrumentMemory& memory_;
};
