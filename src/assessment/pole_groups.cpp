#include "assessment/pole_groups.h"

#include <QRegularExpression>

namespace pole_groups {

QString defaultGroup(const QString& point)
{
    static const QRegularExpression automatic(QStringLiteral("^Mpi?:\\d*\\s*$"));
    static const QRegularExpression mark(
        QStringLiteral("(^|[\\s\\-_/.])(L[123]|[ABC])(?=$|[\\s\\-_/.])"));
    const QString name = point.trimmed();
    if (name.isEmpty() || automatic.match(name).hasMatch())
        return {};
    const QRegularExpressionMatch found = mark.match(name);
    if (!found.hasMatch() || found.capturedStart(2) == 0)
        return {};
    QString group = name;
    group.replace(found.capturedStart(2), found.capturedLength(2), QStringLiteral("*"));
    return group;
}

QString groupOf(const QString& point, const AssessmentSettings& settings)
{
    const QString name = point.trimmed();
    for (const PoleGroup& group : settings.groups)
        if (group.points.contains(name))
            return QStringLiteral("=") + group.name; // never equal to a default group
    return settings.autoGroups ? defaultGroup(name) : QString();
}

} // namespace pole_groups
