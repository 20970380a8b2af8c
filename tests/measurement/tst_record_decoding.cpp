/*
 * Checks how a four-word instrument record slot is decoded into reading, unit flag, current and
 * timestamp, and how those fields are turned into text. Each _data function fills QTest columns,
 * and its partner fetches one row at a time and compares it. decodeSlot gives the raw fields,
 * valueText, timeText and dateText write them as text, and decodeRecordSlot combines both with
 * text options and a serial number. The shared WorkedExample words appear in several tests, so the
 * raw view and the whole-record view must agree on them.
 */
#include "measurement/record_decoder.h"

#include <QTest>

// Registers RecordSlotWords with Qt's meta-type system, which QTest::addColumn and QFETCH need
// before they can carry it as column data.
Q_DECLARE_METATYPE(RecordSlotWords)

// The worked example: 1.675 mOhm at 100 A, stored on 09.09.2010 at 13:39.
static const RecordSlotWords WorkedExample{{0x1A2E, 0x3201, 0x3B53, 0x2500}};

// Qt Test runs every private slot as a test function and feeds each *_data slot's rows to the slot
// of the same name.
class RecordDecodingTest : public QObject {
    Q_OBJECT
private slots:
    void decodesSlotBits_data()
    {
        QTest::addColumn<RecordSlotWords>("words");
        QTest::addColumn<uint>("value");
        QTest::addColumn<bool>("milliohm");
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("minuteHourDayMonthYear");
        // 0x1A2E shifted right by two is 0x68B = 1675, and its bit 1 is set, so the reading is in
        // milliohm. 0x3201 shifted right by seven is 0x64 = 100 A.
        QTest::newRow("worked example")
            << WorkedExample << 1675u << true << 100 << QList<int>{39, 13, 9, 9, 10};
        // 513 is 512 from w0 bit 0, which is current bit 9, plus 1 from w1 bit 7, the lowest
        // current bit. Time words that are all zero still decode to year 5.
        QTest::newRow("current bit 9 in w0 bit 0") << RecordSlotWords{{0x0001, 0x0080, 0, 0}} << 0u
                                                   << false << 513 << QList<int>{0, 0, 0, 0, 5};
        // w0 0x0004 shifted right by two gives the lowest value bit. w1 bits 1..6 put 0x3F into
        // value bits 14..19, so w0 bits 2..15 hold value bits 0..13 and the value is 20 bits wide.
        QTest::newRow("value high part in w1 bits 1..6")
            << RecordSlotWords{{0x0004, 0x007E, 0, 0}} << ((0x3Fu << 14) | 1u) << false << 0
            << QList<int>{0, 0, 0, 0, 5};
        // Every field is at its maximum: a 20-bit value of 1048575, a 10-bit current of 1023,
        // minute 63, hour and day 31, month 15. Year 36 is 31 plus the offset of 5 seen in the
        // zero rows.
        QTest::newRow("all bits set") << RecordSlotWords{{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}}
                                      << 1048575u << true << 1023 << QList<int>{63, 31, 31, 15, 36};
        // A default-constructed RecordSlotWords decodes as all zeros, apart from the year of 5.
        QTest::newRow("erased") << RecordSlotWords{} << 0u << false << 0
                                << QList<int>{0, 0, 0, 0, 5};
    }
    void decodesSlotBits()
    {
        QFETCH(RecordSlotWords, words);
        QFETCH(uint, value);
        QFETCH(bool, milliohm);
        QFETCH(int, current);
        QFETCH(QList<int>, minuteHourDayMonthYear);
        const DecodedSlot slot = decodeSlot(words);
        QCOMPARE(slot.value, value);
        QCOMPARE(slot.milliohm, milliohm);
        QCOMPARE(slot.current, current);
        const RecordTimestamp& t = slot.time;
        // Comparing the five time fields as one list reports every mismatched field in a single
        // failure message.
        QCOMPARE((QList<int>{t.minute, t.hour, t.day, t.month, t.year}), minuteHourDayMonthYear);
    }

    // unsignedWord keeps the low 16 bits in two's complement, so -1 becomes 0xFFFF and -32768
    // becomes 0x8000. Values that already fit, such as 0xFF38, pass through unchanged.
    void takesReceivedWordsAsUnsigned()
    {
        QCOMPARE(unsignedWord(-1), quint16(0xFFFF));
        QCOMPARE(unsignedWord(-32768), quint16(0x8000));
        QCOMPARE(unsignedWord(0xFF38), quint16(0xFF38));
        // fromReceived applies the same mapping to each of its four arguments.
        QCOMPARE(RecordSlotWords::fromReceived(0x1A2E, 0x3201, 0x3B53, 0x2500).w, WorkedExample.w);
        // A high slot word read back as a negative number decodes like the unsigned one.
        const DecodedSlot slot = decodeSlot(RecordSlotWords::fromReceived(-1, -1, -1, -1));
        QCOMPARE(slot.value, 1048575u);
        QCOMPARE(slot.time.year, 36);
    }

