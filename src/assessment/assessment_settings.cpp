/*
 * Resolves a point's limit from the settings and reads and writes the side file that holds them.
 * parse decodes the bytes and takes each non-comment 'key [argument] = value' line through
 * takeLine. A line it cannot take is kept as written in unreadLines, and the limit it meant is
 * marked unknown. encode writes the header, the settings in a fixed order, then those kept lines,
 * so a damaged line survives a save. load and save wrap this in a size-bounded read and a
 * QSaveFile write.
 */
#include "assessment/assessment_settings.h"

#include "assessment/assessment_rules.h"
#include "assessment/row_reading.h"
#include "platform/bounded_file.h"
#include "platform/text_catalogue.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

using assessment_rules::samePoint;

namespace {

// A linear scan, because keys keep the case they were written in while lookup ignores case; the
// first match in key order wins.
template <typename Value>
typename QMap<QString, Value>::const_iterator findPoint(const QMap<QString, Value>& map,
                                                        const QString& point)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (samePoint(it.key(), point))
            return it;
    return map.cend();
}

} // namespace

std::optional<ResistanceLimit> AssessmentSettings::ownLimit(const QString& point) const
{
    const auto own = findPoint(limits, point);
    if (own == limits.cend())
        return std::nullopt;
    return *own;
}

// A damaged line for the point makes its limit unknown even if a valid own limit was also read. A
// damaged default affects only points without an own limit.
bool AssessmentSettings::limitUnknown(const QString& point) const
{
    for (const QString& damaged : damagedLimits)
        if (samePoint(damaged, point))
            return true;
    return damagedDefault && !ownLimit(point);
}

// Checked in the order unknown, own, default. nullopt thus means either an unknown limit or no
// limit at all; limitUnknown tells the two apart.
std::optional<ResistanceLimit> AssessmentSettings::limitFor(const QString& point) const
{
    if (limitUnknown(point))
        return std::nullopt;
    if (const auto own = ownLimit(point))
        return own;
    return defaultLimit;
}

