#pragma once

#include "assessment/assessment_settings.h"
#include "assessment/row_assessment.h"

// The assessment the protocol prints after the measurement blocks: one value per record of the
// protocol, in the same order, with the settings they were made with.
struct ProtocolAssessment {
    AssessmentSettings settings;
    QList<RowAssessment> rows;
    QString previousTest; // base path, empty when there is none

    // The records of the profile at basePath assessed against its side file and previous test.
    static ProtocolAssessment forProfile(const QString& basePath,
                                         const QList<MeasurementRecord>& records);
    // Whether there is anything to print (a limit, a group, a correction or a comparison).
    bool hasContent() const;
};

class PrintModule;

// The section "Assessment": the summary "n of m points within limits", how the resistance was
// corrected, the previous test, and a table of every record's verdict, limit, corrected value,
// pole deviation and change ("!" marks a value above its threshold). Printed only, never in the
// CSV export.
void printAssessmentSection(PrintModule& module, const QList<MeasurementRecord>& records,
                            const ProtocolAssessment& assessment, int language);
