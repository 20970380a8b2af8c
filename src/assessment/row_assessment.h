#pragma once

#include "assessment/assessment_settings.h"
#include "assessment/row_reading.h"

#include <QList>

#include <optional>

// What the list and the protocol show for one row beyond its nineteen fields.
struct RowAssessment {
    std::optional<double> milliohm;  // the raw reading; nothing when it cannot be read
    bool overRange = false;
    std::optional<double> corrected; // at the reference temperature, where it applies
    std::optional<bool> pass;        // against its limit; nothing without limit or reading
    std::optional<double> deviation; // % above the lowest pole of its group
    bool unbalanced = false;         // deviation above the balance threshold
    std::optional<double> change;    // % against the same point of the previous test
    bool changeHigh = false;         // rise above the change threshold
};

namespace assessment {

// R / (1 + alpha * (T - Tref)); nothing where the denominator is not positive.
std::optional<double> corrected(double milliohm, double alpha, double celsius, double reference);

// Every row of a profile, in the same order. previousRows are the rows of the previous test
// (empty when there is none); the newest row of a point there (top first) is compared.
QList<RowAssessment> assess(const QList<MeasurementRecord>& rows,
                            const AssessmentSettings& settings,
                            const QList<MeasurementRecord>& previousRows = {});

// Rows with a verdict and how many of them passed.
struct Summary {
    int checked = 0;
    int passed = 0;
};
Summary summarize(const QList<RowAssessment>& assessed);

} // namespace assessment
