/*
 * Turns the typed demo entries into values within their ranges and tells whether the result
 * differs from what was typed.
 */
#include "measurement/demo_entry.h"

#include "link/entry_values.h"

#include <cmath>

namespace demo_entry {

Entry<int> current(const QString& text)
{
    // The current is rounded to whole amperes, so "12.6" gives 13 and counts as adjusted.
    const int amperes = int(std::nearbyint(clampValue(text, MinimumCurrent, MaximumCurrent)));
    return {amperes, !isNumericValue(text) || numericValue(text) != amperes};
}

Entry<double> resistance(const QString& text)
{
    const double milliohm = clampValue(text, 0, MaximumResistance);
    return {milliohm, !isNumericValue(text) || numericValue(text) != milliohm};
}

bool isCurrent(int amperes)
{
    return amperes >= MinimumCurrent && amperes <= MaximumCurrent;
}

} // namespace demo_entry
