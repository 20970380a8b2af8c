/*
 * Turns an object's archived tests into per-point trend lines and a summary of its latest test.
 * lines() walks the tests in the order given and keeps, for each measurement point, the readings
 * already seen. Each new reading is compared with the first and the latest reading from an earlier
 * date. summarize() reuses lines() to find the largest rises in the last test and takes one
 * verdict from its rows' assessments; the text helpers format the numbers.
 */
#include "history/history_trend.h"

#include "assessment/assessment_settings.h"
#include "assessment/row_assessment.h"
#include "assessment/row_reading.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace history_trend {

namespace {

struct Reading {
    QDate date;
    double value = 0;
};

// Percent change from the earlier reading; there is no result when either value is missing or the
// earlier one is not positive, which keeps out a division by zero. For example, 120 after 100
// gives 20.
std::optional<double> change(std::optional<double> value, const Reading* before)
{
    if (!value || !before || before->value <= 0)
        return std::nullopt;
    return (*value - before->value) / before->value * 100.0;
}

std::optional<double> larger(std::optional<double> a, std::optional<double> b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    return std::max(*a, *b);
}

} // namespace

QList<Line> lines(const QList<ArchivedTest>& tests, bool useCorrected)
{
    QList<Line> result;
    QHash<QString, QList<Reading>> seen; // per point, oldest first
    for (const ArchivedTest& test : tests) {
        const AssessmentSettings settings = side_file::parse(test.sideFile).settings;
        const QList<RowAssessment> assessed = assessment::assess(test.rows, settings);
        QSet<QString> done;
        QList<std::pair<QString, Reading>> added;
        for (qsizetype i = 0; i < test.rows.size(); ++i) {
            const MeasurementRecord& row = test.rows[i];
            const QString point = row_reading::point(row);
            // Only the first row of a point in a test gives a line; later rows for the same point
            // are skipped.
            if (done.contains(point))
                continue;
            done.insert(point);
            Line line;
            line.date = test.date;
            line.baseName = test.baseName;
            line.point = point;
            line.value = row[RecordField::Value].trimmed();
            line.unit = row[RecordField::Unit].trimmed();
            line.current = row[RecordField::Current].trimmed();
            line.temperature = row[RecordField::Tempr].trimmed();
            line.milliohm = assessed[i].milliohm;
            line.corrected = assessed[i].corrected;
            const std::optional<double> compared = useCorrected ? line.corrected : line.milliohm;
            // Tests of one day are not compared with each other.
            const QList<Reading>& before = seen[point];
            const Reading* previous = nullptr;
            const Reading* first = nullptr;
            // With readings from days 1, 3 and 5 and a test on day 5, first is day 1 and previous
            // is day 3. This holds when the tests come oldest first.
            for (const Reading& reading : before) {
                if (!(reading.date < test.date))
                    continue;
                if (!first)
                    first = &reading;
                previous = &reading;
            }
            line.changePrevious = change(compared, previous);
            line.changeFirst = change(compared, first);
            // A row without a comparable value is not remembered, so later tests compare with the
            // last reading that had one.
            if (compared)
                added.append({point, Reading{test.date, *compared}});
            result.append(line);
        }
        // This test's readings join seen only after all its rows are handled.
        for (const auto& [point, reading] : added)
            seen[point].append(reading);
    }
    return result;
}

ObjectSummary summarize(const QList<ArchivedTest>& tests)
{
    ObjectSummary summary;
    summary.tests = int(tests.size());
    if (tests.isEmpty())
        return summary;
    const ArchivedTest& last = tests.last();
    summary.objectId = last.objectId;
    summary.lastDate = last.date;

    const AssessmentSettings settings = side_file::parse(last.sideFile).settings;
    const QList<RowAssessment> assessed = assessment::assess(last.rows, settings);
    bool failed = false;
    bool passed = false;
    bool unknown = false;
    for (const RowAssessment& row : assessed) {
        failed |= row.verdict == assessment::Verdict::Fail;
        passed |= row.verdict == assessment::Verdict::Pass;
        unknown |= row.verdict == assessment::Verdict::Unknown;
    }
    // Fail if any row fails; unknown if any row is unknown or none passed, which includes a test
    // with no rows; pass otherwise.
    summary.verdict = failed                 ? QStringLiteral("fail")
                      : (unknown || !passed) ? QStringLiteral("unknown")
                                             : QStringLiteral("pass");

    // Rises are taken from uncorrected values, and only from the lines of the last test, matched
    // by base name and date.
    for (const Line& line : lines(tests, false)) {
        if (line.baseName != last.baseName || line.date != last.date)
            continue;
        summary.risePrevious = larger(summary.risePrevious, line.changePrevious);
        summary.riseFirst = larger(summary.riseFirst, line.changeFirst);
    }
    return summary;
}

QString correctedText(const Line& line)
{
    if (!line.corrected)
        return {};
    // A uOhm line shows the corrected value times 1000 with one decimal, so 0.0123 becomes 12.3;
    // other units keep four decimals.
    const bool micro = line.unit.trimmed() == QLatin1String("uOhm");
    return QString::number(micro ? *line.corrected * 1000.0 : *line.corrected, 'f', micro ? 1 : 4);
}

QString percentText(std::optional<double> percent)
{
    if (!percent)
        return {};
    const QString text = QString::number(*percent, 'f', 1);
    // Non-negative values get a plus sign, as in +12.3; the check on the text adds none should the
    // text still start with a minus sign.
    return *percent >= 0 && !text.startsWith(QLatin1Char('-')) ? QLatin1Char('+') + text : text;
}

} // namespace history_trend
