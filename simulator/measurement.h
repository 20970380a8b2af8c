#pragma once

#include <QtGlobal>

namespace sim {

// What the instrument's electronics would see for a given test object. Kept apart from the
// telegram handling so that the numbers can be checked without a ramp.
struct MeasurementInputs {
    double resistanceOhm = 0.0;
    int setCurrentA = 0;        // memory word 18 (signed)
    int maximumCurrentA = 0;    // 200 or 600 by model
    int clampSensitivity = 0;   // memory word 30, 0.01 mV/A
    bool clampOn = false;       // memory word 29 non-zero
    bool clampReversed = false; // a clamp put on the wrong way round reads negative
};

struct Measurement {
    quint32 value = 0;
    bool milliohmRange = false;
    int currentA = 0;
    bool currentDiffers = false; // the current could not reach the set current
    qint32 uEut = 0;             // all three voltages in 0.01 mV
    qint32 uShunt = 0;
    qint32 uClamp = 0;
};

// The source cannot drive more than this across the test object; a high resistance therefore
// gets less than the set current and lights the I<>Iset lamp.
inline constexpr double ComplianceVolts = 5.0;
// The instrument's internal current shunt.
inline constexpr double ShuntOhm = 0.25e-3;
// Readings that round to fewer than 10000 tenths of a microohm (below 1 mΩ) use the microohm
// range; everything else the milliohm range, where 1000000 µΩ (1 Ω) and above is over range.
inline constexpr quint32 MicroohmRangeLimit = 10000;

Measurement measure(const MeasurementInputs& inputs);

} // namespace sim
