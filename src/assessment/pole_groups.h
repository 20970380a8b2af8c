#pragma once

#include "assessment/assessment_settings.h"

// Which poles of a breaker belong together.
//
// Points form a group when their names are equal (without regard to case and surrounding
// blanks) apart from one phase mark, and those marks differ. A phase mark stands at the start,
// at the end or between separators (blank, "-", "_", "/", ".") and is one of L1/L2/L3,
// Ph1/Ph2/Ph3, "Pol 1"/"Pole 1" (to 3), or a single letter of U/V/W, R/S/T or A/B/C. A single
// letter counts only when a partner with another letter of its set exists, and the longer marks
// are tried first ("Q1 L1 A" goes with "Q1 L2 A", not with "Q1 L1 B"). Groups the user named
// always win: their points take no part in the rule.
namespace pole_groups {

// How a profile's measuring points fall into groups: the groups the user named (those of their
// points that are there), then (when the rule is on) the groups the phase marks form, named
// after their first point with the mark as "*" ("Q12 *"). A point with a phase mark but no
// partner is ungrouped; a point without a mark is in neither list.
struct Grouping {
    QList<PoleGroup> groups;
    QStringList ungrouped;
};
Grouping group(const QStringList& points, const AssessmentSettings& settings);

// Whether the name carries something that could be a phase mark (the automatic names "Mp:<n>"
// and "Mpi:<n>" never do).
bool hasPhaseMark(const QString& point);

} // namespace pole_groups
