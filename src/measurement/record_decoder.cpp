/*
 * Turns the four 16-bit words of an instrument record slot first into numbers and then into
 * display texts. decodeSlot unpacks the bit fields, valueText, dateText and timeText format them,
 * and describeRecord gathers the texts and a validity flag into a DecodedRecord. decodeRecordSlot
 * chains these steps for real slots, while describeRecord also serves callers that already have a
 * value text. newestSlot and unsignedWord normalise what the link reports before decoding.
 */
#include "measurement/record_decoder.h"

#include "common/display_format.h"

#include <utility>

namespace {

// The slot stores years since 2005; the program counts from 2000.
constexpr int SlotYearOffset = 5;
// A milliohm-range reading counts in µΩ, so this threshold is 1000 mΩ, the first value shown as
// over range.
constexpr quint32 MilliohmOverRange = 1000000;

QString twoDigits(int number)
{
    return formatPattern(number, u"0#");
}

} // namespace

int newestSlot(int recordCount)
{
    // C++ % keeps the sign of the dividend: a count of 0 gives -1, which the next line moves to
    // 99, and a count of 250 gives 249 % 100 = 49.
    const int slot = (recordCount - 1) % RecordSlotCount;
    return slot < 0 ? slot + RecordSlotCount : slot;
}

quint16 unsignedWord(qint32 received)
{
    // Negative values are the signed reading of the same 16 bits (add 65536).
    return static_cast<quint16>(received);
}

RecordSlotWords RecordSlotWords::fromReceived(qint32 w0, qint32 w1, qint32 w2, qint32 w3)
{
    return {{unsignedWord(w0), unsignedWord(w1), unsignedWord(w2), unsignedWord(w3)}};
}

DecodedSlot decodeSlot(const RecordSlotWords& words)
{
    const quint32 w0 = words.w[0];
    const quint32 w1 = words.w[1];
    const quint32 w2 = words.w[2];
    const quint32 w3 = words.w[3];
    DecodedSlot slot;
    // The 20-bit value is the top 14 bits of word 0 as its low part, with bits 1..6 of word 1
    // placed above them as bits 14..19.
    slot.value = (w0 >> 2) | (((w1 >> 1) & 0x3F) << 14);
    // Bit 1 of word 0 selects the range.
    slot.milliohm = (w0 & 0x0002) != 0;
    // The 10-bit current takes the top nine bits of word 1 as its low bits and bit 0 of word 0 as
    // bit 9, so it never exceeds 1023.
    slot.current = int((w1 >> 7) | ((w0 & 1) << 9));
    // The minute straddles two words: bit 0 of word 1 becomes its bit 5, and the top five bits of
    // word 2 fill bits 0..4.
    slot.time.minute = int(((w1 & 1) << 5) | (w2 >> 11));
    slot.time.hour = int((w2 >> 6) & 0x1F);
    slot.time.day = int((w2 >> 1) & 0x1F);
    // The month is split the same way: bit 0 of word 2 becomes bit 3, and the top three bits of
    // word 3 fill the rest. The low eight bits of word 3 are not used.
    slot.time.month = int(((w2 & 1) << 3) | (w3 >> 13));
    slot.time.year = int((w3 >> 8) & 0x1F) + SlotYearOffset;
    return slot;
}

RecordTextOptions RecordTextOptions::fromOptionWord(int optionWord)
{
    return {(optionWord & option::TwelveHour) != 0, (optionWord & option::MonthFirst) != 0};
}

QString valueText(quint32 value, bool milliohm, const QLocale& locale)
{
    if (!milliohm)
        return formatPattern(value / 10.0, u"###.0", locale);
    if (value >= MilliohmOverRange)
        return QStringLiteral("----");
    const double milliohms = value / 1000.0;
    // Fewer decimals are shown as the reading grows: 9999 is 9.999 mΩ on the three-decimal
    // pattern, while 12345 (12.345) uses the two-decimal one.
    if (value < 10000)
        return formatPattern(milliohms, u"###.##0", locale);
    if (value < 100000)
        return formatPattern(milliohms, u"###.#0", locale);
    return formatPattern(milliohms, u"###.0", locale);
}

QString unitText(bool milliohm)
{
    return milliohm ? QStringLiteral("mOhm") : QStringLiteral("uOhm");
}

QString timeText(int hour, int minute, bool twelveHour)
{
    const QString minutes = u':' + twoDigits(minute);
    if (!twelveHour)
        return twoDigits(hour) + minutes;
    // Hour 0 and hour 12 both show as 12; only hours 13..23 have 12 subtracted.
    if (hour == 0)
        return QStringLiteral("12") + minutes + QStringLiteral("am");
    if (hour < 12)
        return twoDigits(hour) + minutes + QStringLiteral("am");
    if (hour == 12)
        return QStringLiteral("12") + minutes + QStringLiteral("pm");
    return twoDigits(hour - 12) + minutes + QStringLiteral("pm");
}

QString dateText(int day, int month, int year, bool monthFirst)
{
    const QString first = twoDigits(monthFirst ? month : day);
    const QString second = twoDigits(monthFirst ? day : month);
    return first + u'.' + second + u'.' + twoDigits(year);
}

bool isValidRecord(const RecordTimestamp& time, int current)
{
    // For decoded slots no field is negative and the year is at least 5, so the sum is zero only
    // when month, minute and current are 0 and the year is 5. Hour and day are not checked.
    return time.month + time.minute + time.year + current - SlotYearOffset != 0;
}

DecodedRecord describeRecord(QString shownValue, bool milliohm, int current,
                             const RecordTimestamp& time, int serialNumber,
                             RecordTextOptions options)
{
    DecodedRecord record;
    record.valueText = std::move(shownValue);
    record.milliohm = milliohm;
    record.current = current;
    record.dateText = dateText(time.day, time.month, time.year, options.monthFirst);
    record.timeText = timeText(time.hour, time.minute, options.twelveHour);
    record.serialNumber = serialNumber;
    record.valid = isValidRecord(time, current);
    return record;
}

DecodedRecord decodeRecordSlot(const RecordSlotWords& words, int serialNumber,
                               RecordTextOptions options, const QLocale& locale)
{
    const DecodedSlot slot = decodeSlot(words);
    return describeRecord(valueText(slot.value, slot.milliohm, locale), slot.milliohm, slot.current,
                          slot.time, serialNumber, options);
}
