#pragma once

#include "measurement/measurement_record.h"

#include <QString>
#include <QStringView>

#include <span>

// The two row layouts of the measured-values file. This program writes the full layout (all 19
// fields, zone k holding field k); profiles from older versions have rows in the short layout
// (7 fields), and a newly created profile's title line is the short one.
namespace row_layouts {

// Where the loader finds one field: zone number and the number of characters it reads.
struct ZoneReading {
    int zone;
    int readLength;
    RecordField field;
};

std::span<const ZoneReading> fullLayout();
std::span<const ZoneReading> shortLayout();

// "MeasPnt", "Date", … "Comment", each at its zone.
QString fullTitleLine();
// "Measuring Point", "Value", "Unit", "Current [A]", "Date", "Time", "Comment" in zones.
QString shortTitleLine();

// One measurement as a full-layout line. Every field but the comment keeps within its zone
// (at most 13 characters), so that each field is found at its zone when read back.
QString fullRowLine(const MeasurementRecord& record);

// A line of the measured-values file as a measurement: lines of at least `longRowThreshold`
// characters are read in the full layout, shorter ones in the short layout; fields the layout
// does not carry stay empty.
MeasurementRecord readRowLine(QStringView line, int longRowThreshold);

} // namespace row_layouts
