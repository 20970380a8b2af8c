#include "link/entry_values.h"

#include <QLocale>

#include <cmath>
#include <optional>

static std::optional<double> readNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    // A point is always accepted; the user's own separator (a comma in German) as well.
    double value = trimmed.toDouble(&ok);
    if (!ok) {
        QLocale user;
        // "1,500" must not become 1500 for an English user who meant 1.5 or mistyped.
        user.setNumberOptions(QLocale::RejectGroupSeparator);
        value = user.toDouble(trimmed, &ok);
    }
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool isNumericValue(const QString& text)
{
    return readNumber(text).has_value();
}

double numericValue(const QString& text)
{
    return readNumber(text).value_or(0.0);
}

double clampValue(double value, double minimum, double maximum)
{
    if (value < minimum)
        return minimum;
    if (value > maximum)
        return maximum;
    return value;
}

double clampValue(const QString& text, double minimum, double maximum)
{
    const std::optional<double> value = readNumber(text);
    if (!value)
        return (minimum + maximum) / 2;
    return clampValue(*value, minimum, maximum);
}
