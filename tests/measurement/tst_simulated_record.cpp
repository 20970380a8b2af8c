/*
 * Checks the demo path that turns eight stored strings into the same DecodedRecord the slot
 * decoder produces. It also covers the demo ring index, the extras and the table row built from a
 * record. SimulatedRecordTexts holds value, unit, current, minute, hour, day, month and year in
 * that order, as the worked-example strings show. decodeSimulatedRecord parses these strings and
 * applies the instrument's text rules, and decodesLikeTheInstrument requires both decoders to give
 * identical text for the same record.
 */
#include "measurement/simulated_record_decoder.h"

#include <QTest>

// Registers SimulatedRecordTexts so QTest columns and QFETCH can carry it.
Q_DECLARE_METATYPE(SimulatedRecordTexts)

class SimulatedRecordTest : public QObject {
    Q_OBJECT
private slots:
    void writesDemoValueText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("withPoint");
        QTest::addColumn<QString>("withComma");
        // A milliohm string is parsed and written the way the slot decoder writes thousandths: 150
        // gives 150.0, 10 gives 10.00 and 1 gives 1.000.
        QTest::newRow("150 mOhm") << "150"
                                  << "mOhm"
                                  << "150.0"
                                  << "150,0";
        QTest::newRow("100") << "100"
                             << "mOhm"
                             << "100.0"
                             << "100,0";
        QTest::newRow("99.99") << "99.99"
                               << "mOhm"
                               << "99.99"
                               << "99,99";
        QTest::newRow("10") << "10"
                            << "mOhm"
                            << "10.00"
                            << "10,00";
        QTest::newRow("9.999") << "9.999"
                               << "mOhm"
                               << "9.999"
                               << "9,999";
        QTest::newRow("1") << "1"
                           << "mOhm"
                           << "1.000"
                           << "1,000";
        QTest::newRow("999.9 uOhm") << "999.9"
                                    << "uOhm"
                                    << "999.9"
                                    << "999,9";
        // 0.5 micro-ohm is 5 tenths, giving .5. 0.5 milliohm is 500 thousandths, giving .500;
        // neither has a leading zero.
        QTest::newRow("0.5 uOhm as the instrument shows it") << "0.5"
                                                             << "uOhm"
                                                             << ".5"
                                                             << ",5";
        QTest::newRow("0.5 mOhm as the instrument shows it") << "0.5"
                                                             << "mOhm"
                                                             << ".500"
                                                             << ",500";
        // A unit of "0" is taken as not milliohm, so the zero reading gets one decimal.
        QTest::newRow("erased 0") << "0"
                                  << "0"
                                  << ".0"
                                  << ",0";
        // A store written under a decimal comma, read under either setting.
        QTest::newRow("1,5 stored") << "1,5"
                                    << "mOhm"
                                    << "----"
                                    << "1,500";
        // Under German the point is still read as a decimal point, never as a thousands separator.
        QTest::newRow("1.675 is never 1675") << "1.675"
                                             << "mOhm"
                                             << "1.675"
                                             << "1,675";
        QTest::newRow("no number") << "abc"
                                   << "mOhm"
                                   << "----"
                                   << "----";
        QTest::newRow("missing") << ""
                                 << "mOhm"
                                 << "----"
                                 << "----";
    }
    void writesDemoValueText()
    {
        QFETCH(QString, stored);
        QFETCH(QString, unit);
        QFETCH(QString, withPoint);
        QFETCH(QString, withComma);
        // The other seven fields are held at the worked example, so only the value and unit vary
        // between rows.
        const SimulatedRecordTexts texts{stored, unit, "100", "39", "13", "9", "9", "10"};
        QCOMPARE(decodeSimulatedRecord(texts, {}, QLocale::c()).valueText, withPoint);
        QCOMPARE(decodeSimulatedRecord(texts, {}, QLocale(QLocale::German)).valueText, withComma);
    }

    void decodesLikeTheInstrument()
    {
        // Braced initialization sets the two options in declaration order.
        const RecordTextOptions twelveHourMonthFirst{true, true};
        const DecodedRecord demo = decodeSimulatedRecord(
            {"1.675", "mOhm", "100", "39", "13", "9", "9", "10"}, twelveHourMonthFirst);
        // The slot is decoded from the same worked-example words and with DemoSerialNumber, so
        // every compared field should match the demo record.
        const DecodedRecord slot = decodeRecordSlot({{0x1A2E, 0x3201, 0x3B53, 0x2500}},
                                                    DemoSerialNumber, twelveHourMonthFirst);
        QCOMPARE(demo.valueText, slot.valueText);
        QCOMPARE(demo.milliohm, slot.milliohm);
        QCOMPARE(demo.current, slot.current);
        QCOMPARE(demo.dateText, slot.dateText);
        QCOMPARE(demo.timeText, slot.timeText);
        QCOMPARE(demo.serialNumber, DemoSerialNumber);
        QVERIFY(demo.valid);
    }

    void tellsStoredFromErasedRecords_data()
    {
        QTest::addColumn<SimulatedRecordTexts>("texts");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("date");
        // Texts that are all "0" and texts never written both count as erased. Year 0 is shown as
        // 05, matching the year 5 of an erased slot.
        QTest::newRow("erased") << SimulatedRecordTexts{"0", "0", "0", "0", "0", "0", "0", "0"}
                                << false << "00.00.05";
        QTest::newRow("never written") << SimulatedRecordTexts{} << false << "00.00.05";
        QTest::newRow("year 0 counts as 5")
            << SimulatedRecordTexts{"0.5", "uOhm", "200", "0", "0", "1", "1", "0"} << true
            << "01.01.05";
        // A nonzero current alone is enough to make the record valid.
        QTest::newRow("only a current")
            << SimulatedRecordTexts{"0", "0", "200", "0", "0", "0", "0", "0"} << true << "00.00.05";
    }
    void tellsStoredFromErasedRecords()
    {
        QFETCH(SimulatedRecordTexts, texts);
        QFETCH(bool, valid);
        QFETCH(QString, date);
        const DecodedRecord record = decodeSimulatedRecord(texts, {});
        QCOMPARE(record.valid, valid);
        QCOMPARE(record.dateText, date);
    }

    void findsNewestRecord_data()
    {
        QTest::addColumn<int>("recordCount");
        QTest::addColumn<int>("record");
        // For positive counts the result is the count minus one, with no wrap at the top: 101
        // gives 100. Both 0 and -3 give 99, so unlike newestSlot, a negative count does not
        // produce 98.
        QTest::newRow("0") << 0 << 99;
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("100") << 100 << 99;
        QTest::newRow("101 is past the ring") << 101 << 100;
        QTest::newRow("negative") << -3 << 99;
    }
    void findsNewestRecord()
    {
        QFETCH(int, recordCount);
        QFETCH(int, record);
        QCOMPARE(newestSimulatedRecord(recordCount), record);
    }

    void buildsDemoRecord()
    {
        const QLocale german(QLocale::German);
        const DecodedRecord record =
            decodeSimulatedRecord({"0,3", "uOhm", "200", "5", "7", "3", "12", "25"}, {}, german);
        // clampSensRaw is 12.35 times 100, which is 1235.
        const JustFinishedExtras extras = demoExtras(200, 12.35);
        QCOMPARE(extras.clampSensRaw, 1235);
        // The row begins with "Mp:" plus the index and a trailing space, followed by date, time,
        // value and unit. Numbers in the row use the German decimal comma.
        const MeasurementRecord row = buildMeasurementRecord(3, record, extras, false, german);
        QCOMPARE(row.toStringList(),
                 (QStringList{"Mp:3 ", "03.12.25", "07:05", ",3", "uOhm", "200", "200", "12,35",
                              "-", "0,00380", "25,0", "60,00", "15,00", "45,00", "1000", "3000",
                              "1000", "x690999", ""}));
        // simulatedRecordFirstKey is pinned to its expected result for 100.
        QCOMPARE(simulatedRecordFirstKey(100), 9800);
    }
};

QTEST_GUILESS_MAIN(SimulatedRecordTest)
#include "tst_simulated_record.moc"
