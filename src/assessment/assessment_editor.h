#pragma once

#include "assessment/assessment_rules.h"
#include "assessment/assessment_settings.h"

// Every change of a profile's assessment settings goes through here, so the limits dialog and
// `zadud-cli limits` follow the side file's own rules. A change that breaks a rule is refused
// with its reason and leaves the settings as they were. Names are trimmed once, here; points
// are matched without regard to case.
class AssessmentEditor {
public:
    using Problem = assessment_rules::Problem;
    using Setting = assessment_rules::Setting;

    explicit AssessmentEditor(AssessmentSettings settings) : settings_(std::move(settings)) {}
    const AssessmentSettings& settings() const { return settings_; }

    // A point's own limit; it replaces the point's limit and any damaged line for it.
    Problem setLimit(const QString& point, const QString& value, const QString& unit);
    void removeLimit(const QString& point);
    Problem setDefault(const QString& value, const QString& unit);
    void removeDefault();

    // A threshold, the reference temperature or the minimum current within its range; the
    // minimum current also takes "off" (or nothing) to turn it off.
    Problem setNumber(Setting setting, const QString& text);
    void setAutoGroups(bool on) { settings_.autoGroups = on; }
    void setCheckCorrected(bool on) { settings_.checkCorrected = on; }

    // A group from "P1; P2; ...": setGroup adds or replaces the group of that name, addGroup
    // refuses a name in use. Group names are matched without regard to case.
    Problem setGroup(const QString& name, const QString& points);
    Problem addGroup(const QString& name, const QString& points);
    Problem renameGroup(const QString& from, const QString& to);
    void removeGroup(const QString& name);

private:
    static Problem checkGroup(const QString& name, const QStringList& points);
    // Damaged lines that the new setting of this kind (and point) replaces are dropped.
    void dropDamaged(const QString& key, const QString& point);

    AssessmentSettings settings_;
};
