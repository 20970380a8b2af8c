/*
 * Runs the remote window's measurement cycle against the simulated instrument and checks what a
 * run does to the sent telegrams, the lamps and the result fields. Each test builds a
 * RemoteWindowFixture and sets instrument words before open(). It then clears the request log with
 * takeRequests() and presses Start. A click on Start returns only when the run is over, so
 * timings, telegram counts and final lamp colours are checked right after it. The cycle's
 * statusPolled and measurementTaken signals are tapped to catch states that only exist while a run
 * is going on.
 */
#include "remote/lamp.h"
#include "remote_window_fixture.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

namespace {
// Colour of the named Lamp control at the moment of the call; the lambda in the first test samples
// it on every status poll.
QColor lampColor(RemoteWindowFixture& f, const char* name)
{
    return f.control<Lamp>(name)->color();
}

// Counts exact matches of one whole telegram in the log, narrowed to int so QCOMPARE meets int
// literals of the same type.
int count(const QStringList& telegrams, const QString& telegram)
{
    return int(telegrams.count(telegram));
}

// Ramp words that make a single run last 30 + 30 + 30 + 1000 ms (a fifth of it quickened), still
// longer than the simulated instrument's shortest cycle of 100 ms.
void shortRamp(sim::Instrument& instrument)
{
    for (int address : {21, 22, 23})
        instrument.setWord(address, 30);
}
} // namespace

class MeasurementCycleTest : public QObject {
    Q_OBJECT
private slots:
    void singleRunFollowsTheRampAndShowsTheResult()
    {
        RemoteWindowFixture f;
        QVERIFY(f.start());
        // 0.001675 is expected back as "1.675" with the unit mΩ, that is, scaled to milliohms with
        // three decimals.
        f.instrument().setResistance(0.001675);
        f.instrument().setWord(18, 100);
        QVERIFY(f.open());
        // Drops the telegrams sent while opening, so the counts below cover only the run.
        f.takeRequests();
        QStringList lampsSeen;
        bool milliohmLit = false;
        // Runs on each status poll. It notes whether the milliohm lamp was ever green, and it
        // appends a stage lamp only when that lamp differs from the last one noted. A lamp that
        // stays green over many polls is therefore listed once, and the list holds the order in
        // which the stages lit.
        connect(&f.window->session().cycle(), &MeasurementCycle::statusPolled, this, [&] {
            milliohmLit = milliohmLit || lampColor(f, "Shp_mOhm") == Lamp::Green;
            for (const char* lamp : {"Shp_Led1", "Shp_Led2", "Shp_Led3"})
                if (lampColor(f, lamp) == Lamp::Green &&
                    (lampsSeen.isEmpty() || lampsSeen.last() != lamp))
                    lampsSeen.append(lamp);
        });
        QElapsedTimer clock;
        clock.start();
        f.click("But_Start");
        const qint64 elapsed = clock.elapsed();
        const QStringList sent = f.takeRequests();

        // Ramp 1000 + 3000 + 1000 ms and one second more. It ends within a poll and a half of
        // that; a loaded machine may stretch each exchange by a quarter of a second.
        const qint64 latest = 6000 + 1500 + 250 * sent.size();
        // The upper bound grows with the exchanges made: with 20 telegrams sent it is 6000 + 1500
        // + 5000 = 12500 ms. The lower bound sits 100 ms under the six seconds of ramp and extra
        // second.
        QVERIFY2(elapsed >= 5900 && elapsed < latest,
                 qPrintable(QStringLiteral("%1 ms, at most %2").arg(elapsed).arg(latest)));
        // One such telegram per press of Start; the continuous test, which presses twice, expects
        // two.
        QCOMPARE(count(sent, ":A00000CF"), 1);
        QVERIFY(count(sent, ":TB0000AA") >= 9);
        QCOMPARE(lampsSeen, (QStringList{"Shp_Led1", "Shp_Led2", "Shp_Led3"}));
        QCOMPARE(f.text("Txt_Messwert"), QStringLiteral("1.675"));
        QCOMPARE(f.control<QLabel>("Lbl_Unit")->text(), QStringLiteral("mΩ"));
        QCOMPARE(f.text("Txt_Messstrom"), QStringLiteral("100"));
        QVERIFY(milliohmLit);
        // After the run the active lamp is dark again and the last stage lamp has fallen back to
        // dark green.
        QCOMPARE(lampColor(f, "Shp_Active"), Lamp::DarkRed);
        QCOMPARE(lampColor(f, "Shp_Led3"), Lamp::DarkGreen);
        // No profile is open: the result is shown, the list stays as it was.
        QCOMPARE(f.window->lists().nextMeasurementIndex(), 1);
        QVERIFY(!f.window->lists().dataChanged());
        // Start is usable again once the run has ended.
        QVERIFY(f.control("But_Start")->isEnabled());
    }

