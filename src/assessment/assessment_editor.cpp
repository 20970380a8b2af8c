/*
 * Applies each change to the editor's own copy of the assessment settings, checking it with
 * assessment_rules first. A refused change returns its Problem before anything is touched, so the
 * settings stay as they were. A limit or number that is accepted also drops, through dropDamaged,
 * the kept damaged side-file lines it replaces, so a save does not write the old broken line next
 * to its new setting. Group names are trimmed and matched without regard to case.
 */
#include "assessment/assessment_editor.h"

using assessment_rules::samePoint;

namespace {

// Only the given name is trimmed here; stored group names are already trimmed, because setGroup,
// renameGroup and subjectOf each store the trimmed name.
bool sameGroup(const PoleGroup& group, const QString& name)
{
    return group.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

// For keys without an argument both sides are empty and samePoint holds, so every kept line of
// that key goes. The point-name list gets entries only from keepDamaged, which never records an
// empty name, so it is left alone for number keys.
void AssessmentEditor::dropDamaged(const QString& key, const QString& point)
{
    settings_.unreadLines.removeIf([&](const QString& line) {
        const auto [lineKey, argument] = side_file::subjectOf(line);
        return lineKey == key && samePoint(argument, point);
    });
    if (key == QLatin1String("default"))
        settings_.damagedDefault = false;
    else
        settings_.damagedLimits.removeIf(
            [&](const QString& name) { return samePoint(name, point); });
}

AssessmentEditor::Problem AssessmentEditor::setLimit(const QString& point, const QString& value,
                                                     const QString& unit)
{
    if (const Problem problem = assessment_rules::pointProblem(point))
        return problem;
    const auto limit = side_file::parseLimit(value, unit);
    if (!limit)
        return {Problem::NoLimit, value.trimmed()};
    // Removing first drops any differently cased entry for the point and its damaged line, so the
    // map ends with one entry per point.
    removeLimit(point);
    settings_.limits.insert(point.trimmed(), *limit);
    return {};
}

void AssessmentEditor::removeLimit(const QString& point)
{
    settings_.limits.removeIf([&](const std::pair<const QString&, ResistanceLimit&>& entry) {
        return samePoint(entry.first, point);
    });
    dropDamaged(QStringLiteral("limit"), point);
}

AssessmentEditor::Problem AssessmentEditor::setDefault(const QString& value, const QString& unit)
{
    const auto limit = side_file::parseLimit(value, unit);
    if (!limit)
        return {Problem::NoLimit, value.trimmed()};
    removeDefault();
    settings_.defaultLimit = limit;
    return {};
}

void AssessmentEditor::removeDefault()
{
    settings_.defaultLimit.reset();
    dropDamaged(QStringLiteral("default"), {});
}

AssessmentEditor::Problem AssessmentEditor::setNumber(Setting setting, const QString& text)
{
    const QString key = assessment_rules::keyOf(setting);
    const QString word = text.trimmed().toLower();
    // Turning the minimum current off needs no range check; its remembered spelling and any
    // damaged line go as well.
    if (setting == Setting::MinimumCurrent && (word.isEmpty() || word == QLatin1String("off"))) {
        settings_.minimumCurrent.reset();
        settings_.numberTexts.remove(key);
        dropDamaged(key, {});
        return {};
    }
    const assessment_rules::Number number = assessment_rules::number(setting, text);
    if (!number.value)
        return number.problem;
    switch (setting) {
    case Setting::Balance: settings_.balanceThreshold = *number.value; break;
    case Setting::Change: settings_.changeThreshold = *number.value; break;
    case Setting::Reference: settings_.referenceTemperature = *number.value; break;
    case Setting::MinimumCurrent: settings_.minimumCurrent = number.value; break;
    }
    // The old spelling is cleared before a new one may be stored. For example '12,50' stores
    // '12.50', while '12.5' stores nothing because it is already the shortest form.
    settings_.numberTexts.remove(key);
    if (const QString spelled = assessment_rules::spelling(text, *number.value); !spelled.isEmpty())
        settings_.numberTexts.insert(key, spelled);
    dropDamaged(key, {});
    return {};
}

AssessmentEditor::Problem AssessmentEditor::checkGroup(const QString& name,
                                                       const QStringList& points)
{
    // Both an empty name and an empty point list are reported as NoPoints with the trimmed name.
    if (name.trimmed().isEmpty() || points.isEmpty())
        return {Problem::NoPoints, name.trimmed()};
    for (const QString& point : points)
        if (const Problem problem = assessment_rules::pointProblem(point))
            return problem;
    return {};
}

AssessmentEditor::Problem AssessmentEditor::setGroup(const QString& name, const QString& points)
{
    const QStringList members = assessment_rules::splitPoints(points);
    if (const Problem problem = checkGroup(name, members))
        return problem;
    for (PoleGroup& group : settings_.groups)
        if (sameGroup(group, name)) {
            group = {name.trimmed(), members};
            return {};
        }
    settings_.groups.append({name.trimmed(), members});
    return {};
}

AssessmentEditor::Problem AssessmentEditor::addGroup(const QString& name, const QString& points)
{
    for (const PoleGroup& group : settings_.groups)
        if (sameGroup(group, name))
            return {Problem::GroupExists, name.trimmed()};
    return setGroup(name, points);
}

AssessmentEditor::Problem AssessmentEditor::renameGroup(const QString& from, const QString& to)
{
    if (to.trimmed().isEmpty())
        return {Problem::NoPoints, to.trimmed()};
    // A change of case only ('G1' to 'g1') is allowed, because the clash check skips the group
    // being renamed. An unknown 'from' changes nothing and still returns no problem.
    for (const PoleGroup& group : settings_.groups)
        if (sameGroup(group, to) && !sameGroup(group, from))
            return {Problem::GroupExists, to.trimmed()};
    for (PoleGroup& group : settings_.groups)
        if (sameGroup(group, from))
            group.name = to.trimmed();
    return {};
}

void AssessmentEditor::removeGroup(const QString& name)
{
    // Every group of that name is removed, including duplicates that a side file may have listed.
    settings_.groups.removeIf([&](const PoleGroup& group) { return sameGroup(group, name); });
}
