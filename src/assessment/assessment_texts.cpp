/*
 * Turns assessment results into display text: verdicts, reasons, pole-balance and change states,
 * percentages, resistances, limits and column titles, each translated through a TextCatalogue
 * built for the requested language under the "assessment_texts" context. Numbers are formatted
 * with a point by QString::number and then passed through withDecimalMark, so the caller's locale
 * decides the mark shown. The cell functions show a number when the row has one, else the state
 * text, and add the " corr." and " !" marks through marked. Limits go through
 * side_file::limitText, so they read as the user wrote them.
 */
#include "assessment/assessment_texts.h"

#include "platform/text_catalogue.h"

#include <QFileInfo>

#include <cmath>

namespace assessment_texts {

QString withDecimalMark(QString text, const QLocale& locale)
{
    // Points and commas alike become the locale's mark, so text written with either comes out the
    // same; with a German locale "0.5" becomes "0,5", with QLocale::c() "0,5" becomes "0.5".
    const QString mark = locale.decimalPoint();
    text.replace(QLatin1Char('.'), mark);
    text.replace(QLatin1Char(','), mark);
    return text;
}

QString verdict(assessment::Verdict verdict, int language)
{
    const TextCatalogue tr(language, "assessment_texts");
    using assessment::Verdict;
    switch (verdict) {
    // No verdict gives empty text, which lets verdictWithReasons show the reasons alone.
    case Verdict::None: return {};
    case Verdict::Pass: return tr("Pass");
    case Verdict::Fail: return tr("Fail");
    case Verdict::Unknown: return tr("Unknown");
    }
    // Reached only for a value outside the listed enumerators; it gives empty text.
    return {};
}

QString reason(assessment::Reason reason, int language)
{
    const TextCatalogue tr(language, "assessment_texts");
    using assessment::Reason;
    switch (reason) {
    case Reason::DamagedLimit: return tr("own limit line unreadable");
    case Reason::DamagedDefault: return tr("default limit unreadable");
    case Reason::NoReading: return tr("no reading");
    case Reason::Implausible: return tr("implausible reading");
    case Reason::CurrentTooLow: return tr("current too low");
    case Reason::CurrentUnknown: return tr("current unknown");
    }
    return {};
}

QString verdictWithReasons(const RowAssessment& row, int language)
{
    QStringList reasons;
    // The reasons keep the order the row holds them in.
    for (const assessment::Reason why : row.reasons)
        reasons.append(reason(why, language));
    const QString word = verdict(row.verdict, language);
    if (reasons.isEmpty())
        return word;
    const QString joined = reasons.join(QStringLiteral("; "));
    // Unknown with CurrentTooLow gives "Unknown: current too low"; no verdict with NoReading gives
    // just "no reading".
    return word.isEmpty() ? joined : word + QStringLiteral(": ") + joined;
}

QString balanceState(assessment::Balance balance, int language)
{
    const TextCatalogue tr(language, "assessment_texts");
    using assessment::Balance;
    switch (balance) {
    case Balance::Implausible: return tr("implausible");
    case Balance::OverRange: return tr("over range");
    case Balance::NoReading: return tr("no reading");
    case Balance::OnlyPole: return tr("only plausible pole");
    // The balance states that come with a deviation give empty text.
    default: return {};
    }
}

QString changeState(assessment::Change change, int language)
{
    const TextCatalogue tr(language, "assessment_texts");
    using assessment::Change;
    switch (change) {
    case Change::NoPrevious: return tr("no previous test");
    case Change::NotBefore: return tr("not in previous test");
    default: return {};
    }
}

QString basis(bool corrected, int language)
{
    const TextCatalogue tr(language, "assessment_texts");
    return corrected ? tr("corrected") : tr("raw");
}

namespace {

QString marked(QString text, bool above, bool corrected, int language)
{
    const TextCatalogue tr(language, "assessment_texts");
    // " corr." is appended before " !", so a corrected rise above the threshold reads "+30.0 %
    // corr. !".
    if (corrected)
        //: Same in English, French and Italian.
        text += tr(" corr.");
    return above ? text + QStringLiteral(" !") : text;
}

} // namespace

QString deviationCell(const RowAssessment& row, int language, const QLocale& locale)
{
    // The deviation cell never gets " corr.", and " !" follows row.unbalanced() whether a number
    // or only a state text is shown.
    if (!row.deviation)
        return marked(balanceState(row.balance, language), row.unbalanced(), false, language);
    return marked(percent(row.deviation, locale), row.unbalanced(), false, language);
}

QString changeCell(const RowAssessment& row, int language, const QLocale& locale)
{
    // Without a change value only the state text is shown, with neither mark.
    if (!row.change)
        return changeState(row.changeState, language);
    return marked(percent(row.change, locale), row.changeHigh, row.changeCorrected, language);
}

QString previousTest(const PreviousTest& previous, int language)
{
    const TextCatalogue tr(language, "assessment_texts");
    //: The date's format, as Qt's QDate::toString takes it.
    const QString date = previous.date.toString(tr("yyyy-MM-dd"));
    // Gives for example "Q12 of 2025-03-14 (Q12 2025 3 14)": only the file name of the base path
    // is shown, not its folder.
    return tr("%1 of %2 (%3)")
        .arg(previous.objectId, date, QFileInfo(previous.basePath).fileName());
}

QString percent(const std::optional<double>& value, const QLocale& locale)
{
    if (!value)
        return {};
    // Rounding happens before the sign is chosen: 29.96 becomes round(299.6) / 10 = 30.0 and shows
    // as "+30.0 %".
    const double rounded = std::round(*value * 10.0) / 10.0;
    return withDecimalMark((rounded >= 0 ? QStringLiteral("+") : QString()) +
                               QString::number(rounded, 'f', 1) + QStringLiteral(" %"),
                           locale);
}

QString resistance(const std::optional<double>& milliohm, const QLocale& locale)
{
    if (!milliohm)
        return {};
    // Below 1 mOhm the value is shown in uOhm: 0.0528 mOhm gives "52.8 uOhm"; below 0.01 mOhm two
    // decimals are kept, 0.0052 mOhm giving "5.20 uOhm".
    if (*milliohm < 1.0)
        return withDecimalMark(QString::number(*milliohm * 1000.0, 'f', *milliohm < 0.01 ? 2 : 1) +
                                   QStringLiteral(" uOhm"),
                               locale);
    // Three decimals below 10 mOhm, two from there: 1.675 gives "1.675 mOhm", 12.5 gives "12.50
    // mOhm".
    return withDecimalMark(
        QString::number(*milliohm, 'f', *milliohm < 10 ? 3 : 2) + QStringLiteral(" mOhm"), locale);
}

QString limit(const ResistanceLimit& value, const QLocale& locale)
{
    return withDecimalMark(side_file::limitText(value), locale);
}

QString limitBeside(const ResistanceLimit& value, const QString& readingUnit, const QLocale& locale)
{
    const QString given = limit(value, locale);
    const QString unit = readingUnit.trimmed();
    // An empty reading unit, or any unit other than mOhm and uOhm, gets the limit alone.
    if (unit == value.unit || (unit != QLatin1String("mOhm") && unit != QLatin1String("uOhm")))
        return given;
    // The readings' resolution is 0.1 uOhm.
    const QString converted = unit == QLatin1String("uOhm")
                                  ? QString::number(value.milliohm() * 1000.0, 'f', 1)
                                  : QString::number(value.milliohm(), 'f', 4);
    // A 0.06 mOhm limit beside a uOhm reading gives "60.0 uOhm (0.06 mOhm)"; a 120 uOhm limit
    // beside a mOhm reading gives "0.1200 mOhm (120 uOhm)".
    return withDecimalMark(converted + QLatin1Char(' ') + unit, locale) + QStringLiteral(" (") +
           given + QLatin1Char(')');
}

Titles titles(int language, double referenceTemperature)
{
    const TextCatalogue tr(language, "assessment_texts");
    // Up to six significant digits with trailing zeros dropped: 20 gives "20", 23.5 gives "23.5".
    // This uses the default QLocale(), not a locale passed by the caller.
    const QString reference =
        withDecimalMark(QString::number(referenceTemperature, 'g', 6), QLocale());
    Titles t;
    t.verdict = tr("Pass/Fail");
    t.limit = tr("Limit");
    t.deviation = tr("Pole dev.");
    t.corrected = tr("R at %1 °C").arg(reference);
    t.change = tr("Change");
    t.section = tr("Assessment");
    // %1 and %2 are left for the caller to fill with the counts.
    t.summary = tr("%1 of %2 points within limits");
    // arg fills %1 with the reference temperature and writes "%2" back in place of %2, so the
    // alpha placeholder survives for the caller to fill later.
    t.correction = tr("Corrected to %1 °C: R · (1 + alpha · (%1 − 20)) / (1 + alpha · (T − 20)), "
                      "alpha %2 1/K")
                       .arg(reference, QStringLiteral("%2"));
    t.previous = tr("Previous test: %1");
    t.previousValue = tr("Previous");
    t.problems = tr("Not used:");
    t.noPrevious = tr("No previous test");
    t.legend =
        tr("! above the threshold; corr.: compared with values corrected to %1 °C").arg(reference);
    return t;
}

} // namespace assessment_texts
