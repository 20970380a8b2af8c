#pragma once

#include "print/protocol_assessment.h"

#include <QByteArray>

#include <optional>

// The verdicts as a file for other programs: one UTF-8 line a measurement, fields separated by
// ";" (quoted where a field holds ";", a quote or a line break), after a title line: point,
// date, time, value, unit, limit, verdict, reason, corrected value, pole group, deviation,
// previous value, change and which values the change compared. Numbers with a decimal point.
namespace assessment_export {

QByteArray encode(const QList<MeasurementRecord>& records, const ProtocolAssessment& assessment,
                  int language);

// Written whole to a file beside it that then replaces FILE; the reason when it fails.
std::optional<QString> write(const QString& fileName, const QList<MeasurementRecord>& records,
                             const ProtocolAssessment& assessment, int language);

} // namespace assessment_export
