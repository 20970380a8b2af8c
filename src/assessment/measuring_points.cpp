/*
 * Gathers and compares the measuring point names of a profile's rows. measuringPoints takes each
 * row's point from row_reading::point, leaves out empty names and names already present without
 * regard to case, keeping the first spelling, and sorts the rest case-insensitively;
 * pointsWithoutRow lists the limited points that match no row point.
 */
#include "assessment/measuring_points.h"

#include "assessment/row_reading.h"

#include <algorithm>

namespace assessment {

QStringList measuringPoints(const QList<MeasurementRecord>& rows)
{
    QStringList points;
    for (const MeasurementRecord& row : rows)
        if (const QString point = row_reading::point(row);
            !point.isEmpty() && !points.contains(point, Qt::CaseInsensitive))
            points.append(point);
    std::sort(points.begin(), points.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return points;
}

QStringList pointsWithoutRow(const QStringList& limitedPoints, const QStringList& rowPoints)
{
    QStringList missing;
    for (const QString& point : limitedPoints)
        if (!rowPoints.contains(point.trimmed(), Qt::CaseInsensitive))
            missing.append(point);
    return missing;
}

} // namespace assessment
