#include "cli/cli_main.h"
#include "firmware/firmware_image.h"
#include "hex_records.h"
#include "line_probe.h"
#include "simulator.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <csignal>

namespace {

// zadud-cli in this process against the simulator's boot loader.
struct FlashCli {
    sim::Simulator simulator;
    QTemporaryDir dir;
    QString out;
    QString errors;

    bool start() { return simulator.start(); }

    QString image(const QList<QByteArray>& lines)
    {
        QFile file(dir.filePath("image.hex"));
        if (file.open(QIODevice::WriteOnly))
            file.write(joinLines(lines));
        return file.fileName();
    }

    int run(const QStringList& arguments, bool progress = false)
    {
        out.clear();
        errors.clear();
        QTextStream outStream(&out);
        QTextStream errorStream(&errors);
        // A transfer that waits for ever fails the test instead of hanging it: Ctrl+C, repeated
        // (the second one stops a running transfer too).
        QTimer deadline;
        QObject::connect(&deadline, &QTimer::timeout, [&] {
            deadline.setInterval(200);
            std::raise(SIGINT);
        });
        deadline.start(60000);
        // The erase wait in ticks of 50 ms instead of 500 ms; the records keep their pacing.
        CliEnvironment environment(dir.filePath("zadud.ini"));
        FlashTransfer::Timing timing;
        timing.waitTickMs = 50;
        environment.flashTiming = timing;
        return runCli(QStringList{"--lang", "en", "--port", simulator.devicePath()} + arguments,
                      outStream, errorStream, progress, environment);
    }

    // Nothing reached the line since the start, and the loader still announces itself.
    bool loaderHeardNothing()
    {
        return lineQuietSince(simulator, 0) &&
               simulator.bootLoaderStage() == sim::BootLoader::Stage::Announcing;
    }
};

const QByteArray Stop = firmware::StopRecord;

} // namespace

class FlashCliTest : public QObject {
    Q_OBJECT
private slots:
    void imageIsCheckedBeforeAnythingIsSent_data()
    {
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<QString>("says");
        QByteArray bad = dataRecordOfLength(43);
        bad.chop(2);
        bad += "00";
        QTest::newRow("damaged in line 2") << QList<QByteArray>{dataRecordOfLength(43), bad, Stop}
                                           << "damaged in line 2 (wrong checksum)";
        QTest::newRow("no data") << QList<QByteArray>{Stop, dataRecordOfLength(43)}
                                 << "holds no data";
        QTest::newRow("missing") << QList<QByteArray>{} << "Wrong or empty path/filename";
    }
    void imageIsCheckedBeforeAnythingIsSent()
    {
        QFETCH(QList<QByteArray>, lines);
        QFETCH(QString, says);
        FlashCli cli;
        QVERIFY(cli.start());
        cli.simulator.powerOnBootLoader();
        const QString path = lines.isEmpty() ? cli.dir.filePath("none.hex") : cli.image(lines);
        QCOMPARE(cli.run({"flash", path}), 4);
        QVERIFY2(cli.errors.contains(says), qPrintable(cli.errors));
        QVERIFY(cli.out.isEmpty());
        QVERIFY(cli.loaderHeardNothing());
    }

    void badUsage()
    {
        FlashCli cli;
        QVERIFY(cli.start());
        QCOMPARE(cli.run({"flash"}), 2);
        QCOMPARE(cli.run({"flash", "a.hex", "b.hex"}), 2);
        QCOMPARE(cli.run({"--demo", "flash", cli.image({dataRecordOfLength(43), Stop})}), 2);
    }

    void completeUpdateAtTheInstrumentsPace()
    {
        FlashCli cli;
        QVERIFY(cli.start());
        cli.simulator.bootLoader().setEraseMs(300);
        cli.simulator.powerOnBootLoader(300);
        QList<QByteArray> records{":020000040000FA"};
        for (int i = 0; i < 6; ++i)
            records.append(dataRecordOfLength(43, 0x1000 + 16 * i));
        QCOMPARE(cli.run({"flash", cli.image(records + QList<QByteArray>{Stop})}, true), 0);
        QCOMPARE(cli.out, QStringLiteral("Done\n"));
        QVERIFY2(cli.errors.startsWith("Link waiting ...\nswitch the instrument on now\n"
                                       "Erase Flash\n"),
                 qPrintable(cli.errors));
        QVERIFY(cli.errors.contains("\r1050")); // the addresses as a progress line
        QList<QByteArray> received;
        for (const sim::ReceivedRecord& record : cli.simulator.bootLoader().records())
            received.append(record.text);
        QCOMPARE(received, records);
    }

    void lostLineIsAFailedTransfer()
    {
        FlashCli cli;
        QVERIFY(cli.start());
        QTimer::singleShot(200, &cli.simulator, &sim::Simulator::unplug);
        QCOMPARE(cli.run({"flash", cli.image({dataRecordOfLength(43), Stop})}), 5);
        QCOMPARE(cli.out, QStringLiteral("Error\n"));
    }

    void ctrlCWhileWaitingEndsCleanly()
    {
        FlashCli cli;
        QVERIFY(cli.start());
        struct sigaction before {};
        sigaction(SIGINT, nullptr, &before);
        // Ctrl+C once the command waits for the instrument.
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (!cli.errors.contains("switch the instrument on now"))
                return;
            poll.stop();
            std::raise(SIGINT);
        });
        poll.start(20);
        QCOMPARE(cli.run({"flash", cli.image({dataRecordOfLength(43), Stop})}), 130);
        QVERIFY(cli.errors.contains("stopped before anything was sent"));
        QVERIFY(cli.out.isEmpty());
        struct sigaction now {};
        sigaction(SIGINT, nullptr, &now);
        QVERIFY(now.sa_handler == before.sa_handler); // Ctrl+C is handled as before again
        // The port was left usable: the instrument answers the next command.
        QCOMPARE(cli.run({"link-test"}), 0);
    }
};

QTEST_MAIN(FlashCliTest)
#include "tst_flash_cli.moc"
