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
// One line a row: point;value;unit;verdict (with what could not be used);limit;deviation or
// the pole's state;corrected.
void printRows(CliSession& cli, const QList<MeasurementRecord>& rows,
               const QList<RowAssessment>& assessed);
// "verdict=pass limit=120 uOhm", "verdict=fail …", "verdict=unknown reason=current too low" or
// "verdict=none" for the newest row, then its pole balance ("balance=…") and its change
// ("change=…") where it has them.
void printVerdict(CliSession& cli, const RowAssessment& assessed,
                  const AssessmentSettings& settings);
// The exit code of an assessment: 6 when something failed, else 7 when a verdict is unknown or
// nothing was assessed, else 0.
int exitCode(const QList<RowAssessment>& assessed);
// The previous test as the command line names it: "previous=Q12 2025-03-14 BASE".
QString previousLine(const PreviousTest& previous);

// limits --check: every row's verdict, the limits of points no row has ("no_row=POINT"), the
// points with a phase mark but no partner ("ungrouped=POINT") and the count within limits;
// the exit code as exitCode, 7 also when no row could be assessed.
int check(CliSession& cli, const QString& basePath, const AssessmentSettings& settings);
// compare: the previous test, then per row "point;today;previous;change;basis;rise" (or why
// there is no change); exits 6 on a rise, 7 when nothing could be compared, else 0.
int compare(CliSession& cli, const QList<MeasurementRecord>& rows,
            const AssessmentSettings& settings, const PreviousTest& previous);

} // namespace assessment_output
