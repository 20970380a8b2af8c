/*
 * Tests EEPROM word access through InstrumentMemory against a simulated instrument. Writes reach
 * both the instrument and a settings mirror. A failed write still leaves its value in the mirror.
 * In demo mode, reads and writes use the mirror without sending telegrams. The numeric entry
 * helpers are also checked, including locale-dependent decimal commas.
 */
#include "link/entry_values.h"
#include "link/instrument_memory.h"
#include "simulated_instrument.h"

#include <QTest>

class InstrumentMemoryTest : public QObject {
    Q_OBJECT
private slots:
    void writtenWordsReachTheInstrumentAndTheMirror()
    {
        SimulatedInstrument line;
        QVERIFY(line.start());
        InstrumentMemory& memory = line.context->memory;
        QVERIFY(memory.writeEepromWord(31, -1));
        // A write sends a "T0" telegram followed by a "T1" telegram.
        QCOMPARE(line.takeRequests(), (QStringList{":T0001FA5", ":T1FFFF63"}));
        QCOMPARE(line.context->settings.get("EEPROM", "31"), QStringLiteral("-1"));
        // The instrument holds -1 as the 16-bit word 0xFFFF, while the settings mirror keeps the
        // text "-1".
        QCOMPARE(line.instrument().word(31), quint16(0xFFFF));
        QVERIFY(memory.readEepromWord(31));
        QCOMPARE(line.link().receivedValue(), -1);
        // A read sends "T0" followed by "T2" and yields the signed value.
        QCOMPARE(line.takeRequests(), (QStringList{":T0001FA5", ":T20000BA"}));
    }

    void failedWriteKeepsTheAttemptedValueInTheMirror()
    {
        SimulatedInstrument line;
        QVERIFY(line.start());
        line.link().setTiming({50, 50});
        // With the simulator silent, every request goes unanswered and the write fails.
        line.simulator.faults().silent = true;
        QVERIFY(!line.context->memory.writeEepromWord(18, 150));
        // "T0" failed ten times; "T1" was never sent.
        QCOMPARE(line.takeRequests().size(), 10);
        QCOMPARE(line.context->memory.mirrorWord(18), 150);
        // Demo mode reads from the mirror, showing that 150 was stored despite the failure.
        line.context->state.demoActive = true;
        QVERIFY(line.context->memory.readEepromWord(18));
        QCOMPARE(line.link().receivedValue(), 150);
    }

    void demoModeWorksOnTheMirrorAlone()
    {
        SimulatedInstrument line;
        QVERIFY(line.start());
        line.context->state.demoActive = true;
        InstrumentMemory& memory = line.context->memory;
        QVERIFY(memory.readEepromWord(77));
        QCOMPARE(line.link().receivedValue(), 0);
        QVERIFY(memory.writeEepromWord(77, 1234));
        QVERIFY(memory.readEepromWord(77));
        QCOMPARE(line.link().receivedValue(), 1234);
        // Out of the demo, the next request is the first the instrument hears.
        line.context->state.demoActive = false;
        // Only this request appears, so the demo reads and writes sent nothing to the instrument.
        QVERIFY(line.link().sendTelegram("TB", 0, 0));
        QCOMPARE(line.takeRequests(), QStringList{":TB0000AA"});
    }

    void entryValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<double>("clamped"); // ClampValue(text, 10, 200)
        // Text that is not a number clamps to 105, the midpoint of 10 and 200.
        QTest::newRow("letters") << "abc" << false << 105.0;
        QTest::newRow("empty") << "" << false << 105.0;
        QTest::newRow("below") << "5" << true << 10.0;
        QTest::newRow("above") << "250" << true << 200.0;
        QTest::newRow("inside") << " 42.5 " << true << 42.5;
        QTest::newRow("negative") << "-3" << true << 10.0;
        QTest::newRow("exponent") << "1e2" << true << 100.0;
        // Two numbers separated by a space do not count as one number.
        QTest::newRow("two numbers") << "12 13" << false << 105.0;
    }
    void entryValues()
    {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(double, clamped);
        QCOMPARE(isNumericValue(text), numeric);
        QCOMPARE(clampValue(text, 10, 200), clamped);
    }

    void decimalCommaIsAcceptedWhereTheUserWritesIt()
    {
        // The current default locale is saved and restored at the end so later tests see it
        // unchanged.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(isNumericValue("1,5"));
        QCOMPARE(clampValue(QStringLiteral("1,5"), 0, 10), 1.5);
        // Under the German locale a dot is still accepted as a decimal point.
        QCOMPARE(clampValue(QStringLiteral("1.5"), 0, 10), 1.5);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // A comma is no decimal point here, and no thousands separator either.
        QVERIFY(!isNumericValue("1,5"));
        QLocale::setDefault(previous);
    }
};

QTEST_GUILESS_MAIN(InstrumentMemoryTest)
#include "tst_instrument_memory.moc"
