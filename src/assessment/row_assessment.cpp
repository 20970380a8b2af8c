/*
 * Assesses every row of a profile in three passes that fill one RowAssessment per row, kept in row
 * order. assess reads each row's raw and temperature-corrected reading and judges it against its
 * limit. balance then compares the plausible poles of each pole group with the lowest of them, and
 * compare sets each row's change against the previous test's reading of the same point. The passes
 * share the result list, indexed like rows, so balance and compare rely on judge having already
 * set milliohm, overRange and corrected. summarize counts verdicts and failures afterwards, and
 * limits are compared in whole 0.1 uOhm steps.
 */
#include "assessment/row_assessment.h"

#include "assessment/pole_groups.h"

#include <QHash>

#include <cmath>

using assessment::Balance;
using assessment::Reason;
using assessment::Verdict;

// Only these three states count as a failed balance; None, Within, NoReading and OnlyPole do not.
bool RowAssessment::unbalanced() const
{
    return balance == Balance::Above || balance == Balance::Implausible ||
           balance == Balance::OverRange;
}

// An Unknown verdict on its own does not make a row fail.
bool RowAssessment::failed() const
{
    return verdict == Verdict::Fail || unbalanced() || changeHigh;
}

namespace assessment {

namespace {

// A reading that can be compared: there, not over range, not zero.
bool plausible(const RowAssessment& row)
{
    // An over-range row has no milliohm, so it fails the first test. A value under half a step,
    // such as 0.00004 mOhm, rounds to 0 steps and counts like zero.
    return row.milliohm && steps(*row.milliohm) > 0;
}

// A row is corrected only when its note exists and is false and the row gives both alpha and
// temperature. For example, 1.0393 mOhm at 30 °C with alpha 0.00393 and reference 20 °C gives
// 1.0393 · 1 / 1.0393 = 1.0 mOhm.
std::optional<double> correctedReading(const MeasurementRecord& row, double milliohm,
                                       const QMap<QString, bool>& compensation, const QString& key,
                                       double reference)
{
    // Only rows measured with the instrument's compensation known to be off are corrected.
    const auto noted = compensation.constFind(key);
    const auto temperature = row_reading::temperature(row);
    if (noted == compensation.cend() || *noted || !temperature)
        return std::nullopt;
    return corrected(milliohm, temperature->alpha, temperature->celsius, reference);
}

// At most one reason is returned. For example, with a set current of 100 A, a measured 94 A is
// below 95 A and gives CurrentTooLow. A missing current matters only when a minimum is set.
QList<Reason> currentReasons(const MeasurementRecord& row, const AssessmentSettings& settings)
{
    const auto measured = row_reading::current(row);
    const auto set = row_reading::setCurrent(row);
    if (settings.minimumCurrent && !measured)
        return {Reason::CurrentUnknown};
    if (measured && ((settings.minimumCurrent && *measured < *settings.minimumCurrent) ||
                     (set && *set > 0 && *measured < *set * 0.95)))
        return {Reason::CurrentTooLow};
    return {};
}

// Limit names are compared through pointKey, so " Q1 " and "q1" find the same limit; the first
// match in map order is used.
std::optional<ResistanceLimit> ownLimit(const QString& pointKey, const AssessmentSettings& settings)
{
    for (auto it = settings.limits.cbegin(); it != settings.limits.cend(); ++it)
        if (row_reading::pointKey(it.key()) == pointKey)
            return it.value();
    return std::nullopt;
}

bool listed(const QStringList& names, const QString& pointKey)
{
    for (const QString& name : names)
        if (row_reading::pointKey(name) == pointKey)
            return true;
    return false;
}

// The limit is chosen in this order: the point's own limit, then its damaged own line, then a
// damaged default, then the default limit. Without any limit or minimum current the verdict stays
// None, though a current reason found above stays listed.
void judge(RowAssessment& result, const MeasurementRecord& row, const AssessmentSettings& settings)
{
    const QString key = row_reading::pointKey(row_reading::point(row));
    result.reasons = currentReasons(row, settings);
    result.limit = ownLimit(key, settings);
    bool basis = result.limit.has_value() || settings.minimumCurrent.has_value();
    if (!result.limit && listed(settings.damagedLimits, key)) {
        result.reasons.prepend(Reason::DamagedLimit);
        basis = true;
    } else if (!result.limit && settings.damagedDefault) {
        result.reasons.prepend(Reason::DamagedDefault);
        basis = true;
    } else if (!result.limit) {
        result.limit = settings.defaultLimit;
        // Only a default limit actually present gives the check a basis.
        basis = basis || result.limit;
    }
    if (!basis)
        return;
    // An over-range row skips both reading reasons, because it has no number by design.
    if (!result.overRange && !result.milliohm)
        result.reasons.append(Reason::NoReading);
    else if (!result.overRange && steps(*result.milliohm) <= 0)
        result.reasons.append(Reason::Implausible);
    // Any reason, whether a damaged limit, a current problem or a missing reading, makes the
    // verdict Unknown rather than Pass or Fail.
    if (!result.reasons.isEmpty()) {
        result.verdict = Verdict::Unknown;
        return;
    }
    // This is reached when only a minimum current is set and the row is fine: the verdict stays
    // None.
    if (!result.limit)
        return;
    // An over-range reading counts as above any limit.
    if (result.overRange) {
        result.verdict = Verdict::Fail;
        return;
    }
    // The corrected value is checked only when checkCorrected is on and this row has one;
    // otherwise the raw reading is used.
    const double value =
        settings.checkCorrected && result.corrected ? *result.corrected : *result.milliohm;
    // The comparison is in steps, so 1.00004 mOhm against a 1.0 mOhm limit gives 10000 against
    // 10000 and passes.
    result.verdict =
        steps(value) <= steps(result.limit->milliohm()) ? Verdict::Pass : Verdict::Fail;
}

// Groups come from the points of all rows. A group of fewer than two points is skipped, and its
// rows keep Balance::None.
void balance(QList<RowAssessment>& result, const QList<MeasurementRecord>& rows,
             const AssessmentSettings& settings)
{
    QStringList points;
    for (const MeasurementRecord& row : rows)
        points.append(row_reading::point(row));
    const pole_groups::Grouping grouping = pole_groups::group(points, settings);
    for (const PoleGroup& group : grouping.groups) {
        if (group.points.size() < 2)
            continue;
        QList<qsizetype> members;
        // A point measured in several rows adds all of those rows as members.
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (listed(group.points, row_reading::pointKey(row_reading::point(rows[i]))))
                members.append(i);
        // Corrected values only when every plausible pole has one: a group never mixes them.
        bool allCorrected = true;
        // Points are counted distinctly, so two rows of the same point alone give OnlyPole rather
        // than a comparison.
        QStringList plausiblePoints;
        for (qsizetype i : members) {
            if (!plausible(result[i]))
                continue;
            allCorrected = allCorrected && result[i].corrected.has_value();
            const QString key = row_reading::pointKey(row_reading::point(rows[i]));
            if (!plausiblePoints.contains(key))
                plausiblePoints.append(key);
        }
        const auto value = [&](qsizetype i) {
            return allCorrected ? *result[i].corrected : *result[i].milliohm;
        };
        std::optional<double> lowest;
        for (qsizetype i : members)
            if (plausible(result[i]) && (!lowest || value(i) < *lowest))
                lowest = value(i);
        for (qsizetype i : members) {
            RowAssessment& row = result[i];
            row.group = group.name;
            if (row.overRange)
                row.balance = Balance::OverRange;
            else if (!row.milliohm)
                row.balance = Balance::NoReading;
            else if (!plausible(row))
                row.balance = Balance::Implausible;
            else if (plausiblePoints.size() < 2)
                row.balance = Balance::OnlyPole;
            else {
                // The deviation is measured against the lowest plausible pole. For example, a
                // lowest pole of 1.00 and this pole at 1.05 give 5 %, which is Above only when
                // strictly greater than balanceThreshold.
                row.deviation = (value(i) - *lowest) / *lowest * 100.0;
                row.deviationCorrected = allCorrected;
                row.balance =
                    *row.deviation > settings.balanceThreshold ? Balance::Above : Balance::Within;
            }
        }
    }
}

// The previous test's first usable row of each point is kept. New rows go on top, so this is its
// newest row. Rows with an empty key, a repeated key, no reading, an over-range reading or a zero
// reading are skipped.
void compare(QList<RowAssessment>& result, const QList<MeasurementRecord>& rows,
             const AssessmentSettings& settings, const std::optional<PreviousTest>& previous)
{
    struct Before {
        double milliohm;
        std::optional<double> corrected;
    };
    QHash<QString, Before> before;
    if (previous)
        for (qsizetype i = 0; i < previous->rows.size(); ++i) {
            const MeasurementRecord& row = previous->rows[i];
            const QString key = row_reading::pointKey(row_reading::point(row));
            const auto reading = row_reading::resistance(row);
            if (key.isEmpty() || before.contains(key) || !reading || reading->overRange ||
                steps(reading->milliohm) <= 0)
                continue;
            // Correction uses the previous test's own compensation notes, keyed among its own
            // rows.
            before.insert(key, {reading->milliohm,
                                correctedReading(row, reading->milliohm, previous->compensation,
                                                 row_reading::rowKey(previous->rows, i),
                                                 settings.referenceTemperature)});
        }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        RowAssessment& row = result[i];
        // A row without a plausible reading keeps Change::None.
        if (!plausible(row))
            continue;
        if (!previous) {
            row.changeState = Change::NoPrevious;
            continue;
        }
        const auto old = before.constFind(row_reading::pointKey(row_reading::point(rows[i])));
        if (old == before.cend()) {
            row.changeState = Change::NotBefore;
            continue;
        }
        // Corrected values are used only when both sides have one; otherwise both sides are raw,
        // so the two kinds are never mixed.
        row.changeCorrected = row.corrected && old->corrected;
        const double today = row.changeCorrected ? *row.corrected : *row.milliohm;
        row.previous = row.changeCorrected ? *old->corrected : old->milliohm;
        // For example, a previous 2.0 and today's 2.2 give 10 %; changeHigh is set only above the
        // threshold.
        row.change = (today - *row.previous) / *row.previous * 100.0;
        row.changeHigh = *row.change > settings.changeThreshold;
        row.changeState = Change::Compared;
    }
}

} // namespace

