#pragma once

#include "assessment/assessment_settings.h"
#include "assessment/row_assessment.h"

#include <optional>

class CliSession;

// What the assessment commands and the measure command print, and how they read a profile's
// side file and rows (damaged side-file lines are reported on standard error and skipped).
namespace assessment_output {

std::optional<AssessmentSettings> loadSettings(CliSession& cli, const QString& basePath);
std::optional<QList<MeasurementRecord>> loadRows(CliSession& cli, const QString& basePath);
void printSettings(CliSession& cli, const AssessmentSettings& settings);
// One line a row: point;value;unit;verdict;limit;deviation;corrected;change marks.
void printRows(CliSession& cli, const QList<MeasurementRecord>& rows,
               const QList<RowAssessment>& assessed, const AssessmentSettings& settings);
// "verdict=pass limit=120 uOhm", "verdict=fail …" or "verdict=none" for the newest row.
void printVerdict(CliSession& cli, const MeasurementRecord& row, const RowAssessment& assessed,
                  const AssessmentSettings& settings);

} // namespace assessment_output