    void findsNewestSlot_data()
    {
        QTest::addColumn<int>("recordCount");
        QTest::addColumn<int>("slot");
        // newestSlot takes recordCount minus one and wraps it into 0..99. For example, 0 gives -1
        // and then 99, -1 gives -2 and then 98, and 100 gives 99.
        QTest::newRow("0 wraps to 99") << 0 << 99;
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("99") << 99 << 98;
        QTest::newRow("100 stays in the ring") << 100 << 99;
        QTest::newRow("failed read -1 stays in the ring") << -1 << 98;
    }
    void findsNewestSlot()
    {
        QFETCH(int, recordCount);
        QFETCH(int, slot);
        QCOMPARE(newestSlot(recordCount), slot);
        // With 3 as the second argument, each slot is four words apart starting at 113, so slot 99
        // lands at 509.
        QCOMPARE(recordSlotAddress(slot, 3), 113 + 4 * slot);
    }

    void writesValueText_data()
    {
        QTest::addColumn<bool>("milliohm");
        QTest::addColumn<uint>("value");
        QTest::addColumn<QString>("withPoint");
        QTest::addColumn<QString>("withComma");
        // Micro-ohm values are tenths, written with one decimal and no leading zero: 1234 gives
        // 123.4 and 3 gives .3.
        QTest::newRow("uOhm 3") << false << 3u << ".3"
                                << ",3";
        QTest::newRow("uOhm 0") << false << 0u << ".0"
                                << ",0";
        QTest::newRow("uOhm 1234") << false << 1234u << "123.4"
                                   << "123,4";
        QTest::newRow("uOhm largest") << false << 1048575u << "104857.5"
                                      << "104857,5";
        // Milliohm values are thousandths. Below 10000 they get three decimals and no leading
        // zero, so 999 gives .999.
        QTest::newRow("mOhm 1675") << true << 1675u << "1.675"
                                   << "1,675";
        QTest::newRow("mOhm 999") << true << 999u << ".999"
                                  << ",999";
        QTest::newRow("mOhm 9999") << true << 9999u << "9.999"
                                   << "9,999";
        // From 10000 to 99999 the value is rounded to two decimals, so 99994 gives 99.99. 99999
        // rounds up to 100.00 but keeps two decimals, because the band is chosen from the raw
        // value before rounding.
        QTest::newRow("mOhm 10000") << true << 10000u << "10.00"
                                    << "10,00";
        QTest::newRow("mOhm 99994") << true << 99994u << "99.99"
                                    << "99,99";
        QTest::newRow("mOhm 99999 rounds up") << true << 99999u << "100.00"
                                              << "100,00";
        // From 100000 to 999999 one decimal is shown, so 999949 gives 999.9 and 999999 rounds to
        // 1000.0.
        QTest::newRow("mOhm 100000") << true << 100000u << "100.0"
                                     << "100,0";
        QTest::newRow("mOhm 999949") << true << 999949u << "999.9"
                                     << "999,9";
        QTest::newRow("mOhm 999999") << true << 999999u << "1000.0"
                                     << "1000,0";
        // From 1000000 upward the text is ---- in every locale.
        QTest::newRow("mOhm 1000000 over range") << true << 1000000u << "----"
                                                 << "----";
        QTest::newRow("mOhm largest") << true << 1048575u << "----"
                                      << "----";
    }
    void writesValueText()
    {
        QFETCH(bool, milliohm);
        QFETCH(uint, value);
        QFETCH(QString, withPoint);
        QFETCH(QString, withComma);
        // The C locale gives a decimal point and German gives a comma; nothing else in the text
        // changes.
        QCOMPARE(valueText(value, milliohm, QLocale::c()), withPoint);
        QCOMPARE(valueText(value, milliohm, QLocale(QLocale::German)), withComma);
    }