std::optional<double> corrected(double milliohm, double alpha, double celsius, double reference)
{
    const double measured = 1.0 + alpha * (celsius - 20.0);
    const double wanted = 1.0 + alpha * (reference - 20.0);
    // A factor at or below zero, which needs a strongly negative alpha·(T − 20), gives no
    // correction.
    if (measured <= 0 || wanted <= 0)
        return std::nullopt;
    return milliohm * wanted / measured;
}

qint64 steps(double milliohm)
{
    // For example, 1.23456 mOhm gives 12345.6, which rounds to 12346 steps.
    return std::llround(milliohm * 10000.0);
}

// judge runs row by row first, because balance and compare read every row's milliohm, overRange
// and corrected together afterwards.
QList<RowAssessment> assess(const QList<MeasurementRecord>& rows,
                            const AssessmentSettings& settings,
                            const std::optional<PreviousTest>& previous)
{
    QList<RowAssessment> result;
    result.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const MeasurementRecord& row = rows[i];
        RowAssessment assessed;
        if (const auto reading = row_reading::resistance(row)) {
            assessed.overRange = reading->overRange;
            if (!reading->overRange)
                assessed.milliohm = reading->milliohm;
        }
        if (assessed.milliohm)
            assessed.corrected =
                correctedReading(row, *assessed.milliohm, settings.compensation,
                                 row_reading::rowKey(rows, i), settings.referenceTemperature);
        judge(assessed, row, settings);
        result.append(assessed);
    }
    balance(result, rows, settings);
    compare(result, rows, settings, previous);
    return result;
}

// checked counts every verdict except None. failed uses failed(), so it can also count rows with
// no verdict but a failed balance or a rise.
Summary summarize(const QList<RowAssessment>& assessed)
{
    Summary summary;
    for (const RowAssessment& row : assessed) {
        summary.checked += row.verdict != Verdict::None ? 1 : 0;
        summary.passed += row.verdict == Verdict::Pass ? 1 : 0;
        summary.failedLimit += row.verdict == Verdict::Fail ? 1 : 0;
        summary.unknown += row.verdict == Verdict::Unknown ? 1 : 0;
        summary.failed += row.failed() ? 1 : 0;
    }
    return summary;
}

} // namespace assessment
