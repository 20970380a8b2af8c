#include "assessment/row_assessment.h"

#include "assessment/pole_groups.h"

#include <QHash>

namespace assessment {

namespace {

// The value the limits and the pole balance look at.
std::optional<double> checkedValue(const RowAssessment& row, const AssessmentSettings& settings)
{
    if (settings.checkCorrected && row.corrected)
        return row.corrected;
    return row.milliohm;
}

} // namespace

std::optional<double> corrected(double milliohm, double alpha, double celsius, double reference)
{
    const double factor = 1.0 + alpha * (celsius - reference);
    if (factor <= 0)
        return std::nullopt;
    return milliohm / factor;
}

QList<RowAssessment> assess(const QList<MeasurementRecord>& rows,
                            const AssessmentSettings& settings,
                            const QList<MeasurementRecord>& previousRows)
{
    QList<RowAssessment> result;
    result.reserve(rows.size());
    for (const MeasurementRecord& row : rows) {
        RowAssessment assessed;
        if (const auto reading = row_reading::resistance(row)) {
            assessed.overRange = reading->overRange;
            if (!reading->overRange)
                assessed.milliohm = reading->milliohm;
        }
        // Only rows measured with the instrument's compensation known to be off are corrected.
        const auto compensation = settings.compensation.constFind(row_reading::rowKey(row));
        const auto temperature = row_reading::temperature(row);
        if (assessed.milliohm && temperature && compensation != settings.compensation.cend() &&
            !*compensation)
            assessed.corrected = corrected(*assessed.milliohm, temperature->alpha,
                                           temperature->celsius, settings.referenceTemperature);
        if (const auto limit = settings.limitFor(row_reading::point(row))) {
            if (assessed.overRange)
                assessed.pass = false;
            else if (const auto value = checkedValue(assessed, settings))
                assessed.pass = *value <= limit->milliohm();
        }
        result.append(assessed);
    }

    QHash<QString, double> lowest;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString group = pole_groups::groupOf(row_reading::point(rows[i]), settings);
        const auto value = checkedValue(result[i], settings);
        if (group.isEmpty() || !value)
            continue;
        const auto known = lowest.constFind(group);
        if (known == lowest.cend() || *value < *known)
            lowest.insert(group, *value);
    }
    QHash<QString, QStringList> members;
    for (const MeasurementRecord& row : rows) {
        const QString point = row_reading::point(row);
        const QString group = pole_groups::groupOf(point, settings);
        if (!group.isEmpty() && !members[group].contains(point))
            members[group].append(point);
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString group = pole_groups::groupOf(row_reading::point(rows[i]), settings);
        const auto value = checkedValue(result[i], settings);
        // A group of one point has nothing to compare with.
        if (group.isEmpty() || !value || members.value(group).size() < 2)
            continue;
        const double low = lowest.value(group);
        if (low <= 0)
            continue;
        result[i].deviation = (*value - low) / low * 100.0;
        result[i].unbalanced = *result[i].deviation > settings.balanceThreshold;
    }

    QHash<QString, double> before;
    for (const MeasurementRecord& row : previousRows) {
        const QString point = row_reading::point(row);
        const auto reading = row_reading::resistance(row);
        if (point.isEmpty() || before.contains(point) || !reading || reading->overRange)
            continue;
        before.insert(point, reading->milliohm);
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const auto old = before.constFind(row_reading::point(rows[i]));
        if (old == before.cend() || *old <= 0 || !result[i].milliohm)
            continue;
        result[i].change = (*result[i].milliohm - *old) / *old * 100.0;
        result[i].changeHigh = *result[i].change > settings.changeThreshold;
    }
    return result;
}

Summary summarize(const QList<RowAssessment>& assessed)
{
    Summary summary;
    for (const RowAssessment& row : assessed) {
        if (!row.pass)
            continue;
        ++summary.checked;
        summary.passed += *row.pass ? 1 : 0;
    }
    return summary;
}

} // namespace assessment