    void writesTimeText_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("twentyFour");
        QTest::addColumn<QString>("twelve");
        // In 12-hour form, hour 0 becomes 12am, 12 gets pm, and 13 becomes 01pm. Hours are always
        // padded to two digits, for example 09:30am.
        QTest::newRow("midnight") << 0 << 5 << "00:05"
                                  << "12:05am";
        QTest::newRow("morning") << 9 << 30 << "09:30"
                                 << "09:30am";
        QTest::newRow("11") << 11 << 59 << "11:59"
                            << "11:59am";
        QTest::newRow("noon") << 12 << 0 << "12:00"
                              << "12:00pm";
        QTest::newRow("13") << 13 << 39 << "13:39"
                            << "01:39pm";
        QTest::newRow("23") << 23 << 15 << "23:15"
                            << "11:15pm";
        // Inputs are not range-checked: hour 25 minus 12 gives 13 with pm, and minute 61 is
        // printed as it is.
        QTest::newRow("out of range kept") << 25 << 61 << "25:61"
                                           << "13:61pm";
    }
    void writesTimeText()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, twentyFour);
        QFETCH(QString, twelve);
        QCOMPARE(timeText(hour, minute, false), twentyFour);
        QCOMPARE(timeText(hour, minute, true), twelve);
    }

    void writesDateText_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("dayFirst");
        QTest::addColumn<QString>("monthFirst");
        // Fields are two-digit and separated by dots; the month-first form only swaps day and
        // month, as 03.12.25 against 12.03.25 shows.
        QTest::newRow("worked example") << 9 << 9 << 10 << "09.09.10"
                                        << "09.09.10";
        QTest::newRow("day and month differ") << 3 << 12 << 25 << "03.12.25"
                                              << "12.03.25";
        QTest::newRow("year 5") << 31 << 1 << 5 << "31.01.05"
                                << "01.31.05";
    }
    void writesDateText()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QString, dayFirst);
        QFETCH(QString, monthFirst);
        QCOMPARE(dateText(day, month, year, false), dayFirst);
        QCOMPARE(dateText(day, month, year, true), monthFirst);
    }

    void decodesWholeSlot_data()
    {
        QTest::addColumn<RecordSlotWords>("words");
        QTest::addColumn<int>("optionWord");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("milliohm");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        // 50.0 uOhm at 200 A on 03.12.2025 at 00:05.
        const RecordSlotWords december{{0x07D0, 0x6400, 0x2807, 0x9400}};
        // Option word 0x0010 gives 24-hour time and 0x0012 gives 12-hour time, so bit 0x0002
        // selects 12-hour. 0x0000 gives day-first, and 0xFFFF gives month-first with 12-hour time.
        QTest::newRow("worked example, 24h")
            << WorkedExample << 0x0010 << "1.675" << true << 100 << "09.09.10"
            << "13:39";
        QTest::newRow("worked example, 12h")
            << WorkedExample << 0x0012 << "1.675" << true << 100 << "09.09.10"
            << "01:39pm";
        // In the december words, 0x07D0 shifted right by two is 500 tenths with bit 1 clear,
        // giving 50.0 micro-ohm. 0x6400 shifted right by seven is 200 A.
        QTest::newRow("december, day first")
            << december << 0x0000 << "50.0" << false << 200 << "03.12.25"
            << "00:05";
        QTest::newRow("december, every option bit")
            << december << 0xFFFF << "50.0" << false << 200 << "12.03.25"
            << "12:05am";
    }
    void decodesWholeSlot()
    {
        QFETCH(RecordSlotWords, words);
        QFETCH(int, optionWord);
        QFETCH(QString, value);
        QFETCH(bool, milliohm);
        QFETCH(int, current);
        QFETCH(QString, date);
        QFETCH(QString, time);
        // The serial number 42 is passed through unchanged into the record.
        const DecodedRecord record = decodeRecordSlot(
            words, 42, RecordTextOptions::fromOptionWord(optionWord), QLocale::c());
        QCOMPARE(record.valueText, value);
        QCOMPARE(record.milliohm, milliohm);
        QCOMPARE(record.current, current);
        QCOMPARE(record.dateText, date);
        QCOMPARE(record.timeText, time);
        QCOMPARE(record.serialNumber, 42);
        QVERIFY(record.valid);
    }

    void tellsStoredFromErasedSlots_data()
    {
        QTest::addColumn<RecordSlotWords>("words");
        QTest::addColumn<bool>("valid");
        // A slot counts as stored when any current, minute, month or year bit is set; each
        // single-field row sets just one of them.
        QTest::newRow("erased") << RecordSlotWords{} << false;
        QTest::newRow("worked example") << WorkedExample << true;
        QTest::newRow("only a current") << RecordSlotWords{{0, 0x0080, 0, 0}} << true;
        QTest::newRow("only a minute") << RecordSlotWords{{0, 0, 0x0800, 0}} << true;
        QTest::newRow("only a month") << RecordSlotWords{{0, 0, 0, 0x2000}} << true;
        QTest::newRow("only a year") << RecordSlotWords{{0, 0, 0, 0x0100}} << true;
        // Reading, hour and day alone do not make a record.
        QTest::newRow("reading, hour and day only")
            << RecordSlotWords{{0xFFFE, 0x007E, 0x07FE, 0}} << false;
    }
    void tellsStoredFromErasedSlots()
    {
        QFETCH(RecordSlotWords, words);
        QFETCH(bool, valid);
        // Only valid is compared, so empty options and the default locale are enough here.
        QCOMPARE(decodeRecordSlot(words, 0, {}).valid, valid);
    }
};

// Runs under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(RecordDecodingTest)
#include "tst_record_decoding.moc"
