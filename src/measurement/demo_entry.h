#pragma once

#include <QString>

// The demo mode's two entries, the simulated measuring current and resistance that the next demo
// run measures: the window's fields, the command line's options and the values taken over from
// the newest simulated record keep to these ranges.
namespace demo_entry {

inline constexpr int MinimumCurrent = 5;           // A
inline constexpr int MaximumCurrent = 600;         // A
inline constexpr double MaximumResistance = 999.9; // mOhm, from 0

// What an entry gives: the value inside the range (the current in whole amperes, the mid-point
// for a text that is no number), and whether that differs from what was typed.
template <typename T> struct Entry {
    T value{};
    bool adjusted = false;
};
Entry<int> current(const QString& text);
Entry<double> resistance(const QString& text);

bool isCurrent(int amperes);

} // namespace demo_entry
