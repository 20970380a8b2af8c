/*
 * Turns a row's display texts into the numbers and keys the assessment uses. number is the single
 * parser behind resistance, temperature and both currents. rowKey builds the key under which the
 * side file notes a row's compensation; its list form tells identical rows apart by counting
 * matches below the row. pointKey is the form every point-name comparison goes through.
 */
#include "assessment/row_reading.h"

#include <cmath>

namespace row_reading {

std::optional<double> number(const QString& text)
{
    QString plain = text.trimmed();
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    if (plain.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    // Texts such as "inf" or "nan" convert, but they are refused here as not finite.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<Resistance> resistance(const MeasurementRecord& row)
{
    const QString unit = row[RecordField::Unit].trimmed();
    const bool milli = unit == QLatin1String("mOhm");
    // The unit must match exactly after trimming, including its case.
    if (!milli && unit != QLatin1String("uOhm"))
        return std::nullopt;
    // Any value starting with "--" is over range whatever follows; its milliohm of 0 is not a
    // reading.
    if (row[RecordField::Value].trimmed().startsWith(QLatin1String("--")))
        return Resistance{0, true};
    const auto value = number(row[RecordField::Value]);
    if (!value || *value < 0)
        return std::nullopt;
    // Microohms are divided by 1000, so "850" uOhm gives 0.85 mOhm.
    return Resistance{milli ? *value : *value / 1000.0, false};
}

std::optional<Temperature> temperature(const MeasurementRecord& row)
{
    const auto alpha = number(row[RecordField::TKAlpha]);
    const auto celsius = number(row[RecordField::Tempr]);
    if (!alpha || !celsius)
        return std::nullopt;
    return Temperature{*alpha, *celsius};
}

QString rowKey(const MeasurementRecord& row)
{
    // Value and serial are cut before trimming, matching the widths a read-back profile gives.
    return QStringList{row[RecordField::Date].trimmed(), row[RecordField::Time].trimmed(),
                       row[RecordField::Value].left(5).trimmed(),
                       row[RecordField::Serial].left(7).trimmed()}
        .join(QLatin1Char('|'));
}

QString rowKey(const QList<MeasurementRecord>& rows, qsizetype index)
{
    const QString key = rowKey(rows[index]);
    int occurrence = 1;
    // For example, with three identical rows at indexes 0, 1 and 2, index 2 keeps the plain key,
    // index 1 gets "|2" and index 0 gets "|3".
    for (qsizetype below = index + 1; below < rows.size(); ++below)
        occurrence += rowKey(rows[below]) == key ? 1 : 0;
    return occurrence == 1 ? key : key + QStringLiteral("|%1").arg(occurrence);
}

QString pointKey(const QString& name)
{
    return name.trimmed().toCaseFolded();
}

std::optional<double> current(const MeasurementRecord& row)
{
    return number(row[RecordField::Current]);
}

std::optional<double> setCurrent(const MeasurementRecord& row)
{
    return number(row[RecordField::SetCurr]);
}

} // namespace row_reading
