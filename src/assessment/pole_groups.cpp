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

Grouping group(const QStringList& points, const AssessmentSettings& settings)
{
    Grouping grouping;
    QMap<QString, QStringList> byGroup;
    for (const QString& point : points) {
        const QString name = groupOf(point, settings);
        if (!name.isEmpty() && !byGroup[name].contains(point.trimmed()))
            byGroup[name].append(point.trimmed());
    }
    for (auto it = byGroup.cbegin(); it != byGroup.cend(); ++it) {
        if (it.value().size() > 1)
            grouping.groups.append({it.key().startsWith(QLatin1Char('=')) ? it.key().mid(1)
                                                                           : it.key(),
                                    it.value()});
        else
            grouping.ungrouped.append(it.value());
    }
    return grouping;
}

} // namespace pole_groups
