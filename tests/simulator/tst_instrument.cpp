/*
 * Checks the simulated instrument telegram by telegram on a Bench whose millisecond counter and
 * wall clock move only when a test sets them. Requests are framed with telegram::frame and passed
 * to Instrument::handle. An answer is either the acknowledge line, the error line, or a data line
 * followed by the acknowledge. Memory words are read through T0 (select) followed by T2 (read),
 * and the measurement run started by A0 files records into a ring of four-word slots starting at
 * word 110. The last test calls sim::measure directly to cover ranges and limits.
 */
#include "instrument.h"
#include "link/telegram.h"
#include "measurement.h"

#include <QTest>

using sim::Instrument;

namespace {

const QByteArray Ack = telegram::AcknowledgeLine.toByteArray();
const QByteArray Refused = telegram::ErrorLine.toByteArray();

// Data answers are the framed data line followed by an acknowledge, so expected answers are built
// the same way.
QByteArray data(QByteArrayView code, qint32 value)
{
    return telegram::frameDataLine(code, value) + Ack;
}

// An instrument on hand-driven clocks: time passes only when the test says so.
struct Bench {
    qint64 ms = 0;
    QDateTime now{QDate(2010, 9, 9), QTime(13, 39)};
    // The clocks capture this, so a Bench is used where it was created; a copy would read the
    // original's ms and now.
    Instrument instrument{sim::Clocks{[this] { return ms; }, [this] { return now; }}};

    QByteArray send(QByteArrayView code, int value = 0)
    {
        return instrument.handle(telegram::frame(code, value));
    }
    int dataValue(QByteArrayView code, int value = 0)
    {
        const QByteArray answer = send(code, value);
        const telegram::DataAnswer decoded = telegram::checkDataAnswer(answer);
        // INT_MIN marks an answer that is invalid or lacks the trailing acknowledge, so a
        // comparison fails instead of matching a real value.
        return decoded.valid && answer.endsWith(Ack) ? decoded.value : INT_MIN;
    }
    quint16 readWord(int address)
    {
        // 0xDEAD is returned when the address was refused, so a bad address cannot pass for a
        // stored 0.
        if (send("T0", address) != Ack)
            return 0xDEAD;
        return quint16(dataValue("T2"));
    }
    qint32 voltage(QByteArrayView highCode, QByteArrayView lowCode)
    {
        const int high = dataValue(highCode);
        const int low = dataValue(lowCode);
        // The low half is taken as unsigned before combining. For example −100000 arrives as high
        // −2 and low 31072: −2 × 65536 + 31072 = −100000.
        return qint32(high * 65536 + quint16(low));
    }
    quint16 status() { return quint16(dataValue("TB")); }
};

QByteArray withChecksumFlipped(QByteArray request)
{
    // Toggling one character makes the row fail only on its checksum, while the format stays
    // intact.
    request[8] = request[8] == '0' ? '1' : '0';
    return request;
}

} // namespace

