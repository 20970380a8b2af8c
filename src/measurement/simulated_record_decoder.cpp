/*
 * Decodes demo records, stored as eight texts, into the same DecodedRecord an instrument slot
 * yields. Integers that fail to parse fall back to 0, and a reading that fails to parse becomes
 * "----". The timestamp and texts then go through describeRecord with the fixed demo serial
 * number. demoExtras supplies fixed just-finished values in the raw units JustFinishedExtras uses.
 */
#include "measurement/simulated_record_decoder.h"

#include "common/display_format.h"

#include <cmath>

namespace {

constexpr int ErasedYear = 0;
constexpr int ErasedYearCountsAs = 5;

// Stored integers that are no number count as 0, like an erased record's "0".
int storedInteger(const QString& text)
{
    return text.trimmed().toInt();
}

} // namespace

int newestSimulatedRecord(int recordCount)
{
    // A count of 0 or below gives 99, and 5 gives 4; 150 gives 149 because nothing wraps.
    return recordCount <= 0 ? RecordSlotCount - 1 : recordCount - 1;
}

std::optional<double> parseStoredNumber(const QString& text, const QLocale& locale)
{
    QLocale strict = locale;
    strict.setNumberOptions(strict.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    double number = strict.toDouble(text.trimmed(), &ok);
    if (!ok)
        number = QLocale::c().toDouble(text.trimmed(), &ok);
    // isfinite also rejects infinity or NaN should either parse succeed on such a text.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

QString simulatedValueText(const QString& reading, bool milliohm, const QLocale& locale)
{
    const std::optional<double> number = parseStoredNumber(reading, locale);
    if (!number)
        return QStringLiteral("----");
    const double v = *number;
    // The thresholds are tested from the top, so 150 takes the one-decimal pattern and 12.5 the
    // two-decimal one.
    if (v >= 100)
        return formatPattern(v, u"##0.0", locale);
    if (v >= 10)
        return formatPattern(v, u"#0.#0", locale);
    if (v >= 1)
        return formatPattern(v, u"0.##0", locale);
    // Below 1 the demo has no text of its own; show it as the instrument would in that range
    // rather than leaving the previous measurement's value in place.
    return formatPattern(v, milliohm ? u"###.##0" : u"###.0", locale);
}

DecodedRecord decodeSimulatedRecord(const SimulatedRecordTexts& texts, RecordTextOptions options,
                                    const QLocale& locale)
{
    // Any unit text other than exactly "mOhm" counts as the microohm range.
    const bool milliohm = texts.unit == unitText(true);
    RecordTimestamp time;
    time.minute = storedInteger(texts.minute);
    time.hour = storedInteger(texts.hour);
    time.day = storedInteger(texts.day);
    time.month = storedInteger(texts.month);
    time.year = storedInteger(texts.year);
    // An erased record stores year 0; mapping it to 5 lets it meet isValidRecord's erased test the
    // same way an instrument slot's year 5 does.
    if (time.year == ErasedYear)
        time.year = ErasedYearCountsAs;
    return describeRecord(simulatedValueText(texts.reading, milliohm, locale), milliohm,
                          storedInteger(texts.current), time, DemoSerialNumber, options);
}

JustFinishedExtras demoExtras(int demoCurrent, double clampSensitivity)
{
    JustFinishedExtras extras;
    extras.setCurrent = demoCurrent;
    // Rounded to the nearest 0.01 mV/A: 10.004 becomes 1000.
    extras.clampSensRaw = int(std::lround(clampSensitivity * 100));
    extras.temperatureCoefficient = 380;
    // These fixed values are in raw units: 250 is 25.0 °C, and 6000, 1500 and 4500 are 60, 15 and
    // 45 mV.
    extras.temperature = 250;
    extras.ueut = 6000;
    extras.uclamp = 1500;
    extras.ushunt = 4500;
    extras.riseMs = 1000;
    extras.holdMs = 3000;
    extras.fallMs = 1000;
    return extras;
}
