#pragma once

#include "assessment/assessment_settings.h"
#include "assessment/previous_test.h"
#include "measurement/measurement_record.h"

// What a profile is assessed against: its side file and its previous test.
struct AssessmentContext {
    AssessmentSettings settings;
    QStringList problems; // damaged side-file lines, or why it cannot be read
    std::optional<PreviousTest> previous;

    // Nothing for an empty base path. The previous test comes from the source, by default the
    // profile's folder.
    // language: the language of the problems said about the side file.
    static AssessmentContext load(const QString& basePath, int language = language::English);
    static AssessmentContext load(const QString& basePath, const PreviousTestSource& source,
                                  int language = language::English);
};
