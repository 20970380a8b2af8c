/*
 * Tests the firmware update table and runLinkTest against a simulated instrument. Each outcome row
 * picks a fault and a firmware version, runs the link test, and compares both the resulting
 * outcome and the exact sequence of telegrams sent.
 */
#include "link/link_test.h"
#include "link/transceiver.h"
#include "simulated_instrument.h"

#include <QTest>

using Kind = LinkTestOutcome::Kind;
// Lets LinkTestOutcome serve as a QTest data column and be compared with QCOMPARE.
Q_DECLARE_METATYPE(LinkTestOutcome)

class LinkTestTest : public QObject {
    Q_OBJECT
private slots:
    void firmwareTable_data()
    {
        QTest::addColumn<int>("reported");
        QTest::addColumn<int>("update"); // 0: no update
        // Reported versions 0 and 1 both call for the 330 update.
        for (int n : {0, 1})
            QTest::newRow(qPrintable(QString::number(n))) << n << 330;
        // Versions in 333–339, 400–439 and 500–549 need an update to the version they report.
        for (int n : {333, 339, 400, 439, 500, 549})
            QTest::newRow(qPrintable(QString::number(n))) << n << n;
        // Neighbours just outside those ranges, and negative values, need no update.
        for (int n : {2, 332, 340, 399, 440, 499, 550, 999, -1, -32768})
            QTest::newRow(qPrintable(QString::number(n))) << n << 0;
    }
    void firmwareTable()
    {
        QFETCH(int, reported);
        QFETCH(int, update);
        // An empty optional becomes 0 so it matches the "no update" column.
        QCOMPARE(firmwareNeedingUpdate(reported).value_or(0), update);
    }

    void outcomesAgainstTheInstrument_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<LinkTestOutcome>("expected");
        QTest::addColumn<QStringList>("telegrams");
        // A full successful run sends TB, then TC, then T9.
        const QStringList all{":TB0000AA", ":TC0000A9", ":T90001B2"};
        QTest::newRow("340 connected") << "" << 340 << LinkTestOutcome{Kind::Connected, 340} << all;
        QTest::newRow("440 connected") << "" << 440 << LinkTestOutcome{Kind::Connected, 440} << all;
        QTest::newRow("339 update")
            << "" << 339 << LinkTestOutcome{Kind::FirmwareUpdate, 339} << all;
        QTest::newRow("439 update")
            << "" << 439 << LinkTestOutcome{Kind::FirmwareUpdate, 439} << all;
        QTest::newRow("549 update")
            << "" << 549 << LinkTestOutcome{Kind::FirmwareUpdate, 549} << all;
        QTest::newRow("1 means 330")
            << "" << 1 << LinkTestOutcome{Kind::FirmwareUpdate, 330} << all;
        // When TC never answers, it is tried ten times and the result is an update to 300.
        QTest::newRow("TC unanswered")
            << "tc-silent" << 412 << LinkTestOutcome{Kind::FirmwareUpdate, 300}
            << (QStringList{":TB0000AA"} + QStringList(10, ":TC0000A9"));
        // When nothing answers, TB is retried ten times and the test stops there.
        QTest::newRow("silent") << "silent" << 412 << LinkTestOutcome{Kind::NoAnswer, 0}
                                << QStringList(10, ":TB0000AA");
        // A firmware query that never gets a valid answer must not start an update.
        QTest::newRow("firmware query fails")
            << "t9-refused" << 412 << LinkTestOutcome{Kind::NoAnswer, 0}
            << (all.mid(0, 2) + QStringList(10, ":T90001B2"));
    }
    void outcomesAgainstTheInstrument()
    {
        QFETCH(QString, fault);
        QFETCH(int, firmware);
        QFETCH(LinkTestOutcome, expected);
        QFETCH(QStringList, telegrams);
        SimulatedInstrument line;
        QVERIFY(line.start());
        line.link().setTiming({60, 60});
        line.instrument().setFirmware(firmware);
        if (fault == "silent")
            line.simulator.faults().silent = true;
        else if (fault == "tc-silent")
            line.simulator.faults().tcSilent = true;
        else if (fault == "t9-refused")
            connect(&line.simulator, &sim::Simulator::requestReceived, this,
                    [&](const QByteArray& request) {
                        // Every T9 request makes the simulator answer with an error line, so each
                        // of the ten firmware queries fails.
                        if (request.startsWith(":T9"))
                            line.simulator.faults().errorLines = 1;
                    });
        QCOMPARE(runLinkTest(line.link()), expected);
        QCOMPARE(line.takeRequests(), telegrams);
    }
};

QTEST_GUILESS_MAIN(LinkTestTest)
#include "tst_link_test.moc"