class InstrumentTest : public QObject {
    Q_OBJECT
private slots:
    void answersEveryCode_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("answer");
        const auto row = [](const char* name, QByteArrayView code, int value, QByteArray answer) {
            QTest::newRow(name) << telegram::frame(code, value) << answer;
        };
        // Addresses 0 to 511 are accepted, and 512 or −1 are refused.
        row("T0 selects", "T0", 31, Ack);
        row("T0 last word", "T0", 511, Ack);
        row("T0 beyond memory", "T0", 512, Refused);
        row("T0 negative address", "T0", -1, Refused);
        row("T1 stores", "T1", 7, Ack);
        row("T2 reads word 0", "T2", 0, data("T2", 0));
        row("T7 closes", "T7", 0, Ack);
        // T8 opens a write phase only with WritePhaseKey. Any other value is refused.
        row("T8 with the key", "T8", telegram::WritePhaseKey, Ack);
        row("T8 with another value", "T8", 0x7565, Refused);
        // T9 accepts queries 1 (firmware, 412 by default) and 3 (temperature, 231 by default).
        // Query 2 is refused.
        row("T9 1 firmware", "T9", 1, data("T9", 412));
        row("T9 3 temperature", "T9", 3, data("T9", 231));
        row("T9 2 unknown query", "T9", 2, Refused);
        row("TB idle status", "TB", 0, data("TB", 0));
        row("TC serial number", "TC", 0, data("TC", 1234));
        row("A0 start", "A0", 0, Ack);
        row("A1 current", "A1", 150, Ack);
        row("A2 print", "A2", 0, Ack);
        row("A3 remote control", "A3", 0, Ack);
        row("B0 before any measurement", "B0", 0, data("B0", 0));
        row("B5", "B5", 0, data("B5", 0));
        row("B6 no such voltage", "B6", 0, Refused);
        row("TA never used", "TA", 0, Refused);
        row("unknown code", "ZZ", 0, Refused);
        QTest::newRow("bad checksum") << withChecksumFlipped(telegram::frame("TB", 0)) << Refused;
        // Framing is strict: lower-case hex digits, a missing or partial CR LF, a missing colon
        // and an empty request are all refused.
        QTest::newRow("lower-case hex") << QByteArray(":T0001fa5\r\n") << Refused;
        QTest::newRow("no CR LF") << QByteArray(":TB0000AA  ") << Refused;
        QTest::newRow("too short") << QByteArray(":TB0000AA\r") << Refused;
        QTest::newRow("no colon") << QByteArray("!TB0000AA\r\n") << Refused;
        QTest::newRow("empty") << QByteArray() << Refused;
    }
    void answersEveryCode()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, answer);
        Bench bench;
        QCOMPARE(bench.instrument.handle(request), answer);
    }

    void keepsMemoryWordsAndWritePhases()
    {
        Bench bench;
        QCOMPARE(bench.readWord(21), quint16(1000));
        // T1 writes to the word selected last, here 21, which readWord selected.
        QCOMPARE(bench.send("T1", 500), Ack); // T0 21 still selected
        QCOMPARE(bench.readWord(21), quint16(500));
        QCOMPARE(bench.instrument.word(21), quint16(500));

        QCOMPARE(bench.send("T8", telegram::WritePhaseKey), Ack);
        QVERIFY(bench.instrument.writePhaseOpen());
        bench.send("T0", 31);
        // A negative value is stored as its 16 bits.
        bench.send("T1", -1); // stored as its 16 bits
        QCOMPARE(bench.readWord(31), quint16(0xFFFF));
        bench.send("T7");
        QVERIFY(!bench.instrument.writePhaseOpen());
        bench.send("T8", telegram::WritePhaseKey);
        bench.send("T0", 18);
        bench.send("T1", 120);
        // A1 closes an open write phase just as T7 does.
        bench.send("A1", 120); // closes the phase like T7
        QVERIFY(!bench.instrument.writePhaseOpen());
        bench.send("T8", 1); // refused: no phase opened
        QVERIFY(!bench.instrument.writePhaseOpen());

        // Each write is logged with its address, its value and whether a write phase was open. The
        // first write was made outside one.
        const QList<sim::MemoryWrite> expected = {
            {21, 500, false}, {31, 0xFFFF, true}, {18, 120, true}};
        QCOMPARE(bench.instrument.writes(), expected);
        QCOMPARE(bench.instrument.word(Instrument::SetCurrentAddress), quint16(120));
    }

    void filesTheWorkedExampleRecord()
    {
        Bench bench; // 2010-09-09 13:39, 1.675 mΩ, 100 A set
        QCOMPARE(bench.send("A0"), Ack);
        // The default run files its record at 5000 ms: 1 ms earlier the record count in word 31 is
        // still 0.
        bench.ms = 4999;
        QCOMPARE(bench.readWord(31), quint16(0));
        bench.ms = 5000;
        QCOMPARE(bench.readWord(31), quint16(1));
        // The record fills words 110 to 113 of slot 0. Only the high byte of the last word is
        // compared.
        QCOMPARE(bench.readWord(110), quint16(0x1A2E));
        QCOMPARE(bench.readWord(111), quint16(0x3201));
        QCOMPARE(bench.readWord(112), quint16(0x3B53));
        QCOMPARE(bench.readWord(113) >> 8, 0x25);
    }

    void wrapsTheRecordCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("nextCount");
        // A count from 0 to 99 names the slot to fill. 99 fills the last slot and wraps the count
        // to 0.
        QTest::newRow("first slot") << 0 << 0 << 1;
        QTest::newRow("last slot wraps") << 99 << 99 << 0;
        // A count the instrument could not have written restarts the ring instead of filing the
        // record over the memory behind it.
        QTest::newRow("count 100") << 100 << 0 << 1;
        QTest::newRow("count -1") << 0xFFFF << 0 << 1;
    }
    void wrapsTheRecordCount()
    {
        QFETCH(int, count);
        QFETCH(int, slot);
        QFETCH(int, nextCount);
        Bench bench;
        bench.instrument.setWord(31, quint16(count));
        bench.send("A0");
        bench.ms = 5000;
        QCOMPARE(bench.readWord(31), quint16(nextCount));
        QCOMPARE(bench.readWord(110 + 4 * slot), quint16(0x1A2E));
        // 100 slots of four words from 110 end at 509, so words 510 and 511 stay 0.
        QCOMPARE(bench.readWord(510), quint16(0)); // nothing beyond the ring
        QCOMPARE(bench.readWord(511), quint16(0));
    }

    void showsTheRampInTheStatusWord_data()
    {
        QTest::addColumn<double>("ohm");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<int>("status");
        // From the rows: the phase bit is 0x10 while rising (0–999 ms), 0x20 while holding
        // (1000–3999) and 0x80 while falling (4000–4999), plus 0x04 in the milliohm range or 0x02
        // in the microohm range. Idle at 5000 is 0.
        QTest::newRow("start: rising, milliohm") << 1.675e-3 << qint64(0) << 0x14;
        QTest::newRow("end of rise") << 1.675e-3 << qint64(999) << 0x14;
        QTest::newRow("holding") << 1.675e-3 << qint64(1000) << 0x24;
        QTest::newRow("end of hold") << 1.675e-3 << qint64(3999) << 0x24;
        QTest::newRow("falling") << 1.675e-3 << qint64(4000) << 0x84;
        QTest::newRow("end of fall") << 1.675e-3 << qint64(4999) << 0x84;
        QTest::newRow("done") << 1.675e-3 << qint64(5000) << 0x00;
        QTest::newRow("microohm range") << 250e-6 << qint64(1500) << 0x22;
        // 5 V drive limit: 0.1 Ω takes at most 50 A of the 100 A set.
        QTest::newRow("current short of set") << 0.1 << qint64(0) << 0x54;
    }
    void showsTheRampInTheStatusWord()
    {
        QFETCH(double, ohm);
        QFETCH(qint64, elapsed);
        QFETCH(int, status);
        Bench bench;
        bench.instrument.setResistance(ohm);
        bench.send("A0");
        bench.ms = elapsed;
        QCOMPARE(bench.status(), quint16(status));
    }

    void stopsARunWithTheStartKey_data()
    {
        QTest::addColumn<bool>("continuous");
        QTest::addColumn<qint64>("stopAt");
        QTest::addColumn<int>("records");
        QTest::addColumn<qint64>("idleAt");
        // Cycle 5000 ms (1000 rise, 3000 hold, 1000 fall).
        QTest::newRow("single, stopped while holding")
            << false << qint64(2000) << 0 << qint64(3000);
        // Continuous cycles start at 0, 5000 and 10000, so 12000 is in the third hold. Two records
        // exist, and the forced fall ends at 13000.
        QTest::newRow("continuous, stopped in the third hold")
            << true << qint64(12000) << 2 << qint64(13000);
        // 14500 is already in the third fall, which runs to its normal end at 15000 and still
        // files the third record.
        QTest::newRow("continuous, stopped in the third fall")
            << true << qint64(14500) << 3 << qint64(15000);
    }
    void stopsARunWithTheStartKey()
    {
        QFETCH(bool, continuous);
        QFETCH(qint64, stopAt);
        QFETCH(int, records);
        QFETCH(qint64, idleAt);
        Bench bench;
        bench.instrument.setOptionWord(continuous ? 0x0011 : 0x0010);
        bench.send("A0");
        bench.ms = stopAt;
        QCOMPARE(bench.send("A0"), Ack);
        // Masking with 0xB0 keeps only the phase bits: after the stop, only the falling bit
        // remains.
        QCOMPARE(bench.status() & 0xB0, 0x80); // the current falls off
        bench.ms = idleAt - 1;
        QCOMPARE(bench.status() & 0xB0, 0x80);
        bench.ms = idleAt;
        QCOMPARE(bench.status(), quint16(0));
        // A minute later nothing else has been filed, which proves the continuous run really
        // stopped.
        bench.ms = idleAt + 60000;
        QCOMPARE(bench.readWord(31), quint16(records));
        QCOMPARE(bench.readWord(110 + 4 * records), quint16(0)); // no record after the stop
    }

    void filesOneRecordPerContinuousCycle()
    {
        Bench bench;
        bench.instrument.setOptionWord(0x0011);
        bench.instrument.setWord(31, 98);
        bench.send("A0");
        for (int cycle = 1; cycle <= 3; ++cycle) {
            // Starting from 98, the cycles ending at 5000, 10000 and 15000 give counts 99, 0 and
            // 1.
            bench.ms = cycle * 5000 - 1;
            QCOMPARE(bench.readWord(31), quint16((98 + cycle - 1) % 100));
            // The wall clock moves one minute before each filing, so records in slots 98, 99 and 0
            // carry minutes 40, 41 and 42 from the 13:39 start.
            bench.now = bench.now.addSecs(60); // each record stamped when it is filed
            bench.ms = cycle * 5000;
            QCOMPARE(bench.readWord(31), quint16((98 + cycle) % 100));
            // In continuous mode the next cycle starts rising at the moment a record is filed.
            QCOMPARE(bench.status(), quint16(0x14)); // the next cycle rises at once
        }
        // Minutes 40, 41, 42 in slots 98, 99, 0 (minute low bits: w2 bits 11..15).
        QCOMPARE(bench.readWord(110 + 4 * 98 + 2) >> 11, 40 & 0x1F);
        QCOMPARE(bench.readWord(110 + 4 * 99 + 2) >> 11, 41 & 0x1F);
        QCOMPARE(bench.readWord(110 + 2) >> 11, 42 & 0x1F);
        QCOMPARE(bench.readWord(110 + 4), quint16(0));
    }

    void takesEachCycleFromTheWordsAtItsStart()
    {
        Bench bench;
        bench.instrument.setOptionWord(0x0011);
        bench.send("A0");
        bench.send("T0", 22);
        // The write during the first cycle does not shorten it. The second cycle starts at 5000
        // with no hold, so it is falling at 6000 and files at 7000.
        bench.send("T1", 0); // hold 0 for the next cycles: rise 1000, fall 1000
        bench.ms = 5000 + 1000;
        QCOMPARE(bench.status() & 0xB0, 0x80);
        bench.ms = 5000 + 2000;
        QCOMPARE(bench.readWord(31), quint16(2));
        // Zero ramp words still take the shortest cycle, so records cannot pile up without end.
        // The third cycle began at 7000 ms with 1000/0/1000 and ends at 9000 ms.
        bench.instrument.setWord(21, 0);
        bench.instrument.setWord(23, 0);
        // The third cycle files at 9000. Each later cycle, with every ramp word zero, lasts
        // MinimumCycleMs, so 50 more records come in 50 minimum cycles: 2 + 1 + 50.
        bench.ms = 9000 + 50 * sim::RampTimes::MinimumCycleMs;
        QCOMPARE(bench.readWord(31), quint16(2 + 1 + 50));
    }

    void reportsVoltagesOfTheLastMeasurement_data()
    {
        QTest::addColumn<double>("ohm");
        QTest::addColumn<bool>("clampOn");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<int>("temperature");
        QTest::addColumn<qint32>("uEut");
        QTest::addColumn<qint32>("uShunt");
        QTest::addColumn<qint32>("uClamp");
        // 0.01 mV: UEUT = R·I, UShunt = 0.25 mΩ·I, UClamp = I·clamp sensitivity (1000).
        QTest::newRow("1.675 mOhm, clamp off")
            << 1.675e-3 << false << false << 245 << 16750 << 2500 << 0;
        QTest::newRow("clamp on, above 16 bits")
            << 1.675e-3 << true << false << 231 << 16750 << 2500 << 100000;
        QTest::newRow("clamp reversed, negative")
            << 1.675e-3 << true << true << 231 << 16750 << 2500 << -100000;
        // 5 V limit: 0.8 Ω gets 6 A; UEUT 4.8 V.
        QTest::newRow("current limited") << 0.8 << true << false << -55 << 480000 << 150 << 6000;
    }
    void reportsVoltagesOfTheLastMeasurement()
    {
        QFETCH(double, ohm);
        QFETCH(bool, clampOn);
        QFETCH(bool, reversed);
        QFETCH(int, temperature);
        QFETCH(qint32, uEut);
        QFETCH(qint32, uShunt);
        QFETCH(qint32, uClamp);
        Bench bench;
        bench.instrument.setResistance(ohm);
        bench.instrument.setWord(Instrument::ClampOnAddress, clampOn);
        bench.instrument.setClampReversed(reversed);
        bench.instrument.setTemperature(temperature);
        bench.send("A0");
        bench.ms = 5000;
        bench.instrument.setTemperature(300); // after the measurement: not reported
        QCOMPARE(bench.voltage("B1", "B0"), uEut);
        QCOMPARE(bench.voltage("B3", "B2"), uShunt);
        QCOMPARE(bench.voltage("B5", "B4"), uClamp);
        // The reported temperature is the one from the measurement's time, not the 300 set
        // afterwards.
        QCOMPARE(bench.dataValue("T9", 3), temperature);
    }

    void measuresInTheRightRange_data()
    {
        QTest::addColumn<double>("ohm");
        QTest::addColumn<int>("setCurrent");
        QTest::addColumn<int>("maximumCurrent");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("milliohm");
        QTest::addColumn<int>("current");
        // Below 1 mΩ the value is in 0.1 µΩ, so 250 µΩ gives 2500. From 1 mΩ up it is in µΩ with
        // the milliohm flag set, so 1.675 mΩ gives 1675. 999.96 µΩ would round to 10000 tenths and
        // therefore moves to 1000 µΩ.
        QTest::newRow("0.3 uOhm") << 0.3e-6 << 100 << 600 << 3 << false << 100;
        QTest::newRow("250 uOhm in 0.1 uOhm") << 250e-6 << 100 << 600 << 2500 << false << 100;
        QTest::newRow("999.9 uOhm") << 999.9e-6 << 100 << 600 << 9999 << false << 100;
        QTest::newRow("rounds up into milliohm") << 999.96e-6 << 100 << 600 << 1000 << true << 100;
        QTest::newRow("1.675 mOhm in uOhm") << 1.675e-3 << 100 << 600 << 1675 << true << 100;
        // The 5 V limit gives 5 / 0.999999 ≈ 5.000005 A, which becomes 5 A.
        QTest::newRow("999.999 mOhm, 5 V limit") << 0.999999 << 100 << 600 << 999999 << true << 5;
        QTest::newRow("1 Ohm is over range") << 1.0 << 100 << 600 << 1000000 << true << 5;
        // 5 Ω gets 1 A, and its 5000000 µΩ is capped at the 20-bit maximum 0xFFFFF.
        QTest::newRow("5 Ohm capped at 20 bits") << 5.0 << 100 << 600 << 0xFFFFF << true << 1;
        QTest::newRow("open circuit") << qInf() << 100 << 600 << 0xFFFFF << true << 0;
        QTest::newRow("short circuit") << 0.0 << 100 << 600 << 0 << false << 100;
        // A set current above the model's maximum is limited to that maximum, and a negative set
        // current gives 0 A. The resistance value is still reported in both cases.
        QTest::newRow("200 A model") << 1e-3 << 300 << 200 << 1000 << true << 200;
        QTest::newRow("negative set current") << 1e-3 << -5 << 600 << 1000 << true << 0;
    }
    void measuresInTheRightRange()
    {
        QFETCH(double, ohm);
        QFETCH(int, setCurrent);
        QFETCH(int, maximumCurrent);
        QFETCH(int, value);
        QFETCH(bool, milliohm);
        QFETCH(int, current);
        // The fourth field matches the clamp sensitivity that the UClamp check multiplies by.
        const sim::Measurement m = sim::measure({ohm, setCurrent, maximumCurrent, 1000, true});
        QCOMPARE(m.value, quint32(value));
        QCOMPARE(m.milliohmRange, milliohm);
        QCOMPARE(m.currentA, current);
        QCOMPARE(m.currentDiffers, current != setCurrent);
        QCOMPARE(m.uClamp, current * 1000);
    }
};

QTEST_GUILESS_MAIN(InstrumentTest)
#include "tst_instrument.moc"
