#include "assessment/assessment_texts.h"

#include "common/language.h"

#include <cmath>

namespace assessment_texts {

QString withDecimalMark(QString text, const QLocale& locale)
{
    const QString mark = locale.decimalPoint();
    text.replace(QLatin1Char('.'), mark);
    text.replace(QLatin1Char(','), mark);
    return text;
}

QString verdict(const std::optional<bool>& pass, int language)
{
    if (!pass)
        return {};
    if (language == language::German)
        return *pass ? QStringLiteral("OK") : QStringLiteral("Fehler");
    return *pass ? QStringLiteral("Pass") : QStringLiteral("Fail");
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
        QString::number(*milliohm, 'f', *milliohm < 10 ? 3 : 2) + QStringLiteral(" mOhm"),
        locale);
}

QString limit(const ResistanceLimit& value, const QLocale& locale)
{
    return withDecimalMark(side_file::limitText(value), locale);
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
                QStringLiteral("Auf %1 °C umgerechnet: R / (1 + Alpha · (T − %1)), "
                               "Alpha %2 1/K")
                    .arg(reference, QStringLiteral("%2")),
                QStringLiteral("Vorige Prüfung: %1")};
    return {QStringLiteral("Pass/Fail"),
            QStringLiteral("Limit"),
            QStringLiteral("Pole dev."),
            QStringLiteral("R at %1 °C").arg(reference),
            QStringLiteral("Change"),
            QStringLiteral("Assessment"),
            QStringLiteral("%1 of %2 points within limits"),
            QStringLiteral("Corrected to %1 °C: R / (1 + alpha · (T − %1)), alpha %2 1/K")
                .arg(reference, QStringLiteral("%2")),
            QStringLiteral("Previous test: %1")};
}

} // namespace assessment_texts
