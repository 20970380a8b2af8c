#include "measurement/stored_measurements.h"

#include <QStringList>

StoredMeasurements::StoredMeasurements(const QList<MeasurementRecord>& rows)
{
    for (const MeasurementRecord& row : rows)
        ++counts_[key(row)];
}

bool StoredMeasurements::take(const MeasurementRecord& record)
{
    const auto held = counts_.find(key(record));
    if (held == counts_.end())
        return false;
    if (--held.value() == 0)
        counts_.erase(held);
    return true;
}

QString StoredMeasurements::key(const MeasurementRecord& record)
{
    // The profile's file pads some fields to their width ("13:39  "); a line feed never occurs
    // inside a field, so the joined key is unambiguous.
    QStringList fields;
    for (const RecordField field : {RecordField::Date, RecordField::Time, RecordField::Value,
                                    RecordField::Unit, RecordField::Current})
        fields.append(record[field].trimmed());
    return fields.join(QLatin1Char('\n'));
}
