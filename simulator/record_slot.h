#pragma once

#include <QDateTime>

#include <array>

namespace sim {

// One finished measurement as the instrument files it in its ring of record slots.
struct StoredReading {
    quint32 value = 0;          // 20 bits: 0.1 µΩ (microohm range) or µΩ (milliohm range)
    bool milliohmRange = false; // the unit bit
    int currentA = 0;           // 10 bits
    QDateTime takenAt;          // minute, hour, day, month and year (2005..2036) are kept
};

inline constexpr int RecordSlotCount = 100;
inline constexpr int RecordSlotBase = 110;
inline constexpr int RecordSlotWords = 4;
inline constexpr int FirstRecordYear = 2005;

// The four memory words of a record slot. Fields wider than their bits are clamped (value to
// 0xFFFFF, current to 1023, year to 2005..2036) rather than allowed to spill into neighbours.
std::array<quint16, RecordSlotWords> encodeRecordSlot(const StoredReading& reading);

} // namespace sim
