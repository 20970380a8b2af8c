#include "assessment/assessment_texts.h"

#include "common/language.h"

#include <QFileInfo>

#include <cmath>

namespace assessment_texts {

QString withDecimalMark(QString text, const QLocale& locale)
{
    const QString mark = locale.decimalPoint();
    text.replace(QLatin1Char('.'), mark);
    text.replace(QLatin1Char(','), mark);
    return text;
}

namespace {

// German for German, English for every other language.
QString pick(int language, const char* german, const char* english)
{
    return pickMessage(language, QString::fromUtf8(german), QString::fromUtf8(english));
}

} // namespace

QString verdict(assessment::Verdict verdict, int language)
{
    using assessment::Verdict;
    switch (verdict) {
    case Verdict::None: return {};
    case Verdict::Pass: return pick(language, "OK", "Pass");
    case Verdict::Fail: return pick(language, "Fehler", "Fail");
    case Verdict::Unknown: return pick(language, "Unbekannt", "Unknown");
    }
    return {};
}

QString reason(assessment::Reason reason, int language)
{
    using assessment::Reason;
    switch (reason) {
    case Reason::DamagedLimit:
        return pick(language, "eigene Grenzwertzeile unlesbar", "own limit line unreadable");
    case Reason::DamagedDefault:
        return pick(language, "Standardgrenzwert unlesbar", "default limit unreadable");
    case Reason::NoReading: return pick(language, "kein Messwert", "no reading");
    case Reason::Implausible: return pick(language, "Messwert unplausibel", "implausible reading");
    case Reason::CurrentTooLow: return pick(language, "Strom zu niedrig", "current too low");
    case Reason::CurrentUnknown: return pick(language, "Strom unbekannt", "current unknown");
    }
    return {};
}

QString verdictWithReasons(const RowAssessment& row, int language)
{
    QStringList reasons;
    for (const assessment::Reason why : row.reasons)
        reasons.append(reason(why, language));
    const QString word = verdict(row.verdict, language);
    if (reasons.isEmpty())
        return word;
    const QString joined = reasons.join(QStringLiteral("; "));
    return word.isEmpty() ? joined : word + QStringLiteral(": ") + joined;
}

QString balanceState(assessment::Balance balance, int language)
{
    using assessment::Balance;
    switch (balance) {
    case Balance::Implausible: return pick(language, "unplausibel", "implausible");
    case Balance::OverRange: return pick(language, "Messbereich überschritten", "over range");
    case Balance::NoReading: return pick(language, "kein Messwert", "no reading");
    case Balance::OnlyPole: return pick(language, "einziger plausibler Pol", "only plausible pole");
    default: return {};
    }
}

QString changeState(assessment::Change change, int language)
{
    using assessment::Change;
    switch (change) {
    case Change::NoPrevious: return pick(language, "keine vorige Prüfung", "no previous test");
    case Change::NotBefore:
        return pick(language, "nicht in voriger Prüfung", "not in previous test");
    default: return {};
    }
}

QString basis(bool corrected, int language)
{
    return corrected ? pick(language, "korrigiert", "corrected")
                     : pick(language, "unkorrigiert", "raw");
}

namespace {

QString marked(QString text, bool above, bool corrected, int language)
{
    if (corrected)
        text += pick(language, " korr.", " corr.");
    return above ? text + QStringLiteral(" !") : text;
}

} // namespace

QString deviationCell(const RowAssessment& row, int language, const QLocale& locale)
{
    if (!row.deviation)
        return marked(balanceState(row.balance, language), row.unbalanced(), false, language);
    return marked(percent(row.deviation, locale), row.unbalanced(), false, language);
}

QString changeCell(const RowAssessment& row, int language, const QLocale& locale)
{
    if (!row.change)
        return changeState(row.changeState, language);
    return marked(percent(row.change, locale), row.changeHigh, row.changeCorrected, language);
}

QString previousTest(const PreviousTest& previous, int language)
{
    const QString date = language == language::German
                             ? previous.date.toString(QStringLiteral("dd.MM.yyyy"))
                             : previous.date.toString(Qt::ISODate);
    return pick(language, "%1 vom %2 (%3)", "%1 of %2 (%3)")
        .arg(previous.objectId, date, QFileInfo(previous.basePath).fileName());
}

QString percent(const std::optional<double>& value, const QLocale& locale)
{
    if (!value)
        return {};
    const double rounded = std::round(*value * 10.0) / 10.0;
    return withDecimalMark((rounded >= 0 ? QStringLiteral("+") : QString()) +
                               QString::number(rounded, 'f', 1) + QStringLiteral(" %"),
                           locale);
}

QString resistance(const std::optional<double>& milliohm, const QLocale& locale)
{
    if (!milliohm)
        return {};
    if (*milliohm < 1.0)
        return withDecimalMark(QString::number(*milliohm * 1000.0, 'f', *milliohm < 0.01 ? 2 : 1) +
                                   QStringLiteral(" uOhm"),
                               locale);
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
    if (unit == value.unit || (unit != QLatin1String("mOhm") && unit != QLatin1String("uOhm")))
        return given;
    // The readings' resolution is 0.1 uOhm.
    const QString converted = unit == QLatin1String("uOhm")
                                  ? QString::number(value.milliohm() * 1000.0, 'f', 1)
                                  : QString::number(value.milliohm(), 'f', 4);
    return withDecimalMark(converted + QLatin1Char(' ') + unit, locale) + QStringLiteral(" (") +
           given + QLatin1Char(')');
}

Titles titles(int language, double referenceTemperature)
{
    const QString reference =
        withDecimalMark(QString::number(referenceTemperature, 'g', 6), QLocale());
    if (language == language::German)
        return {QStringLiteral("OK/Fehler"),
                QStringLiteral("Grenzwert"),
                QStringLiteral("Pol-Abw."),
                QStringLiteral("R bei %1 °C").arg(reference),
                QStringLiteral("Änderung"),
                QStringLiteral("Bewertung"),
                QStringLiteral("%1 von %2 Messpunkten innerhalb der Grenzwerte"),
                QStringLiteral("Auf %1 °C umgerechnet: R · (1 + Alpha · (%1 − 20)) / "
                               "(1 + Alpha · (T − 20)), Alpha %2 1/K")
                    .arg(reference, QStringLiteral("%2")),
                QStringLiteral("Vorige Prüfung: %1"),
                QStringLiteral("Vorher"),
                QStringLiteral("Nicht verwendet:"),
                QStringLiteral("Keine vorige Prüfung"),
                QStringLiteral("! Schwelle überschritten; korr.: mit auf %1 °C umgerechneten "
                               "Werten verglichen")
                    .arg(reference)};
    return {
        QStringLiteral("Pass/Fail"),
        QStringLiteral("Limit"),
        QStringLiteral("Pole dev."),
        QStringLiteral("R at %1 °C").arg(reference),
        QStringLiteral("Change"),
        QStringLiteral("Assessment"),
        QStringLiteral("%1 of %2 points within limits"),
        QStringLiteral("Corrected to %1 °C: R · (1 + alpha · (%1 − 20)) / (1 + alpha · (T − 20)), "
                       "alpha %2 1/K")
            .arg(reference, QStringLiteral("%2")),
        QStringLiteral("Previous test: %1"),
        QStringLiteral("Previous"),
        QStringLiteral("Not used:"),
        QStringLiteral("No previous test"),
        QStringLiteral("! above the threshold; corr.: compared with values corrected to "
                       "%1 °C")
            .arg(reference)};
}

} // namespace assessment_texts
