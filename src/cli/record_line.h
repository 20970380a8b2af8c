#pragma once

#include "measurement/measurement_record.h"

// A Measurement record as one line: its nineteen fields separated by ";".
inline QString recordLine(const MeasurementRecord& record)
{
    return record.toStringList().join(QLatin1Char(';'));
}
