#pragma once

#include "assessment/assessment_settings.h"
#include "assessment/previous_test.h"
#include "assessment/row_assessment.h"

// The assessment the protocol prints after the measurement blocks: one value per record of the
// protocol, in the same order, with the settings they were made with.
struct ProtocolAssessment {
    AssessmentSettings settings;
    QList<RowAssessment> rows;
    std::optional<PreviousTest> previous; // nothing when there is none
    QStringList problems;                 // what of the side file could not be used

    // The records of the profile at basePath assessed against its side file and its previous
    // test from `previousTests`.
    static ProtocolAssessment forProfile(const QString& basePath,
                                         const QList<MeasurementRecord>& records,
                                         const PreviousTestSource& previousTests, int language);
    // Whether there is anything to print: limits, a group with a deviation, a corrected value,
    // a previous test or a problem.
    bool hasContent() const;
};

class PrintModule;

// The section "Assessment": the summary "n of m points within limits", what could not be used,
// how the resistance was corrected, the previous test, and a table of every record's verdict,
// limit, corrected value, pole deviation, previous value and change ("!" marks a value above its
// threshold). It starts on the page of the last block when it fits there whole, else on a page
// of its own. Printed only, never in the CSV export.
void printAssessmentSection(PrintModule& module, const QList<MeasurementRecord>& records,
                            const ProtocolAssessment& assessment, int language);
