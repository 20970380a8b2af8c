/*
 * Packs one stored reading into the four 16-bit words of a record slot. Each field is clamped to
 * its width first, and fields that straddle two words are split with their high bits in the
 * earlier word.
 */
#include "record_slot.h"

#include <algorithm>

namespace sim {

std::array<quint16, RecordSlotWords> encodeRecordSlot(const StoredReading& reading)
{
    const quint32 value = std::min<quint32>(reading.value, 0xFFFFF);
    const quint32 current = static_cast<quint32>(std::clamp(reading.currentA, 0, 1023));
    // An unset clock files the record at the start of the instrument's calendar.
    const QDateTime at = reading.takenAt.isValid()
                             ? reading.takenAt
                             : QDateTime(QDate(FirstRecordYear, 1, 1), QTime(0, 0));
    const QDate date = at.date();
    const QTime time = at.time();
    const quint32 minute = static_cast<quint32>(time.minute());
    const quint32 hour = static_cast<quint32>(time.hour());
    const quint32 day = static_cast<quint32>(date.day());
    const quint32 month = static_cast<quint32>(date.month());
    // Example: 2024 is stored as 19; years before 2005 are stored as 2005 and years after 2036 as
    // 2036.
    const quint32 year = static_cast<quint32>(std::clamp(date.year() - FirstRecordYear, 0, 31));

    // Word 0: bits 15..2 hold value bits 13..0, bit 1 the unit and bit 0 current bit 9.
    const quint32 w0 = (value & 0x3FFF) << 2 | quint32(reading.milliohmRange) << 1 | current >> 9;
    // Word 1: bits 15..7 hold current bits 8..0, bits 6..1 value bits 19..14 and bit 0 minute bit
    // 5.
    const quint32 w1 = (current & 0x1FF) << 7 | (value >> 14 & 0x3F) << 1 | minute >> 5;
    // Word 2: minute bits 4..0 go in 15..11, the hour in 10..6, the day in 5..1 and month bit 3 in
    // bit 0.
    const quint32 w2 = (minute & 0x1F) << 11 | hour << 6 | day << 1 | month >> 3;
    // Word 3: month bits 2..0 go in 15..13 and the year offset in 12..8; the low byte stays zero.
    const quint32 w3 = (month & 0x7) << 13 | year << 8;
    return {quint16(w0), quint16(w1), quint16(w2), quint16(w3)};
}

} // namespace sim
