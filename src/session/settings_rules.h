#pragma once

#include <QString>

#include <optional>

// The validation rules of the settings panel's entry fields, apart from any window.
namespace settings_rules {

inline constexpr int MinimumCurrent = 2;

// 600 A in demo mode and for the 600 A model (option bits 0x30 = 0x10 or 0x30), else 200 A.
int maximumCurrent(int optionWord, bool demo);

// A preset current from an entry: rounded down to whole amperes, limited to the maximum and
// then to 2 A. Nothing for an empty or non-numeric entry (the field then shows the old preset).
std::optional<int> presetFromEntry(const QString& text, int maximumCurrent);

// A preset entry checked against the instrument: the current it gets, and whether that differs
// from what was typed (not a number, a fraction, or outside 2 A .. maximum).
struct PresetEntry {
    int amperes = 0;
    bool adjusted = false;
};
// previous: the preset the field showed before, kept for an entry that is not a number.
PresetEntry checkPresetEntry(const QString& text, int maximumCurrent, int previous);

// A CT sensitivity in mV/A from an entry, limited to 0.01 .. 20; nothing when not numeric.
std::optional<double> clampSensitivityFromEntry(const QString& text);
// The sensitivity as the instrument keeps it, 0.01 mV/A, halves to the even neighbour.
int clampSensitivityRaw(double millivoltsPerAmpere);

// The set current shown for memory word 18: outside 0..600 it shows 200.
int shownSetCurrent(int word18);

} // namespace settings_rules