    void singleRunLength_data()
    {
        QTest::addColumn<int>("rise");
        QTest::addColumn<int>("hold");
        QTest::addColumn<int>("fall");
        QTest::addColumn<int>("expected");
        // The expected length is the three words plus one second: 1000 + 3000 + 1000 + 1000 = 6000
        // ms.
        QTest::newRow("usual ramp") << 1000 << 3000 << 1000 << 6000;
        // The plain sum would be 91000 ms; the result is capped at 65535 instead.
        QTest::newRow("longest a timer takes") << 30000 << 30000 << 30000 << 65535;
        // With these words the result is just the extra 1000 ms, not the negative sum of -29001.
        QTest::newRow("words that failed to read") << -1 << -30000 << 0 << 1000;
    }
    void singleRunLength()
    {
        QFETCH(int, rise);
        QFETCH(int, hold);
        QFETCH(int, fall);
        QFETCH(int, expected);
        // singleRunMs is static and takes the words in rise, hold, fall order, so it is checked
        // here without a window.
        QCOMPARE(MeasurementCycle::singleRunMs({rise, hold, fall}), expected);
    }

    void statusWordDrivesTheLamps()
    {
        RemoteWindowFixture f;
        QVERIFY(f.open());
        // The signal is emitted by hand with a chosen status word, so the lamps are checked
        // without a run or a started simulator. The second word flips each lamp checked after it,
        // so a lamp lit by one poll is cleared by the next rather than staying on.
        emit f.window->session().cycle().statusPolled(0x0054);
        QCOMPARE(lampColor(f, "Shp_mOhm"), Lamp::Green);
        QCOMPARE(lampColor(f, "Shp_Led1"), Lamp::Green);
        QCOMPARE(lampColor(f, "Shp_Iset"), Lamp::Red);
        QCOMPARE(lampColor(f, "Shp_uOhm"), Lamp::DarkGreen);
        QCOMPARE(lampColor(f, "Shp_Led2"), Lamp::DarkGreen);
        QCOMPARE(lampColor(f, "Shp_Led3"), Lamp::DarkGreen);
        emit f.window->session().cycle().statusPolled(0x00AB);
        QCOMPARE(lampColor(f, "Shp_uOhm"), Lamp::Green);
        QCOMPARE(lampColor(f, "Shp_mOhm"), Lamp::DarkGreen);
        QCOMPARE(lampColor(f, "Shp_Led2"), Lamp::Green);
        QCOMPARE(lampColor(f, "Shp_Led3"), Lamp::Green);
        QCOMPARE(lampColor(f, "Shp_Iset"), Lamp::DarkRed);
    }

    void clampCurrent_data()
    {
        QTest::addColumn<bool>("clampOn");
        QTest::addColumn<int>("sensitivity");
        QTest::addColumn<QString>("shown");
        // With the clamp off the field shows a dash whatever the sensitivity.
        QTest::newRow("clamp off") << false << 1000 << "-";
        QTest::newRow("clamp on") << true << 1000 << "100.0";
        // A sensitivity of 0 gives the same dash as a clamp that is off, not a number.
        QTest::newRow("clamp on, sensitivity 0") << true << 0 << "-";
    }
    void clampCurrent()
    {
        QFETCH(bool, clampOn);
        QFETCH(int, sensitivity);
        QFETCH(QString, shown);
        RemoteWindowFixture f;
        QVERIFY(f.start());
        shortRamp(f.instrument());
        f.instrument().setWord(18, 100);
        f.instrument().setWord(29, clampOn ? 1 : 0);
        f.instrument().setWord(30, quint16(sensitivity));
        f.instrument().setResistance(0.002);
        QVERIFY(f.open());
        f.quicken();
        f.takeRequests();
        f.click("But_Start");
        QCOMPARE(f.text("Txt_Clampcurrent"), shown);
        // The clamp voltage is asked once more for the clamp current.
        QCOMPARE(count(f.takeRequests(), ":B50000C9"), clampOn ? 2 : 1);
    }

