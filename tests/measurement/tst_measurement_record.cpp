/*
 * Checks how one measurement record is built as a row of text fields in file column order: from a
 * decoded record slot, plus, for a just-finished measurement, the readings held in
 * JustFinishedExtras. Scaled integers become locale-formatted decimals. joinVoltage,
 * clampCurrentText and serialText are also checked on their own. A readout record fills only the
 * fields the slot carries and leaves the rest empty.
 */
#include "measurement/measurement_record.h"

#include <QTest>

#include <limits>

namespace {

// The worked example slot (1.675 mOhm, 100 A, 09.09.10 13:39) with serial number 42.
DecodedRecord workedExample(const QLocale& locale)
{
    // The locale sets the decimal separator of the decoded value: "1.675" or "1,675".
    return decodeRecordSlot({{0x1A2E, 0x3201, 0x3B53, 0x2500}}, 42, {}, locale);
}

JustFinishedExtras typicalExtras()
{
    JustFinishedExtras extras;
    extras.setCurrent = 100;
    extras.clampSensRaw = 1000;          // 10 mV/A
    extras.temperatureCoefficient = 393; // 0.00393 1/K
    extras.temperature = 231;            // 23.1 °C
    // joinVoltage(0xFFFF, 0xFF38) is -200, which the record writes as -2.00.
    extras.ueut = joinVoltage(0xFFFF, 0xFF38);
    extras.uclamp = 150000; // 1500 mV at 10 mV/A: 150 A through the clamp
    // 4500 is written as 45.00 in UShunt, on the same scale as UClamp.
    extras.ushunt = 4500;
    extras.riseMs = 1000;
    extras.holdMs = 3000;
    extras.fallMs = 1000;
    return extras;
}

} // namespace

class MeasurementRecordTest : public QObject {
    Q_OBJECT
private slots:
    void namesFieldsInFileOrder()
    {
        // The names are joined with ';' in the order of the record's fields.
        QCOMPARE(
            MeasurementRecord::fieldNames().join(u';'),
            QStringLiteral("MeasPnt;Date;Time;Value;Unit;SetCurr;Current;CTSens;CTCurr;"
                           "TKAlpha;Tempr;UEUT;UClamp;UShunt;trise;thold;tfall;Serial;Comment"));
    }

    void buildsJustFinishedRecord_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("fields");
        // Point 7 is written "Mp:7 " with a trailing blank; CTCurr 150.0 is 150000 / 1000, and
        // CTSens 10.00 is 1000 / 100.
        QTest::newRow("decimal point")
            << QLocale::c()
            << QStringList{"Mp:7 ", "09.09.10", "13:39",   "1.675",   "mOhm",  "100",     "100",
                           "10.00", "150.0",    "0.00393", "23.1",    "-2.00", "1500.00", "45.00",
                           "1000",  "3000",     "1000",    "x690042", ""};
        QTest::newRow("decimal comma")
            << QLocale(QLocale::German)
            << QStringList{"Mp:7 ", "09.09.10", "13:39",   "1,675",   "mOhm",  "100",     "100",
                           "10,00", "150,0",    "0,00393", "23,1",    "-2,00", "1500,00", "45,00",
                           "1000",  "3000",     "1000",    "x690042", ""};
    }
    void buildsJustFinishedRecord()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, fields);
        const MeasurementRecord row =
            buildMeasurementRecord(7, workedExample(locale), typicalExtras(), true, locale);
        QCOMPARE(row.toStringList(), fields);
    }

    void buildsReadoutRecord()
    {
        const MeasurementRecord row = buildReadoutRecord(57, workedExample(QLocale::c()));
        // A readout record is written "Mpi:" and keeps only the slot fields: date, time, value,
        // unit, current and serial.
        QCOMPARE(row.toStringList(),
                 (QStringList{"Mpi:57 ", "09.09.10", "13:39", "1.675", "mOhm", "", "100", "", "",
                              "", "", "", "", "", "", "", "", "x690042", ""}));
        QCOMPARE(row[RecordField::Serial], QStringLiteral("x690042"));
    }

    void joinsVoltageHalves_data()
    {
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("voltage");
        // The high word is taken as signed 16-bit and the low word as unsigned: 0xFFFF is -1, so
        // -1 * 65536 + 0xFF38 (65336) = -200.
        QTest::newRow("FFFF FF38") << 0xFFFF << 0xFF38 << -200;
        QTest::newRow("both halves read as signed") << -1 << -200 << -200;
        // A low word of 0xFF38 with a high word of 0 stays positive: 65336.
        QTest::newRow("low half above 32767") << 0 << 0xFF38 << 65336;
        QTest::newRow("high half only") << 1 << 0 << 65536;
        // 32767 * 65536 + 65535 is the largest qint32, and -32768 * 65536 the smallest.
        QTest::newRow("largest") << 0x7FFF << 0xFFFF << std::numeric_limits<qint32>::max();
        QTest::newRow("smallest") << -32768 << 0 << std::numeric_limits<qint32>::min();
    }
    void joinsVoltageHalves()
    {
        QFETCH(int, high);
        QFETCH(int, low);
        QFETCH(int, voltage);
        QCOMPARE(joinVoltage(high, low), voltage);
    }

    void writesClampCurrent_data()
    {
        QTest::addColumn<int>("uclamp");
        QTest::addColumn<int>("clampSensRaw");
        QTest::addColumn<bool>("measured");
        QTest::addColumn<QString>("text");
        QTest::newRow("150 A") << 150000 << 1000 << true << "150,0";
        // 500 / 1000 gives 0,5 A.
        QTest::newRow("below 1 A") << 500 << 1000 << true << "0,5";
        QTest::newRow("negative") << -150000 << 1000 << true << "-150,0";
        // A clamp current that was not measured, or a sensitivity of 0, is written as "-" instead
        // of a number.
        QTest::newRow("not measured") << 150000 << 1000 << false << "-";
        QTest::newRow("sensitivity 0") << 150000 << 0 << true << "-";
    }
    void writesClampCurrent()
    {
        QFETCH(int, uclamp);
        QFETCH(int, clampSensRaw);
        QFETCH(bool, measured);
        QFETCH(QString, text);
        const QLocale german(QLocale::German);
        QCOMPARE(clampCurrentText(uclamp, clampSensRaw, measured, german), text);
        JustFinishedExtras extras = typicalExtras();
        extras.uclamp = uclamp;
        extras.clampSensRaw = clampSensRaw;
        const MeasurementRecord row =
            buildMeasurementRecord(1, workedExample(german), extras, measured, german);
        // The same text must appear in the CTCurr field of a full record.
        QCOMPARE(row[RecordField::CTCurr], text);
    }

    void writesSerialNumber_data()
    {
        QTest::addColumn<int>("serialNumber");
        QTest::addColumn<QString>("text");
        // The serial is zero-padded to four digits after x69; five-digit serials keep all their
        // digits.
        QTest::newRow("42") << 42 << "x690042";
        QTest::newRow("0") << 0 << "x690000";
        QTest::newRow("five digits") << 12345 << "x6912345";
        // -1 is taken as the unsigned word 65535.
        QTest::newRow("word above 32767 read as negative") << -1 << "x6965535";
    }
    void writesSerialNumber()
    {
        QFETCH(int, serialNumber);
        QFETCH(QString, text);
        QCOMPARE(serialText(serialNumber), text);
    }
};

QTEST_GUILESS_MAIN(MeasurementRecordTest)
#include "tst_measurement_record.moc"
