#pragma once

#include "measurement/measurement_record.h"

#include <QList>
#include <QString>

// A substation's profile as its files give it back: six breakers of three poles and an earthing
// switch, for the assessment's window tests and the README's pictures of them.
namespace breaker_rows {

inline MeasurementRecord fileRow(const QString& point, double microohm, int minute)
{
    MeasurementRecord row;
    row[RecordField::MeasPnt] = point;
    row[RecordField::Date] = QStringLiteral("01.07.09");
    row[RecordField::Time] = QStringLiteral("10:%1").arg(minute, 2, 10, QLatin1Char('0'));
    row[RecordField::Value] = QString::number(microohm, 'f', 1).replace('.', ',');
    row[RecordField::Unit] = QStringLiteral("uOhm");
    row[RecordField::SetCurr] = row[RecordField::Current] = QStringLiteral("200");
    row[RecordField::TKAlpha] = QStringLiteral("0,00393");
    row[RecordField::Tempr] = QStringLiteral("28,0");
    row[RecordField::Serial] = QStringLiteral("x690042");
    return row;
}

// Pole L2 of Q3 is unbalanced and above a 70 uOhm limit; every value is `scale` of the base
// values (Q5 L1 `q5Scale`), so a previous test can be the same breakers lower.
inline QList<MeasurementRecord> breakerRows(double scale, double q5Scale)
{
    QList<MeasurementRecord> rows;
    int minute = 0;
    for (int breaker = 1; breaker <= 6; ++breaker)
        for (int pole = 1; pole <= 3; ++pole) {
            double value = 40.0 + breaker * 2 + pole;
            if (breaker == 3 && pole == 2)
                value = 75.0;
            value *= (breaker == 5 && pole == 1) ? q5Scale : scale;
            rows.append(fileRow(QStringLiteral("Q%1 L%2").arg(breaker).arg(pole), value, minute++));
        }
    rows.append(fileRow(QStringLiteral("Erde"), 120.0 * scale, minute));
    return rows;
}

} // namespace breaker_rows
