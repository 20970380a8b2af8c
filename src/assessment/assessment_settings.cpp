#include "assessment/assessment_settings.h"

#include "assessment/row_reading.h"
#include "platform/bounded_file.h"

#include <QFile>
#include <QSaveFile>

std::optional<ResistanceLimit> AssessmentSettings::limitFor(const QString& point) const
{
    const auto own = limits.constFind(point.trimmed());
    if (own != limits.constEnd())
        return *own;
    return defaultLimit;
}

namespace side_file {

namespace {

const QString Header = QStringLiteral(
    "# ZA Dud: limits, pole groups and thresholds of one profile (UTF-8, one setting a line).\n"
    "# default = VALUE UNIT | limit POINT = VALUE UNIT | group NAME = POINT; POINT; ...\n"
    "# auto-groups = on|off | balance-threshold = % | change-threshold = % |\n"
    "# reference-temperature = °C | check-corrected = on|off |\n"
    "# compensation DATE|TIME|VALUE|SERIAL = on|off (noted when the row was measured)\n");

std::optional<bool> onOff(const QString& text)
{
    const QString word = text.trimmed().toLower();
    if (word == QLatin1String("on") || word == QLatin1String("yes"))
        return true;
    if (word == QLatin1String("off") || word == QLatin1String("no"))
        return false;
    return std::nullopt;
}

QString numberText(double value) { return QString::number(value, 'g', 12); }
QString onOffText(bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); }

// One "key [argument] = value" line into settings; the problem when it cannot be taken.
QString takeLine(const QString& line, AssessmentSettings& settings)
{
    const qsizetype equals = line.lastIndexOf(QLatin1Char('='));
    if (equals < 0)
        return QStringLiteral("no '='");
    const QString left = line.left(equals).trimmed();
    const QString value = line.mid(equals + 1).trimmed();
    const qsizetype blank = left.indexOf(QLatin1Char(' '));
    const QString key = (blank < 0 ? left : left.left(blank)).toLower();
    const QString argument = blank < 0 ? QString() : left.mid(blank + 1).trimmed();
    const bool takesArgument = key == QLatin1String("limit") || key == QLatin1String("group") ||
                               key == QLatin1String("compensation");
    if (takesArgument == argument.isEmpty())
        return takesArgument ? QStringLiteral("'%1' needs a name").arg(key)
                             : QStringLiteral("unknown setting '%1'").arg(left);

    if (key == QLatin1String("limit") || key == QLatin1String("default")) {
        const QStringList parts = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const auto limit = parts.size() == 2 ? parseLimit(parts[0], parts[1]) : std::nullopt;
        if (!limit)
            return QStringLiteral("'%1' is no limit (a number and mOhm or uOhm)").arg(value);
        if (key == QLatin1String("default"))
            settings.defaultLimit = limit;
        else
            settings.limits.insert(argument, *limit);
        return {};
    }
    if (key == QLatin1String("group")) {
        QStringList points;
        for (const QString& point : value.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!point.trimmed().isEmpty())
                points.append(point.trimmed());
        if (points.isEmpty())
            return QStringLiteral("group '%1' names no point").arg(argument);
        settings.groups.append({argument, points});
        return {};
    }
    if (key == QLatin1String("compensation") || key == QLatin1String("auto-groups") ||
        key == QLatin1String("check-corrected")) {
        const auto on = onOff(value);
        if (!on)
            return QStringLiteral("'%1' is neither on nor off").arg(value);
        if (key == QLatin1String("compensation"))
            settings.compensation.insert(argument, *on);
        else if (key == QLatin1String("auto-groups"))
            settings.autoGroups = *on;
        else
            settings.checkCorrected = *on;
        return {};
    }
    double* target = key == QLatin1String("balance-threshold")       ? &settings.balanceThreshold
                     : key == QLatin1String("change-threshold")      ? &settings.changeThreshold
                     : key == QLatin1String("reference-temperature") ? &settings.referenceTemperature
                                                                     : nullptr;
    if (!target)
        return QStringLiteral("unknown setting '%1'").arg(left);
    const auto parsed = row_reading::number(value);
    if (!parsed || (target != &settings.referenceTemperature && *parsed < 0))
        return QStringLiteral("'%1' is no number for %2").arg(value, key);
    *target = *parsed;
    return {};
}

} // namespace

