#pragma once

#include "link/instrument_words.h"

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <array>

// The instrument keeps its last 100 measurements in a ring of record slots, four 16-bit memory
// words each. These pure functions turn a slot's words into the numbers and texts the window,
// the measurement list and the profile show; reading the words is the caller's business.

inline constexpr int RecordCountAddress = word::RecordCount;
inline constexpr int RecordSlotCount = word::RecordSlotCount;

constexpr int recordSlotAddress(int slot, int index = 0)
{
    return word::recordSlot(slot, index);
}

// The slot holding the newest measurement for a record count: the one before the count, slot 99
// for a count of 0. A count outside 0..99 (a failed read) still gives a slot inside the ring.
int newestSlot(int recordCount);

// A memory word as the link reports it (signed 16-bit, or already unsigned) taken as unsigned.
quint16 unsignedWord(qint32 received);

struct RecordSlotWords {
    std::array<quint16, 4> w{};

    static RecordSlotWords fromReceived(qint32 w0, qint32 w1, qint32 w2, qint32 w3);
};

// Date and time of a record; year counts from 2000.
struct RecordTimestamp {
    int minute = 0;
    int hour = 0;
    int day = 0;
    int month = 0;
    int year = 0;
};

// The bit fields of one slot.
struct DecodedSlot {
    quint32 value = 0; // 20-bit reading: 0.1 µΩ in the microohm range, µΩ in the milliohm range
    bool milliohm = false; // range of the reading
    int current = 0;       // measuring current in A, 0..1023
    RecordTimestamp time;  // year already moved from "since 2005" to "since 2000"
};

DecodedSlot decodeSlot(const RecordSlotWords& words);

// How the option word wants dates and times written.
struct RecordTextOptions {
    bool twelveHour = false;
    bool monthFirst = false;

    static RecordTextOptions fromOptionWord(int optionWord);
};

// The reading as the instrument shows it: microohm range with one decimal (3 gives ".3"),
// milliohm range with three, two or one decimals by size, and "----" from 1000000 up (over range).
QString valueText(quint32 value, bool milliohm, const QLocale& locale = QLocale());
QString unitText(bool milliohm); // "mOhm" or "uOhm"
// "13:39", or in 12-hour form "01:39pm" / "12:05am" (no blank before am/pm).
QString timeText(int hour, int minute, bool twelveHour);
// "09.09.10" day first, or month first.
QString dateText(int day, int month, int year, bool monthFirst);
// Whether a record holds a measurement: an erased slot (all words zero) has month 0, minute 0,
// year 5 and current 0 and is not valid.
bool isValidRecord(const RecordTimestamp& time, int current);

// What one decode gives the window, the list and the readout: the same from an instrument slot
// and from a simulated demo record.
struct DecodedRecord {
    QString valueText;
    bool milliohm = false;
    int current = 0;
    QString dateText;
    QString timeText;
    int serialNumber = 0;
    bool valid = false;
};

// Texts of a record from its reading text, range, current and time.
DecodedRecord describeRecord(QString shownValue, bool milliohm, int current,
                             const RecordTimestamp& time, int serialNumber,
                             RecordTextOptions options);

// Texts of an instrument slot; serialNumber is memory word 34.
DecodedRecord decodeRecordSlot(const RecordSlotWords& words, int serialNumber,
                               RecordTextOptions options, const QLocale& locale = QLocale());
