/*
 * Derives the reading, the driven current and the three voltages the instrument would report for a
 * test object's resistance under the given settings. The resistance is first made finite and
 * non-negative, then scaled to tenths of a microohm, and at or above MicroohmRangeLimit it is
 * scaled to microohms instead. The current is cut to the model's maximum and to what
 * ComplianceVolts can push through the resistance. The voltages follow from Ohm's law in
 * hundredths of a millivolt, each clamped to qint32.
 */
#include "measurement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sim {

namespace {

constexpr quint32 MaximumValue = 0xFFFFF; // the slot holds 20 bits

quint32 roundedReading(double scaled)
{
    if (!(scaled < MaximumValue)) // also catches NaN and infinity
        return MaximumValue;
    // Negative scaled values read as 0.
    return static_cast<quint32>(std::llround(std::max(scaled, 0.0)));
}

qint32 clampedVoltage(double hundredthsOfMillivolt)
{
    constexpr double low = std::numeric_limits<qint32>::min();
    constexpr double high = std::numeric_limits<qint32>::max();
    return static_cast<qint32>(std::llround(std::clamp(hundredthsOfMillivolt, low, high)));
}

int drivenCurrent(const MeasurementInputs& inputs, double resistanceOhm)
{
    int current = std::clamp(inputs.setCurrentA, 0, inputs.maximumCurrentA);
    if (resistanceOhm > 0.0) {
        // Example: 0.5 Ω gives floor(5 / 0.5) = 10 A, so a set current of 200 A drives only 10 A
        // and currentDiffers is set.
        const double compliance = std::floor(ComplianceVolts / resistanceOhm);
        if (compliance < current)
            current = static_cast<int>(compliance);
    }
    // The final clamp keeps the current within the 10 bits a record slot holds.
    return std::clamp(current, 0, 1023);
}

} // namespace

Measurement measure(const MeasurementInputs& inputs)
{
    // A NaN or infinite resistance becomes the largest double. That reads as MaximumValue in the
    // milliohm range, with a compliance current and all voltages of 0.
    const double ohm = std::isfinite(inputs.resistanceOhm) ? std::max(inputs.resistanceOhm, 0.0)
                                                           : std::numeric_limits<double>::max();
    Measurement result;
    const quint32 tenthsMicroohm = roundedReading(ohm * 1e7);
    // Example: 0.0005 Ω gives 5000 tenths and stays in the microohm range; 0.002 Ω gives 20000
    // tenths, so it switches to the milliohm range with a value of 2000 µΩ.
    result.milliohmRange = tenthsMicroohm >= MicroohmRangeLimit;
    result.value = result.milliohmRange ? roundedReading(ohm * 1e6) : tenthsMicroohm;
    result.currentA = drivenCurrent(inputs, ohm);
    result.currentDiffers = result.currentA != inputs.setCurrentA;

    const double amps = result.currentA;
    // Ohms times amps gives volts, and ×1e5 gives 0.01 mV. Example: 100 µΩ at 200 A is 0.02 V,
    // which is 2000.
    result.uEut = clampedVoltage(ohm * amps * 1e5);
    result.uShunt = clampedVoltage(ShuntOhm * amps * 1e5);
    if (inputs.clampOn) {
        // The sensitivity is already in 0.01 mV per ampere, so the product needs no scaling.
        const double clamp = amps * inputs.clampSensitivity;
        result.uClamp = clampedVoltage(inputs.clampReversed ? -clamp : clamp);
    }
    return result;
}

} // namespace sim
