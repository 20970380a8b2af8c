#pragma once

#include "measurement/measurement_record.h"
#include "measurement/record_decoder.h"

#include <QLocale>
#include <QString>

#include <optional>

// In demo mode the measurements live in the settings store as simulated records of eight texts
// each; these pure functions decode them like an instrument slot.

inline constexpr int DemoSerialNumber = 999;

// Settings key of the first text (the reading) of simulated record n; the other seven follow.
constexpr int simulatedRecordFirstKey(int record)
{
    return 9000 + 8 * record;
}

// The simulated record written before the record count: the one before it, 99 for a count of 0
// or less. Unlike the instrument's ring the demo count is not wrapped, so this may exceed 99.
int newestSimulatedRecord(int recordCount);

// The eight stored texts, in key order.
struct SimulatedRecordTexts {
    QString reading; // resistance reading, in the unit of the next text
    QString unit;    // "mOhm" or "uOhm"
    QString current; // A
    QString minute;
    QString hour;
    QString day;
    QString month;
    QString year; // years since 2000; 0 (an erased record) counts as 5
};

// A number as the demo stored it: in locale's notation, or failing that with a point (a store
// written under other regional settings). Group separators are refused so that "1.675" never
// reads as 1675 under a decimal comma.
std::optional<double> parseStoredNumber(const QString& text, const QLocale& locale = QLocale());

// Value text of a simulated reading: "##0.0" from 100, "#0.#0" from 10, "0.##0" from 1; below 1
// the instrument's text for the stored range ("###.0" in microohm, "###.##0" in milliohm), and
// "----" for a text that is no number.
QString simulatedValueText(const QString& reading, bool milliohm,
                           const QLocale& locale = QLocale());

DecodedRecord decodeSimulatedRecord(const SimulatedRecordTexts& texts, RecordTextOptions options,
                                    const QLocale& locale = QLocale());

// The fixed extras of a demo measurement. clampSensitivity is the CT sensitivity in mV/A as
// shown in the window; it is rounded to 0.01 mV/A.
JustFinishedExtras demoExtras(int demoCurrent, double clampSensitivity);