namespace side_file {

namespace {

// Each of its lines starts with '#', so parse skips the header when the file is read back.
const QString Header = QStringLiteral(
    "# ZA Dud: limits, pole groups and thresholds of one profile (UTF-8, one setting a line).\n"
    "# default = VALUE UNIT | limit POINT = VALUE UNIT | group NAME = POINT; POINT; ...\n"
    "# auto-groups = on|off | balance-threshold = % | change-threshold = % |\n"
    "# reference-temperature = °C | check-corrected = on|off | minimum-current = A|off |\n"
    "# compensation DATE|TIME|VALUE|SERIAL = on|off (noted when the row was measured)\n");
// Recognised only on the first line, where encode puts it ahead of the header.
const QString TakenOverMark = QStringLiteral("# Taken over from ");
// How earlier versions wrote a damaged line back; such a line is read as the line itself.
const QString OldKeptMark = QStringLiteral("# unreadable, kept: ");

using assessment_rules::Problem;
using assessment_rules::Setting;

std::optional<bool> onOff(const QString& text)
{
    // Accepts on/yes and off/no in any case; anything else gives nullopt.
    const QString word = text.trimmed().toLower();
    if (word == QLatin1String("on") || word == QLatin1String("yes"))
        return true;
    if (word == QLatin1String("off") || word == QLatin1String("no"))
        return false;
    return std::nullopt;
}

QString onOffText(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

// Null for the minimum current, which is optional rather than a plain double, so callers assign it
// themselves.
double* numberOf(Setting setting, AssessmentSettings& settings)
{
    switch (setting) {
    case Setting::Balance: return &settings.balanceThreshold;
    case Setting::Change: return &settings.changeThreshold;
    case Setting::Reference: return &settings.referenceTemperature;
    case Setting::MinimumCurrent: break;
    }
    return nullptr;
}

double valueOf(Setting setting, const AssessmentSettings& settings)
{
    switch (setting) {
    case Setting::Balance: return settings.balanceThreshold;
    case Setting::Change: return settings.changeThreshold;
    case Setting::Reference: return settings.referenceTemperature;
    case Setting::MinimumCurrent: break;
    }
    return settings.minimumCurrent.value_or(0);
}

std::optional<Setting> settingOf(const QString& key)
{
    for (Setting setting :
         {Setting::Balance, Setting::Change, Setting::Reference, Setting::MinimumCurrent})
        if (key == assessment_rules::keyOf(setting))
            return setting;
    return std::nullopt;
}

// The number of a setting as the user wrote it where that says more than the value.
QString numberText(const AssessmentSettings& settings, Setting setting, double value)
{
    // A stored spelling is used only if it still reads back as the current value, so text left
    // from an older value cannot misstate it.
    const QString spelled = settings.numberTexts.value(assessment_rules::keyOf(setting));
    return assessment_rules::spelling(spelled, value).isEmpty()
               ? assessment_rules::shortestText(value)
               : assessment_rules::spelling(spelled, value);
}

QString takeNumber(Setting setting, const QString& value, AssessmentSettings& settings,
                   int language)
{
    const QString key = assessment_rules::keyOf(setting);
    // 'off' or 'no' clears the minimum current. An empty value is not 'off' here, so it goes on to
    // number() as text to be read.
    if (setting == Setting::MinimumCurrent && onOff(value) == false) {
        settings.minimumCurrent.reset();
        return {};
    }
    const assessment_rules::Number number = assessment_rules::number(setting, value);
    if (!number.value)
        return number.problem.text(language);
    if (double* target = numberOf(setting, settings))
        *target = *number.value;
    else
        settings.minimumCurrent = number.value;
    settings.numberTexts.remove(key);
    const QString spelled = assessment_rules::spelling(value, *number.value);
    if (!spelled.isEmpty())
        settings.numberTexts.insert(key, spelled);
    return {};
}

QString takeLimit(const QString& key, const QString& argument, const QString& value,
                  AssessmentSettings& settings, int language)
{
    if (key == QLatin1String("limit"))
        if (const Problem problem = assessment_rules::pointProblem(argument))
            return problem.text(language);
    // The value must be exactly two space-separated words: '0.5 mOhm' is taken, while '0.5mOhm' or
    // '0.5 m Ohm' is no limit.
    const QStringList parts = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto limit = parts.size() == 2 ? parseLimit(parts[0], parts[1]) : std::nullopt;
    if (!limit)
        return Problem{Problem::NoLimit, value}.text(language);
    if (key == QLatin1String("default")) {
        settings.defaultLimit = limit;
        return {};
    }
    // A later line for the same point, in any case, replaces the earlier one and keeps the last
    // spelling.
    settings.limits.removeIf([&](const std::pair<const QString&, ResistanceLimit&>& entry) {
        return samePoint(entry.first, argument);
    });
    settings.limits.insert(argument, *limit);
    return {};
}

// One "key [argument] = value" line into settings; the problem when it cannot be taken.
QString takeLine(const QString& line, AssessmentSettings& settings, int language)
{
    const TextCatalogue tr(language, "side_file");
    // The last '=' splits the line, the same split subjectOf uses, so a point name may itself
    // contain '='.
    const qsizetype equals = line.lastIndexOf(QLatin1Char('='));
    if (equals < 0)
        return tr("no '='");
    const auto [key, argument] = subjectOf(line);
    const QString value = line.mid(equals + 1).trimmed();
    const bool takesArgument = key == QLatin1String("limit") || key == QLatin1String("group") ||
                               key == QLatin1String("compensation");
    // An argument is required for exactly limit, group and compensation, and refused for all other
    // keys. 'default X = 5 mOhm' is an unknown setting; 'limit = 5 mOhm' needs a name.
    if (takesArgument == argument.isEmpty())
        return takesArgument ? tr("'%1' needs a name").arg(key)
                             : tr("unknown setting '%1'").arg(line.left(equals).trimmed());

    if (key == QLatin1String("limit") || key == QLatin1String("default"))
        return takeLimit(key, argument, value, settings, language);
    if (key == QLatin1String("group")) {
        const QStringList points = assessment_rules::splitPoints(value);
        if (points.isEmpty())
            return tr("group '%1' names no point").arg(argument);
        for (const QString& point : points)
            if (const Problem problem = assessment_rules::pointProblem(point))
                return problem.text(language);
        // Groups are appended without a name check, so a file naming a group twice keeps both.
        settings.groups.append({argument, points});
        return {};
    }
    if (key == QLatin1String("compensation") || key == QLatin1String("auto-groups") ||
        key == QLatin1String("check-corrected")) {
        const auto on = onOff(value);
        if (!on)
            return tr("'%1' is neither on nor off").arg(value);
        if (key == QLatin1String("compensation"))
            settings.compensation.insert(argument, *on);
        else if (key == QLatin1String("auto-groups"))
            settings.autoGroups = *on;
        else
            settings.checkCorrected = *on;
        return {};
    }
    if (const auto setting = settingOf(key))
        return takeNumber(*setting, value, settings, language);
    return tr("unknown setting '%1'").arg(line.left(equals).trimmed());
}

// A line that could not be read: kept as written, and the limit it meant is not known.
void keepDamaged(const QString& line, AssessmentSettings& settings)
{
    settings.unreadLines.append(line);
    const auto [key, argument] = subjectOf(line);
    // A damaged default or limit line makes that limit unknown instead of leaving it unset. Each
    // point is listed once, regardless of case.
    if (key == QLatin1String("default"))
        settings.damagedDefault = true;
    else if (key == QLatin1String("limit") && !argument.isEmpty() &&
             !settings.damagedLimits.contains(argument, Qt::CaseInsensitive))
        settings.damagedLimits.append(argument);
}

QString decode(const QByteArray& text)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // One invalid UTF-8 sequence makes the whole file read as Latin-1, so every non-ASCII
    // character is then read that way.
    const QString decoded = utf8.decode(text);
    // Not UTF-8: the side file was written by hand in the profile files' own encoding.
    return utf8.hasError() ? QString::fromLatin1(text) : decoded;
}

} // namespace

QString pathFor(const QString& basePath)
{
    return basePath + Extension;
}

std::pair<QString, QString> subjectOf(const QString& line)
{
    // 'limit P1 = 5 mOhm' gives ('limit', 'P1'), and 'Default = 5 mOhm' gives ('default', ''). A
    // line without '=' yields its lowercased first word with an empty argument.
    const qsizetype equals = line.lastIndexOf(QLatin1Char('='));
    const QString left = (equals < 0 ? line : line.left(equals)).trimmed();
    const qsizetype blank = left.indexOf(QLatin1Char(' '));
    const QString key = (blank < 0 ? left : left.left(blank)).toLower();
    const QString argument = blank < 0 ? QString() : left.mid(blank + 1).trimmed();
    return {key, equals < 0 ? QString() : argument};
}

std::optional<ResistanceLimit> parseLimit(const QString& value, const QString& unit)
{
    const auto parsed = row_reading::number(value);
    if (!parsed || *parsed <= 0)
        return std::nullopt;
    const QString spelled = unit.trimmed();
    static const QStringList milli = {QStringLiteral("mOhm"), QStringLiteral("mΩ")};
    static const QStringList micro = {QStringLiteral("uOhm"), QStringLiteral("µOhm"),
                                      QStringLiteral("µΩ"), QStringLiteral("uΩ")};
    // The number's own spelling is kept only where it says more than shortestText, for example
    // '0.50' for 0.5.
    const QString number = assessment_rules::spelling(value, *parsed);
    // The check on the first character keeps 'MOhm' from passing as milli, since contains ignores
    // case. The result's unit is always 'mOhm' or 'uOhm', whichever spelling was read.
    if (milli.contains(spelled, Qt::CaseInsensitive) && spelled.at(0) == QLatin1Char('m'))
        return ResistanceLimit{*parsed, QStringLiteral("mOhm"), number};
    if (micro.contains(spelled, Qt::CaseInsensitive))
        return ResistanceLimit{*parsed, QStringLiteral("uOhm"), number};
    return std::nullopt;
}

QString settingText(const AssessmentSettings& settings, Setting setting)
{
    if (setting == Setting::MinimumCurrent && !settings.minimumCurrent)
        return QStringLiteral("off");
    return numberText(settings, setting, valueOf(setting, settings));
}

QString limitNumber(const ResistanceLimit& limit)
{
    const QString spelled = assessment_rules::spelling(limit.spelled, limit.value);
    return spelled.isEmpty() ? assessment_rules::shortestText(limit.value) : spelled;
}

QString limitText(const ResistanceLimit& limit)
{
    return limitNumber(limit) + QLatin1Char(' ') + limit.unit;
}

QStringList problemLines(const QString& basePath, const QStringList& problems, int language)
{
    const TextCatalogue tr(language, "side_file");
    QStringList lines;
    for (QString problem : problems) {
        // A rule's sentence may end in a full stop; the line goes on after it.
        if (problem.endsWith(QLatin1Char('.')))
            problem.chop(1);
        lines.append(tr("%1: %2; kept as written, not used")
                         .arg(QDir::toNativeSeparators(pathFor(basePath)), problem));
    }
    return lines;
}

Parsed parse(const QByteArray& text, int language)
{
    const TextCatalogue tr(language, "side_file");
    Parsed parsed;
    // Only LF splits lines, so a file using lone CR endings reads as one line.
    const QStringList lines = decode(text).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Every CR at a line's end is its ending (CR LF, or a CR doubled by a transfer): a kept
        // line written back with LF must read back the same.
        while (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (i == 0 && line.startsWith(TakenOverMark))
            parsed.settings.takenOverFrom = line.mid(TakenOverMark.size()).trimmed();
        // A line behind the old mark is parsed again as the setting it holds. It may now be taken,
        // or be kept once more, this time without the mark.
        if (line.startsWith(OldKeptMark))
            line = line.mid(OldKeptMark.size());
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        if (const QString problem = takeLine(line, parsed.settings, language); !problem.isEmpty()) {
            // Numbers count from 1 and include blank and comment lines, so they match the file as
            // an editor shows it.
            parsed.problems.append(tr("line %1: %2").arg(i + 1).arg(problem));
            keepDamaged(line, parsed.settings);
        }
    }
    return parsed;
}

QByteArray encode(const AssessmentSettings& settings)
{
    QString text;
    if (!settings.takenOverFrom.isEmpty())
        text += TakenOverMark + settings.takenOverFrom + QLatin1Char('\n');
    text += Header;
    if (settings.defaultLimit)
        text += QStringLiteral("default = %1\n").arg(limitText(*settings.defaultLimit));
    // Limits come out in QMap key order, which is case-sensitive, not in the order they were read.
    for (auto it = settings.limits.cbegin(); it != settings.limits.cend(); ++it)
        text += QStringLiteral("limit %1 = %2\n").arg(it.key(), limitText(it.value()));
    for (const PoleGroup& group : settings.groups)
        text += QStringLiteral("group %1 = %2\n")
                    .arg(group.name, group.points.join(QStringLiteral("; ")));
    text += QStringLiteral("auto-groups = %1\n").arg(onOffText(settings.autoGroups));
    // The three plain numbers are always written with whatever the settings hold; the minimum
    // current is written only when set.
    for (Setting setting : {Setting::Balance, Setting::Change, Setting::Reference})
        text += QStringLiteral("%1 = %2\n")
                    .arg(assessment_rules::keyOf(setting),
                         numberText(settings, setting, valueOf(setting, settings)));
    text += QStringLiteral("check-corrected = %1\n").arg(onOffText(settings.checkCorrected));
    if (settings.minimumCurrent)
        text += QStringLiteral("minimum-current = %1\n")
                    .arg(settingText(settings, Setting::MinimumCurrent));
    for (auto it = settings.compensation.cbegin(); it != settings.compensation.cend(); ++it)
        text += QStringLiteral("compensation %1 = %2\n").arg(it.key(), onOffText(it.value()));
    // Kept damaged lines go last; reading them back gives the same problems and the same unknown
    // limits.
    for (const QString& line : settings.unreadLines)
        text += line + QLatin1Char('\n');
    return text.toUtf8();
}

LoadResult load(const QString& basePath, int language)
{
    LoadResult result;
    const bounded_file::Content file =
        bounded_file::read(pathFor(basePath), bounded_file::SideFileLimit);
    if (file.status == bounded_file::Status::Missing)
        return result;
    if (!file.isRead()) {
        result.ok = false;
        result.error = file.problem(language);
        return result;
    }
    result.parsed = parse(file.data, language);
    return result;
}

std::optional<QString> save(const QString& basePath, const AssessmentSettings& settings)
{
    QSaveFile file(pathFor(basePath));
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray data = encode(settings);
    // A short write or failed commit leaves the existing file in place, since QSaveFile replaces
    // it only on commit.
    if (file.write(data) != data.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> noteCompensation(const QString& basePath, const QString& rowKey, bool on)
{
    // Only a file that cannot be read stops the note. A readable file is rewritten in encode's
    // layout with its damaged lines kept, so hand-written comments are not kept.
    LoadResult loaded = load(basePath);
    if (!loaded.ok)
        return loaded.error;
    loaded.parsed.settings.compensation.insert(rowKey, on);
    return save(basePath, loaded.parsed.settings);
}

} // namespace side_file
