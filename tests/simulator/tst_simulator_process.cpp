/*
 * Runs the simulator executable as a separate process. It must print its device path as the first
 * output line, answer a T9 request with the --firmware value, report the resistance on "status"
 * and exit with code 0 on "quit". A bad option must end it with exit code 2, name the option on
 * standard error and print nothing.
 */
#include "link/telegram.h"
#include "pty_client.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

// The vozaze-sim executable as a script would use it.
class SimulatorProcessTest : public QObject {
    Q_OBJECT
private slots:
    void servesUntilQuit()
    {
        QProcess process;
        process.start(VOZAZE_SIM_PATH, {"--firmware", "339", "--resistance", "0.0005"});
        QVERIFY(process.waitForStarted());
        QSignalSpy output(&process, &QProcess::readyReadStandardOutput);
        // Waits, at most 5 s per chunk, until a whole line has arrived.
        while (!process.canReadLine())
            QVERIFY(output.wait(5000));
        const QString device = QString::fromLocal8Bit(process.readLine()).trimmed();
        QVERIFY2(device.startsWith("/dev/"), qPrintable(device));

        PtyClient program(device);
        QVERIFY(program.isOpen());
        program.send(telegram::frame("T9", 1));
        QVERIFY(program.waitForBytes(22));
        QCOMPARE(telegram::checkDataAnswer(program.received()).value, 339);

        process.write("status\n");
        // Each pass reads what came and waits for more until the status line appears.
        while (!process.readAllStandardOutput().contains("resistance 0.0005 ohm"))
            QVERIFY(output.wait(5000));
        QSignalSpy finished(&process, &QProcess::finished);
        process.write("quit\n");
        QVERIFY(finished.wait(5000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }

    void refusesBadOptions()
    {
        QProcess process;
        process.start(VOZAZE_SIM_PATH, {"--model", "300"});
        QVERIFY(process.waitForStarted());
        QSignalSpy finished(&process, &QProcess::finished);
        QVERIFY(finished.wait(5000));
        QCOMPARE(process.exitCode(), 2);
        QVERIFY(process.readAllStandardError().contains("--model"));
        QVERIFY(process.readAllStandardOutput().isEmpty()); // no device was made
    }
};

QTEST_GUILESS_MAIN(SimulatorProcessTest)
#include "tst_simulator_process.moc"
