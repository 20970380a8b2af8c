/*
 * Implements the rules shared by the dialog, the command line and the side file. Each Setting maps
 * through a switch to its range, key and unit; number() reads the text with row_reading::number
 * and then checks it against that range. Point names are trimmed and compared without regard to
 * case. shortestText and spelling together decide whether the way a user wrote a number is worth
 * keeping.
 */
#include "assessment/assessment_rules.h"

#include "assessment/row_reading.h"
#include "platform/text_catalogue.h"

#include <QLocale>

namespace assessment_rules {

Range rangeOf(Setting setting)
{
    switch (setting) {
    case Setting::Balance:
    case Setting::Change: return {0, 1000};
    case Setting::Reference: return {-50, 150};
    case Setting::MinimumCurrent: return {0, 600, false}; // the instrument's largest current
    }
    // Reached only for a value outside the four enumerators; the empty Range then lets only 0
    // pass.
    return {};
}

QString keyOf(Setting setting)
{
    switch (setting) {
    case Setting::Balance: return QStringLiteral("balance-threshold");
    case Setting::Change: return QStringLiteral("change-threshold");
    case Setting::Reference: return QStringLiteral("reference-temperature");
    case Setting::MinimumCurrent: return QStringLiteral("minimum-current");
    }
    return {};
}

QString unitOf(Setting setting)
{
    switch (setting) {
    case Setting::Balance:
    case Setting::Change: return QStringLiteral("%");
    case Setting::Reference: return QStringLiteral("°C");
    case Setting::MinimumCurrent: return QStringLiteral("A");
    }
    return {};
}

QString rangeText(Setting setting, int language)
{
    const TextCatalogue tr(language, "assessment_rules");
    const Range range = rangeOf(setting);
    const QString unit = unitOf(setting);
    // An excluded minimum changes the wording, so MinimumCurrent reads 'above 0 A, at most 600 A'.
    if (!range.minimumIncluded)
        return tr("above %1 %3, at most %2 %3")
            .arg(shortestText(range.minimum), shortestText(range.maximum), unit);
    return tr("%1 to %2 %3").arg(shortestText(range.minimum), shortestText(range.maximum), unit);
}

QString Problem::text(int language) const
{
    const TextCatalogue tr(language, "assessment_rules::Problem");
    switch (kind) {
    case None: return {};
    case NoNumber: return tr("'%1' is no number for %2").arg(subject, keyOf(setting));
    case OutOfRange:
        return tr("%1 is out of range for %2 (%3)")
            .arg(subject, keyOf(setting), rangeText(setting, language));
    case NoLimit: return tr("'%1' is no limit (a positive number and mOhm or uOhm)").arg(subject);
    case NoName: return tr("a measuring point needs a name");
    case NameTooLong:
        return tr("the point name '%1' is longer than %2 characters")
            .arg(subject)
            .arg(MaxPointLength);
    case NoPoints: return tr("group '%1' needs a name and measuring points").arg(subject);
    case GroupExists: return tr("there is a group '%1' already").arg(subject);
    }
    return {};
}

Number number(Setting setting, const QString& text)
{
    Number result;
    const auto parsed = row_reading::number(text);
    if (!parsed) {
        result.problem = {Problem::NoNumber, text.trimmed(), setting};
        return result;
    }
    const Range range = rangeOf(setting);
    // When the minimum is excluded it is itself too low. A minimum current of 0 is refused and 0.1
    // is taken; a balance of 0 is taken, while -1 and 1000.5 are refused.
    const bool low = range.minimumIncluded ? *parsed < range.minimum : *parsed <= range.minimum;
    if (low || *parsed > range.maximum) {
        result.problem = {Problem::OutOfRange, text.trimmed(), setting};
        return result;
    }
    result.value = parsed;
    return result;
}

bool samePoint(const QString& a, const QString& b)
{
    return pointName(a).compare(pointName(b), Qt::CaseInsensitive) == 0;
}

QString pointName(const QString& written)
{
    return written.trimmed();
}

Problem pointProblem(const QString& point)
{
    const QString name = pointName(point);
    if (name.isEmpty())
        return {Problem::NoName, name};
    // Length is the QString size after trimming, so ' P123456789 ' (10 characters) passes and
    // 'P12345678901' fails.
    if (name.size() > MaxPointLength)
        return {Problem::NameTooLong, name};
    return {};
}

QStringList splitPoints(const QString& text)
{
    QStringList points;
    // Empty pieces from doubled or trailing separators are dropped, so 'P1;; P2;' gives P1 and P2.
    for (const QString& point : text.split(QLatin1Char(';')))
        if (const QString name = pointName(point); !name.isEmpty())
            points.append(name);
    return points;
}

QString shortestText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString spelling(const QString& written, double value)
{
    QString text = written.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    // Returns empty when the text is already the shortest form, or does not read back as the
    // value. For 50, '50.0' is kept but '50' is not; '12,5' for 12.5 becomes '12.5' and is
    // dropped.
    if (text == shortestText(value) || row_reading::number(text) != value)
        return {};
    return text;
}

} // namespace assessment_rules
