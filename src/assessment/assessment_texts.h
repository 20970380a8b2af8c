#pragma once

#include "assessment/assessment_settings.h"
#include "assessment/row_assessment.h"

#include <QLocale>
#include <QString>

// The words and numbers the list, the protocol and the command line show for an assessment.
namespace assessment_texts {

// "Pass"/"Fail"/"Unknown" (German "OK"/"Fehler"/"Unbekannt"); empty without a verdict.
QString verdict(assessment::Verdict verdict, int language);
// What could not be used: "own limit line unreadable", "current too low", ...
QString reason(assessment::Reason reason, int language);
// The verdict with its reasons: "Unknown: current too low"; only the reasons without a verdict.
QString verdictWithReasons(const RowAssessment& row, int language);
// A pole's state where it has no deviation: "implausible", "over range", "no reading", "only
// plausible pole"; empty otherwise.
QString balanceState(assessment::Balance balance, int language);
// Why there is no change: "no previous test", "not in previous test"; empty otherwise.
QString changeState(assessment::Change change, int language);
// The deviation or the pole's state, "!" after a failed balance.
QString deviationCell(const RowAssessment& row, int language, const QLocale& locale = QLocale::c());
// The change or why there is none, "!" after a rise above the threshold, "corr." when both
// values were corrected.
QString changeCell(const RowAssessment& row, int language, const QLocale& locale = QLocale::c());
// "corrected" or "raw": which values a comparison used.
QString basis(bool corrected, int language);
// "Q12 of 14.03.2025 (Q12 2025 3 14)": the previous test named by object id and date.
QString previousTest(const PreviousTest& previous, int language);
// Numbers for the window and the protocol take the decimal mark of the locale, as the readings
// beside them do; the command line keeps the point that scripts read (the default).
// A signed percentage with one decimal: "+30.0 %", "-4.2 %"; empty for nothing.
QString percent(const std::optional<double>& value, const QLocale& locale = QLocale::c());
// A resistance in the unit that suits it, four significant digits: "52.80 uOhm", "1.675 mOhm".
QString resistance(const std::optional<double>& milliohm, const QLocale& locale = QLocale::c());
// A limit as the side file writes it ("0.2 mOhm"), with the locale's decimal mark.
QString limit(const ResistanceLimit& value, const QLocale& locale);
// The limit beside a reading in readingUnit ("mOhm"/"uOhm"): in the reading's unit first, so the
// two compare at a glance, then as the user gave it: "60.0 uOhm (0.06 mOhm)". Only the limit
// when the units agree or the reading has no unit.
QString limitBeside(const ResistanceLimit& value, const QString& readingUnit,
                    const QLocale& locale);
// A number written with a point or a comma ("0.2 mOhm", an alpha from a record), with the
// locale's decimal mark.
QString withDecimalMark(QString text, const QLocale& locale);

// Column titles of the extra list columns and the protocol section, by language.
struct Titles {
    QString verdict;       // "Pass/Fail"
    QString limit;         // "Limit"
    QString deviation;     // "Pole dev."
    QString corrected;     // "R at 20 °C"
    QString change;        // "Change"
    QString section;       // "Assessment"
    QString summary;       // "%1 of %2 points within limits"
    QString correction;    // "Corrected to 20 °C: R / (1 + alpha · (T − 20)), alpha %2 1/K"
    QString previous;      // "Previous test: %1"
    QString previousValue; // "Previous"
    QString problems;      // "Not used:"
    QString noPrevious;    // "No previous test"
    QString legend;        // what "!" and "corr." mean
};
Titles titles(int language, double referenceTemperature);

} // namespace assessment_texts
