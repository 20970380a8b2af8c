#pragma once

// The instrument's memory words, the bits of its option word and of its status word: one set of
// names for the windows, the demo, the session, the command line and the simulator.
namespace word {
inline constexpr int OptionWord = 1;
inline constexpr int SetCurrent = 18;
inline constexpr int RiseTime = 21;
inline constexpr int HoldTime = 22;
inline constexpr int FallTime = 23;
inline constexpr int Clamp = 29;
inline constexpr int ClampSensitivity = 30; // 0.01 mV/A
inline constexpr int RecordCount = 31;      // number of the slot written next, 0..99
inline constexpr int SerialNumber = 34;
inline constexpr int TemperatureCoefficient = 40; // 0.00001 1/K
inline constexpr int RecordSlotCount = 100;

// Memory address of word `index` (0..3) of record slot `slot`.
constexpr int recordSlot(int slot, int index = 0)
{
    return 110 + 4 * slot + index;
}
} // namespace word

namespace option {
inline constexpr int Continuous = 0x0001;
inline constexpr int TwelveHour = 0x0002; // 12-hour time texts
inline constexpr int MonthFirst = 0x0004; // MM.DD.YY date texts
inline constexpr int Buzzer = 0x0008;
inline constexpr int ModelMask = 0x0030; // 0x10 or 0x30: the 600 A model, else 200 A
inline constexpr int TemperatureCompensation = 0x0100;
inline constexpr int PrintAll = 0x0200;
// The switches that only the instrument uses; the demo mode clears them.
inline constexpr int DemoClearedMask = ~(Continuous | Buzzer | TemperatureCompensation | PrintAll);
} // namespace option

// The low byte of the status word ("TB") drives the lamps.
namespace status {
inline constexpr int MicroohmRange = 0x02;
inline constexpr int MilliohmRange = 0x04;
inline constexpr int Rising = 0x10;
inline constexpr int Holding = 0x20;
inline constexpr int CurrentOff = 0x40; // the measuring current differs from the set current
inline constexpr int Falling = 0x80;
} // namespace status
