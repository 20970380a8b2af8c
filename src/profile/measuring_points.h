#pragma once

#include "measurement/measurement_record.h"

#include <QList>

// The number of the next automatic measuring point ("Mp:<number> "): one above the highest
// number among the rows whose measuring point is "Mp:" followed by a number (trailing blanks
// allowed, as a row read back from its file has them). Rows read from the instrument ("Mpi:")
// and names the user gave do not count. 1 when no row counts, so a deleted row never makes the
// next name repeat one still in the list.
int nextMeasuringPointNumber(const QList<MeasurementRecord>& rows);
