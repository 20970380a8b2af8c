#pragma once

#include "measurement/measurement_record.h"

#include <optional>

// A row's numbers as the assessment needs them, read from its display texts (the decimal
// separator may be a point or a comma; a profile read back pads its fields with blanks).
namespace row_reading {

struct Resistance {
    double milliohm = 0;
    bool overRange = false; // "----": above every limit, but no number to compare
};

// Nothing for an empty or unreadable value or a unit other than "mOhm"/"uOhm".
std::optional<Resistance> resistance(const MeasurementRecord& row);
// alpha in 1/K and temperature in °C; nothing when either is missing (readout rows).
struct Temperature {
    double alpha = 0;
    double celsius = 0;
};
std::optional<Temperature> temperature(const MeasurementRecord& row);

// A number from a display text: "1,675", ".5", "12.0 ".
std::optional<double> number(const QString& text);

// The measuring point without the blanks a file read-back adds.
inline QString point(const MeasurementRecord& row)
{
    return row[RecordField::MeasPnt].trimmed();
}

// A measuring point's name as names are compared: without surrounding blanks, whatever the case.
QString pointKey(const QString& name);

// The measured and the set current in A; nothing when the row does not give it.
std::optional<double> current(const MeasurementRecord& row);
std::optional<double> setCurrent(const MeasurementRecord& row);

// What identifies a row measured by this program in the side file: date, time, value and serial
// as the profile file gives them back (value 5 and serial 7 characters), "|"-separated.
QString rowKey(const MeasurementRecord& row);
// The key of rows[index] among identical rows: the oldest (lowest in the list, as new rows go on
// top) keeps the plain key, so side files written before the occurrence was added stay right;
// the next identical row above it gets "|2", and so on.
QString rowKey(const QList<MeasurementRecord>& rows, qsizetype index);

} // namespace row_reading
