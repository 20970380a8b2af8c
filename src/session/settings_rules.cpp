/*
 * Implements the settings panel's entry rules as free functions: entries are parsed with
 * isNumericValue and numericValue, floored or rounded, and kept within limits, and raw memory
 * words are mapped to shown values.
 */
#include "session/settings_rules.h"

#include "link/entry_values.h"
#include "link/instrument_words.h"

#include <cmath>

namespace settings_rules {

int maximumCurrent(int optionWord, bool demo)
{
    if (demo)
        return 600;
    const int model = optionWord & option::ModelMask;
    // Only the model bits count; 0x10 and 0x30 both mean the 600 A model.
    return (model == 0x10 || model == 0x30) ? 600 : 200;
}

std::optional<int> presetFromEntry(const QString& text, int maximumCurrent)
{
    if (!isNumericValue(text))
        return std::nullopt;
    // "12.7" with a 200 A maximum becomes 12, and checkPresetEntry marks it adjusted because 12.7
    // differs from 12; "700" becomes 200.
    const double floored = std::floor(numericValue(text));
    if (floored > maximumCurrent)
        return maximumCurrent;
    if (floored < MinimumCurrent)
        return MinimumCurrent;
    return static_cast<int>(floored);
}

PresetEntry checkPresetEntry(const QString& text, int maximumCurrent, int previous)
{
    const std::optional<int> amperes = presetFromEntry(text, maximumCurrent);
    if (!amperes)
        return {previous, true};
    return {*amperes, numericValue(text) != *amperes};
}

std::optional<double> clampSensitivityFromEntry(const QString& text)
{
    if (!isNumericValue(text))
        return std::nullopt;
    return clampValue(numericValue(text), 0.01, 20.0);
}

int clampSensitivityRaw(double millivoltsPerAmpere)
{
    // Under the default rounding mode 0.125 mV/A gives 12.5, which rounds to 12.
    return static_cast<int>(std::nearbyint(millivoltsPerAmpere * 100.0));
}

int shownSetCurrent(int word18)
{
    return (word18 < 0 || word18 > 600) ? 200 : word18;
}

} // namespace settings_rules
