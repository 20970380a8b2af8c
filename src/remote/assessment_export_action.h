#pragma once

#include "print/protocol_assessment.h"

class Prompter;

namespace assessment_export_action {

// The file menu's "Export assessment ...": asks for the file (offering "<object id> assessment
// .csv" in the profile's folder), asks before replacing one, writes the verdicts of every row
// and tells when the file could not be written.
void run(Prompter& prompter, int language, const QString& basePath, const QString& objectId,
         const QList<MeasurementRecord>& records, const ProtocolAssessment& assessment);

// The menu entry's text.
QString menuText(int language);

} // namespace assessment_export_action
