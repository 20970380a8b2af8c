#pragma once

#include "measurement/record_decoder.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>

// One row of the measurement list, of the profile's measurement file and of the printed
// protocol: nineteen texts in a fixed order.
enum class RecordField : int {
    MeasPnt,
    Date,
    Time,
    Value,
    Unit,
    SetCurr,
    Current,
    CTSens,
    CTCurr,
    TKAlpha,
    Tempr,
    UEUT,
    UClamp,
    UShunt,
    trise,
    thold,
    tfall,
    Serial,
    Comment,
};
inline constexpr int RecordFieldCount = int(RecordField::Comment) + 1;

struct MeasurementRecord {
    std::array<QString, RecordFieldCount> fields;

    QString& operator[](RecordField field) { return fields[std::size_t(field)]; }
    const QString& operator[](RecordField field) const { return fields[std::size_t(field)]; }
    QStringList toStringList() const { return {fields.begin(), fields.end()}; }

    // "MeasPnt", "Date", … "Comment": the field names in field order, as the profile's header row.
    static const QStringList& fieldNames();
};

// What the instrument reports about the measurement that has just finished, beyond its slot.
struct JustFinishedExtras {
    int setCurrent = 0;             // A (memory word 18)
    int clampSensRaw = 0;           // CT sensitivity, 0.01 mV/A (memory word 30)
    int temperatureCoefficient = 0; // alpha, 0.00001 1/K (memory word 40)
    int temperature = 0;            // 0.1 °C
    qint32 ueut = 0;                // voltage across the test object, 0.01 mV
    qint32 uclamp = 0;              // voltage at the current clamp, 0.01 mV
    qint32 ushunt = 0;              // voltage across the shunt, 0.01 mV
    int riseMs = 0;
    int holdMs = 0;
    int fallMs = 0;
};

// A 32-bit voltage from the instrument's two halves: high as a signed 16-bit reading, low as
// unsigned (0xFFFF and 0xFF38 give -200).
qint32 joinVoltage(qint32 high, qint32 low);

// CT sensitivity in mV/A, "#0.#0" (1000 gives "10.00").
QString clampSensitivityText(int clampSensRaw, const QLocale& locale = QLocale());
// Current through the clamp, UClamp / sensitivity in A, "##0.0"; "-" when it is not measured
// (clamp off or continuous mode) or the sensitivity is 0.
QString clampCurrentText(qint32 uclamp, int clampSensRaw, bool measured,
                         const QLocale& locale = QLocale());
// "x69" and the serial number with at least four digits ("x690042").
QString serialText(int serialNumber);

// The row of a just-finished measurement: measuring point "Mp:<number> ", every field filled,
// the comment empty.
MeasurementRecord buildMeasurementRecord(int measuringPoint, const DecodedRecord& record,
                                         const JustFinishedExtras& extras,
                                         bool clampCurrentMeasured,
                                         const QLocale& locale = QLocale());

// The row of a slot read back from the instrument memory: measuring point "Mpi:<slot> ", date,
// time, value, unit, current and serial; the fields a slot does not carry stay empty.
MeasurementRecord buildReadoutRecord(int slot, const DecodedRecord& record);