QString pathFor(const QString& basePath) { return basePath + Extension; }

std::optional<ResistanceLimit> parseLimit(const QString& value, const QString& unit)
{
    const auto parsed = row_reading::number(value);
    if (!parsed || *parsed <= 0)
        return std::nullopt;
    const QString spelled = unit.trimmed();
    static const QStringList milli = {QStringLiteral("mOhm"), QStringLiteral("mΩ")};
    static const QStringList micro = {QStringLiteral("uOhm"), QStringLiteral("µOhm"),
                                      QStringLiteral("µΩ"), QStringLiteral("uΩ")};
    if (milli.contains(spelled, Qt::CaseInsensitive) && spelled.at(0) == QLatin1Char('m'))
        return ResistanceLimit{*parsed, QStringLiteral("mOhm")};
    if (micro.contains(spelled, Qt::CaseInsensitive))
        return ResistanceLimit{*parsed, QStringLiteral("uOhm")};
    return std::nullopt;
}

QString limitText(const ResistanceLimit& limit)
{
    return numberText(limit.value) + QLatin1Char(' ') + limit.unit;
}

Parsed parse(const QByteArray& text)
{
    Parsed parsed;
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        if (const QString problem = takeLine(line, parsed.settings); !problem.isEmpty()) {
            parsed.problems.append(QStringLiteral("line %1: %2").arg(i + 1).arg(problem));
            parsed.settings.unreadLines.append(line);
        }
    }
    return parsed;
}

QByteArray encode(const AssessmentSettings& settings)
{
    QString text = Header;
    if (settings.defaultLimit)
        text += QStringLiteral("default = %1\n").arg(limitText(*settings.defaultLimit));
    for (auto it = settings.limits.cbegin(); it != settings.limits.cend(); ++it)
        text += QStringLiteral("limit %1 = %2\n").arg(it.key(), limitText(it.value()));
    for (const PoleGroup& group : settings.groups)
        text += QStringLiteral("group %1 = %2\n")
                    .arg(group.name, group.points.join(QStringLiteral("; ")));
    text += QStringLiteral("auto-groups = %1\n").arg(onOffText(settings.autoGroups));
    text += QStringLiteral("balance-threshold = %1\n").arg(numberText(settings.balanceThreshold));
    text += QStringLiteral("change-threshold = %1\n").arg(numberText(settings.changeThreshold));
    text += QStringLiteral("reference-temperature = %1\n")
                .arg(numberText(settings.referenceTemperature));
    text += QStringLiteral("check-corrected = %1\n").arg(onOffText(settings.checkCorrected));
    for (auto it = settings.compensation.cbegin(); it != settings.compensation.cend(); ++it)
        text += QStringLiteral("compensation %1 = %2\n").arg(it.key(), onOffText(it.value()));
    for (const QString& line : settings.unreadLines)
        text += QStringLiteral("# unreadable, kept: %1\n").arg(line);
    return text.toUtf8();
}

LoadResult load(const QString& basePath)
{
    LoadResult result;
    const bounded_file::Content file =
        bounded_file::read(pathFor(basePath), bounded_file::SideFileLimit);
    if (file.status == bounded_file::Status::Missing)
        return result;
    if (!file.isRead()) {
        result.ok = false;
        result.error = file.problem();
        return result;
    }
    result.parsed = parse(file.data);
    return result;
}

std::optional<QString> save(const QString& basePath, const AssessmentSettings& settings)
{
    QSaveFile file(pathFor(basePath));
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray data = encode(settings);
    if (file.write(data) != data.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> noteCompensation(const QString& basePath, const QString& rowKey, bool on)
{
    LoadResult loaded = load(basePath);
    if (!loaded.ok)
        return loaded.error;
    loaded.parsed.settings.compensation.insert(rowKey, on);
    return save(basePath, loaded.parsed.settings);
}

} // namespace side_file
