/*
 * Assembles the nineteen-text rows of the measurement list from a decoded record. A shared helper
 * fills the seven fields every slot carries. buildMeasurementRecord then adds the just-finished
 * extras, converted from their raw instrument units, while buildReadoutRecord stops at the shared
 * fields. The formatting helpers divide raw integers into display units before passing them to
 * formatPattern, so callers must hand over extras in the units JustFinishedExtras documents.
 * Fields never set here, Comment among them, stay empty.
 */
#include "measurement/measurement_record.h"

#include "common/display_format.h"

namespace {

// Voltages arrive in 0.01 mV, so dividing by 100 gives millivolts: a raw 6000 becomes 60.0 before
// formatting.
QString voltageText(qint32 hundredthsOfMillivolt, const QLocale& locale)
{
    return formatPattern(hundredthsOfMillivolt / 100.0, u"###0.#0", locale);
}

// No locale is passed here, unlike the voltage and temperature texts.
QString milliseconds(int ms)
{
    return formatPattern(ms, u"###0");
}

// The fields every row carries, instrument slot or just-finished measurement alike.
MeasurementRecord slotRecord(const QString& measuringPoint, const DecodedRecord& record)
{
    // Starts with nineteen empty texts and sets only seven, which is what leaves a readout row's
    // other fields blank.
    MeasurementRecord row;
    row[RecordField::MeasPnt] = measuringPoint;
    row[RecordField::Date] = record.dateText;
    row[RecordField::Time] = record.timeText;
    row[RecordField::Value] = record.valueText;
    row[RecordField::Unit] = unitText(record.milliohm);
    row[RecordField::Current] = QString::number(record.current);
    row[RecordField::Serial] = serialText(record.serialNumber);
    return row;
}

} // namespace

const QStringList& MeasurementRecord::fieldNames()
{
    // Built once, on the first call. The order must follow RecordField, because toStringList emits
    // fields by index and these names head the same columns.
    static const QStringList names{
        QStringLiteral("MeasPnt"), QStringLiteral("Date"),   QStringLiteral("Time"),
        QStringLiteral("Value"),   QStringLiteral("Unit"),   QStringLiteral("SetCurr"),
        QStringLiteral("Current"), QStringLiteral("CTSens"), QStringLiteral("CTCurr"),
        QStringLiteral("TKAlpha"), QStringLiteral("Tempr"),  QStringLiteral("UEUT"),
        QStringLiteral("UClamp"),  QStringLiteral("UShunt"), QStringLiteral("trise"),
        QStringLiteral("thold"),   QStringLiteral("tfall"),  QStringLiteral("Serial"),
        QStringLiteral("Comment"),
    };
    // This checks only the count, not the order, and does nothing in release builds.
    Q_ASSERT(names.size() == RecordFieldCount);
    return names;
}

// Both halves pass through unsignedWord, so a low half reported as negative contributes only its
// 16 bits: high 1 and low -1 give 0x0001FFFF, which is 131071.
qint32 joinVoltage(qint32 high, qint32 low)
{
    // The bit pattern of the two halves is the two's complement 32-bit number.
    return static_cast<qint32>((quint32(unsignedWord(high)) << 16) | unsignedWord(low));
}

QString clampSensitivityText(int clampSensRaw, const QLocale& locale)
{
    return formatPattern(clampSensRaw / 100.0, u"#0.#0", locale);
}

// The division is done in double, so the two 0.01 scalings cancel: uclamp 1500 (15 mV) over
// sensitivity 1000 (10 mV/A) gives 1.5 A.
QString clampCurrentText(qint32 uclamp, int clampSensRaw, bool measured, const QLocale& locale)
{
    // The zero test also keeps the division below from dividing by zero.
    if (!measured || clampSensRaw == 0)
        return QStringLiteral("-");
    return formatPattern(double(uclamp) / clampSensRaw, u"##0.0", locale);
}

QString serialText(int serialNumber)
{
    // Memory word 34 is an unsigned 16-bit number even when the link reports it as negative.
    return QStringLiteral("x69") + formatPattern(unsignedWord(serialNumber), u"0000");
}

MeasurementRecord buildMeasurementRecord(int measuringPoint, const DecodedRecord& record,
                                         const JustFinishedExtras& extras,
                                         bool clampCurrentMeasured, const QLocale& locale)
{
    // The "Mp:" prefix differs from the readout's "Mpi:", so a window row and its read-back copy
    // can be told apart while the other fields agree.
    MeasurementRecord row = slotRecord(QStringLiteral("Mp:%1 ").arg(measuringPoint), record);
    row[RecordField::SetCurr] = QString::number(extras.setCurrent);
    row[RecordField::CTSens] = clampSensitivityText(extras.clampSensRaw, locale);
    row[RecordField::CTCurr] =
        clampCurrentText(extras.uclamp, extras.clampSensRaw, clampCurrentMeasured, locale);
    // The raw coefficient counts in units of 0.00001 per kelvin: 380 becomes 0.0038.
    row[RecordField::TKAlpha] =
        formatPattern(extras.temperatureCoefficient / 100000.0, u"0.####0", locale);
    // Tenths of a degree: 250 becomes 25.0.
    row[RecordField::Tempr] = formatPattern(extras.temperature / 10.0, u"##0.0", locale);
    row[RecordField::UEUT] = voltageText(extras.ueut, locale);
    row[RecordField::UClamp] = voltageText(extras.uclamp, locale);
    row[RecordField::UShunt] = voltageText(extras.ushunt, locale);
    row[RecordField::trise] = milliseconds(extras.riseMs);
    row[RecordField::thold] = milliseconds(extras.holdMs);
    row[RecordField::tfall] = milliseconds(extras.fallMs);
    return row;
}

MeasurementRecord buildReadoutRecord(int slot, const DecodedRecord& record)
{
    return slotRecord(QStringLiteral("Mpi:%1 ").arg(slot), record);
}
