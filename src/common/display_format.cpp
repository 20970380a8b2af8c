#include "common/display_format.h"

#include <QByteArray>

#include <cmath>

namespace {

struct PatternShape {
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
};

PatternShape parsePattern(QStringView pattern)
{
    PatternShape shape;
    bool afterPoint = false;
    bool mandatorySeen = false;
    for (const QChar c : pattern) {
        if (c == u'.') {
            afterPoint = true;
        } else if (c == u'0' || c == u'#') {
            if (afterPoint) {
                ++shape.maxDecimals;
                if (c == u'0')
                    shape.minDecimals = shape.maxDecimals;
            } else {
                mandatorySeen = mandatorySeen || c == u'0';
                if (mandatorySeen)
                    ++shape.minIntegerDigits;
            }
        }
    }
    return shape;
}

// Decimal digits of round(magnitude * 10^decimals), half away from zero, without leading zeros
// (empty when that rounds to zero). Works on the 15-significant-digit decimal form of magnitude.
QByteArray roundedUnits(double magnitude, int decimals)
{
    if (magnitude == 0.0)
        return {};
    // "d.dddddddddddddde±x": 15 significant digits and a decimal exponent.
    const QByteArray scientific = QByteArray::number(magnitude, 'e', 14);
    const qsizetype exponentAt = scientific.indexOf('e');
    const QByteArray significand = scientific.left(exponentAt).replace('.', "");
    const int exponent = scientific.mid(exponentAt + 1).toInt();

    // The digits that stay: those down to the last shown decimal place.
    const int kept = exponent + 1 + decimals;
    if (kept < 0)
        return {};
    QByteArray units = significand.left(kept);
    const bool roundUp = kept < significand.size() && significand.at(kept) >= '5';
    units = units.leftJustified(kept, '0');
    if (roundUp) {
        qsizetype i = units.size() - 1;
        while (i >= 0 && units.at(i) == '9')
            units[i--] = '0';
        if (i >= 0)
            units[i] = char(units.at(i) + 1);
        else
            units.prepend('1');
    }
    return units; // starts with the significand's first digit, which is never 0
}

} // namespace

QString formatPattern(double value, QStringView pattern, const QLocale& locale)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");

    const PatternShape shape = parsePattern(pattern);
    const QByteArray units = roundedUnits(std::fabs(value), shape.maxDecimals);

    // Split the rounded units into integer digits and exactly maxDecimals decimals.
    const QByteArray padded = units.rightJustified(shape.maxDecimals, '0');
    const qsizetype integerLength = padded.size() - shape.maxDecimals;
    QByteArray integerDigits = padded.left(integerLength);
    QByteArray decimals = padded.mid(integerLength);

    while (decimals.size() > shape.minDecimals && decimals.endsWith('0'))
        decimals.chop(1);
    integerDigits = integerDigits.rightJustified(shape.minIntegerDigits, '0');
    if (integerDigits.isEmpty() && decimals.isEmpty())
        integerDigits = "0";

    QString text;
    if (value < 0 && !units.isEmpty())
        text += u'-';
    text += QLatin1StringView(integerDigits);
    if (!decimals.isEmpty())
        text += locale.decimalPoint() + QLatin1StringView(decimals);
    return text;
}
