#pragma once

#include "remote/record_decoder.h"

// The instrument memory words the remote window reads and writes, and the option word's bits.
namespace word {
inline constexpr int OptionWord = 1;
inline constexpr int SetCurrent = 18;
inline constexpr int RiseTime = 21;
inline constexpr int HoldTime = 22;
inline constexpr int FallTime = 23;
inline constexpr int Clamp = 29;
inline constexpr int ClampSensitivity = 30; // 0.01 mV/A
inline constexpr int RecordCount = RecordCountAddress;
inline constexpr int SerialNumber = 34;
inline constexpr int TemperatureCoefficient = 40; // 0.00001 1/K
} // namespace word

namespace option {
inline constexpr int Continuous = 0x0001;
inline constexpr int TwelveHour = OptionTwelveHour;
inline constexpr int MonthFirst = OptionMonthFirst;
inline constexpr int Buzzer = 0x0008;
inline constexpr int ModelMask = 0x0030;
inline constexpr int TemperatureCompensation = 0x0100;
inline constexpr int PrintAll = 0x0200;
// The switches that only the instrument uses; the demo mode clears them.
inline constexpr int DemoClearedMask = ~(Continuous | Buzzer | TemperatureCompensation | PrintAll);
} // namespace option
