#include "profile/measuring_points.h"

#include <algorithm>
#include <limits>

namespace {

// The number of an automatic name "Mp:<digits>", or -1 for any other name.
int automaticNumber(const QString& measuringPoint)
{
    static const QString Prefix = QStringLiteral("Mp:");
    qsizetype end = measuringPoint.size();
    while (end > 0 && measuringPoint[end - 1] == u' ')
        --end;
    if (!measuringPoint.startsWith(Prefix) || end == Prefix.size())
        return -1;
    const QStringView digits = QStringView(measuringPoint).mid(Prefix.size(), end - Prefix.size());
    if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return -1;
    bool ok = false;
    const int number = digits.toInt(&ok);
    return ok ? number : -1;
}

} // namespace

int nextMeasuringPointNumber(const QList<MeasurementRecord>& rows)
{
    int highest = 0;
    for (const MeasurementRecord& row : rows)
        highest = std::max(highest, automaticNumber(row[RecordField::MeasPnt]));
    // A name at the top of the number range is not followed by an overflow.
    return highest == std::numeric_limits<int>::max() ? highest : highest + 1;
}
