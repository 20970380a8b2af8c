#pragma once

#include "assessment/assessment_settings.h"

// Which poles of a breaker belong together.
namespace pole_groups {

// The group a point falls into by the default rule: its name with the phase mark ("L1", "L2",
// "L3", "A", "B", "C" standing as a word of its own or after a separator "-", "_", "/", ".")
// replaced by "*" ("Q12 L2" -> "Q12 *", "Q12-B" -> "Q12-*"). Empty for names without a mark
// and for the automatic names "Mp:<n>" and "Mpi:<n>".
QString defaultGroup(const QString& point);

// The group of a point under the settings: a group the user named that lists it, else (when
// the rule is on) its default group; empty when it belongs to none.
QString groupOf(const QString& point, const AssessmentSettings& settings);

// How a profile's measuring points fall into groups: the groups the user named, then (when the
// rule is on) the groups the phase marks form. A point with a phase mark but no partner is
// ungrouped; a point without a mark is in neither list.
struct Grouping {
    QList<PoleGroup> groups;
    QStringList ungrouped;
};
Grouping group(const QStringList& points, const AssessmentSettings& settings);

} // namespace pole_groups
