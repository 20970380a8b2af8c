#pragma once

#include "assessment/assessment_settings.h"
#include "assessment/previous_test.h"
#include "assessment/row_reading.h"

#include <QList>

#include <optional>

namespace assessment {

// A reading against its limit: no verdict (no limit applies), within it, above it, or not known.
enum class Verdict { None, Pass, Fail, Unknown };

// What the program could not use for a row's verdict.
enum class Reason {
    DamagedLimit,   // the point's own limit line in the side file cannot be read
    DamagedDefault, // the default limit line cannot be read and the point has no own limit
    NoReading,      // the value is missing or cannot be read
    Implausible,    // a reading of zero
    CurrentTooLow,  // below the minimum test current or more than 5 % below the set current
    CurrentUnknown, // a minimum test current is set but the row gives no current
};

// A pole against the others of its group.
enum class Balance {
    None,        // in no group (or the group has nothing to compare)
    Within,      // deviation within the threshold
    Above,       // deviation above the threshold
    Implausible, // a reading of zero: not compared, a failed balance
    OverRange,   // "----": not compared, a failed balance
    NoReading,   // nothing to compare
    OnlyPole,    // the only plausible pole of its group: nothing to compare with
};

// The change against the previous test.
enum class Change {
    None,       // nothing to compare (no reading today)
    Compared,   // see RowAssessment::change
    NoPrevious, // there is no previous test
    NotBefore,  // the previous test has no usable reading of this point
};

} // namespace assessment

// What the list, the protocol and the command line show for one row beyond its nineteen fields.
struct RowAssessment {
    std::optional<double> milliohm; // the raw reading; nothing when it cannot be read
    bool overRange = false;
    std::optional<double> corrected;      // at the reference temperature, where it applies
    std::optional<ResistanceLimit> limit; // the limit the row was checked against
    assessment::Verdict verdict = assessment::Verdict::None;
    QList<assessment::Reason> reasons;
    QString group; // the pole group's name
    assessment::Balance balance = assessment::Balance::None;
    std::optional<double> deviation; // % above the lowest plausible pole of its group
    bool deviationCorrected = false; // the group was compared with corrected values
    assessment::Change changeState = assessment::Change::None;
    std::optional<double> previous; // the value of the previous test compared with
    std::optional<double> change;   // % against it
    bool changeCorrected = false;   // both values corrected to the reference temperature
    bool changeHigh = false;        // rise above the change threshold

    bool unbalanced() const; // a failed balance
    bool failed() const;     // above its limit, a failed balance or a rise
};

namespace assessment {

// R_ref = R · (1 + α(T_ref − 20)) / (1 + α(T − 20)), α taken at 20 °C; nothing where a factor
// is not positive.
std::optional<double> corrected(double milliohm, double alpha, double celsius, double reference);

// A resistance in whole 0.1 uOhm steps, the readings' resolution.
qint64 steps(double milliohm);

// Every row of a profile, in the same order, against the previous test (nothing: there is
// none); the newest row of a point there (top first) with a usable reading is compared.
QList<RowAssessment> assess(const QList<MeasurementRecord>& rows,
                            const AssessmentSettings& settings,
                            const std::optional<PreviousTest>& previous = std::nullopt);

// How the rows' verdicts came out.
struct Summary {
    int checked = 0; // rows with a verdict (unknown ones included)
    int passed = 0;
    int failedLimit = 0;
    int unknown = 0;
    int failed = 0; // rows above their limit, with a failed balance or a rise
};
Summary summarize(const QList<RowAssessment>& assessed);

} // namespace assessment