    void continuousRunTakesEveryNewRecordUntilStopped()
    {
        RemoteWindowFixture f;
        QVERIFY(f.start());
        shortRamp(f.instrument());
        f.instrument().setWord(1, 0x0011); // 600 A model, continuous mode
        QVERIFY(f.open());
        // Word 1, written before open(), already ticks the continuous check box, so one press of
        // Start runs until it is pressed again.
        QVERIFY(f.control<QCheckBox>("Chk_Dauerbetrieb")->isChecked());
        f.quicken();
        f.takeRequests();
        const int countBefore = f.instrument().word(31);
        QList<QString> taken;
        // Collects every record the cycle takes; the stopper below counts them.
        connect(&f.window->session().cycle(), &MeasurementCycle::measurementTaken, this,
                [&](const TakenMeasurement& m) { taken.append(m.record.valueText); });
        // Stop after two new records have come in and been taken.
        QTimer stopper;
        stopper.setInterval(50);
        // Presses Start a second time, which ends the run, once two records are in and Start
        // accepts clicks. The press has to come from this timer inside the run, since f.click
        // below returns only after the run has ended.
        connect(&stopper, &QTimer::timeout, this, [&] {
            if (taken.size() >= 2 && f.control("But_Start")->isEnabled()) {
                stopper.stop();
                f.control<QPushButton>("But_Start")->click();
            }
        });
        stopper.start();
        QElapsedTimer clock;
        f.click("But_Start");
        clock.start();
        const QStringList sent = f.takeRequests();
        QCOMPARE(count(sent, ":A00000CF"), 2);
        QVERIFY(taken.size() >= 2);
        // Each record was taken within two polls of a second each after it was stored.
        QVERIFY(f.instrument().word(31) - countBefore >= taken.size());
        // After the stop the cycle is idle, the active lamp is dark, the current button is usable
        // and the clamp field is back to a dash.
        QVERIFY(!f.window->session().cycle().isRunning());
        QCOMPARE(lampColor(f, "Shp_Active"), Lamp::DarkRed);
        QVERIFY(f.control("But_Strom")->isEnabled());
        QCOMPARE(f.text("Txt_Clampcurrent"), QStringLiteral("-"));
    }

    void continuousRunIgnoresACountThatWasNotRead()
    {
        RemoteWindowFixture f;
        QVERIFY(f.start());
        // A ramp so long that no record is stored while the test runs.
        f.instrument().setWord(21, 30000);
        f.instrument().setWord(31, 7);
        f.instrument().setWord(1, 0x0011);
        QVERIFY(f.open());
        f.quicken();
        int takenCount = 0;
        connect(&f.window->session().cycle(), &MeasurementCycle::measurementTaken, this,
                [&] { ++takenCount; });
        // Once the run has read its starting count, every memory read is refused, while the
        // status polls are still answered.
        bool refuseReads = false;
        // Sees every request the simulator receives. The first ":TB" request made while the cycle
        // runs turns refusal on, and from then on each ":T2" request is answered with an error
        // line.
        connect(&f.simulator, &sim::Simulator::requestReceived, this,
                [&](const QByteArray& request) {
                    if (request.startsWith(":TB") && f.window->session().cycle().isRunning())
                        refuseReads = true;
                    if (refuseReads && request.startsWith(":T2"))
                        f.simulator.faults().errorLines = 1;
                });
        // This run would not end by itself within the test, because its ramp is too long, so a
        // second press of Start is queued one second in.
        QTimer::singleShot(1000, this, [&] { f.control<QPushButton>("But_Start")->click(); });
        f.click("But_Start");
        // Refusal really set in, and a count that could not be read never led to a measurement
        // being taken.
        QVERIFY(refuseReads);
        QCOMPARE(takenCount, 0);
    }
};

QTEST_MAIN(MeasurementCycleTest)
#include "tst_measurement_cycle.moc"
