#pragma once

#include "measurement/measurement_record.h"

#include <QStringList>

namespace assessment {

// The measuring points of a profile's rows: each point once (names matched without regard to
// case and surrounding blanks, the first spelling kept), sorted, empty names left out.
QStringList measuringPoints(const QList<MeasurementRecord>& rows);

// The points that have a limit of their own but no row: limits are often set before
// measuring, and a name listed here may be a typing error.
QStringList pointsWithoutRow(const QStringList& limitedPoints, const QStringList& rowPoints);

} // namespace assessment
