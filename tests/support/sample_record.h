/*
 * Builds one fixed, fully filled measurement record whose point name and phase vary with the given
 * number.
 */
#pragma once

#include "measurement/measurement_record.h"

#include <QStringList>

// A complete measurement record as the instrument gives one, numbered "Mp:<number>", for the
// protocol and export tests and their benchmark.
inline MeasurementRecord record(int number)
{
    MeasurementRecord r;
    // The point keeps its trailing space, as in "Mp:7 "; the phase cycles through L1 to L3, so
    // number 4 gives 4 % 3 + 1 = 2, "Phase L2".
    const QStringList fields{QStringLiteral("Mp:%1 ").arg(number),
                             "05.12.26",
                             "10:41",
                             "41.27",
                             "uOhm",
                             "100",
                             "99.8",
                             "10.00",
                             "-",
                             "0.00393",
                             "23.1",
                             "4.12",
                             "-",
                             "49.90",
                             "1000",
                             "3000",
                             "1000",
                             "x690042",
                             QStringLiteral("Phase L%1").arg(number % 3 + 1)};
    // One text for each field, in field order; the list holds 19 entries.
    for (int i = 0; i < RecordFieldCount; ++i)
        r.fields[std::size_t(i)] = fields[i];
    return r;
}
