#pragma once

#include "measurement/measurement_record.h"

#include <QHash>
#include <QList>
#include <QString>

// The rows of a profile counted by what makes a stored measurement: its date, time, value, unit
// and current. A measurement made from the window and the same measurement read back from the
// instrument's memory agree in these, while their point names differ ("Mp:2 ", "Mpi:17 ").
// Counted, not merely listed: two real measurements alike in all five stay two.
class StoredMeasurements {
public:
    explicit StoredMeasurements(const QList<MeasurementRecord>& rows);

    // Uses up one row like record; false when none is left.
    bool take(const MeasurementRecord& record);

private:
    static QString key(const MeasurementRecord& record);

    QHash<QString, int> counts_;
};
