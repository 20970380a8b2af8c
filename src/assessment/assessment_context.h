#pragma once

#include "assessment/assessment_settings.h"
#include "measurement/measurement_record.h"

// What a profile is assessed against: its side file and its previous test.
struct AssessmentContext {
    AssessmentSettings settings;
    QStringList problems;              // damaged side-file lines, or why it cannot be read
    QString previousBase;              // empty: no previous test (or it cannot be read)
    QList<MeasurementRecord> previousRows;

    // Nothing for an empty base path.
    static AssessmentContext load(const QString& basePath);
};
