/*
 * Runs the command-line flash command inside the test process against a simulated instrument and
 * its boot loader, with the output and error text caught in strings. The FlashCli fixture owns the
 * simulator, a temporary folder for images and settings, and the caught text; run passes the
 * simulator's port and shorter waits, while runCliOn passes the arguments as given. The tests
 * check the exit code, the error text and whether the loader heard anything. Among them are image
 * checks before sending, choosing the image by serial number or by asking the instrument, Ctrl+C
 * at each stage, a lost line, and restoring the signal handler.
 */
#include "cli/cli_main.h"
#include "firmware/firmware_image.h"
#include "hex_records.h"
#include "line_probe.h"
#include "link/transceiver.h"
#include "simulator.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <csignal>

namespace {

// zadud-cli in this process against the simulator's boot loader.
struct FlashCli {
    // The simulated instrument whose port the command opens.
    sim::Simulator simulator;
    // Holds the images and the settings file, so no run touches the user's own.
    QTemporaryDir dir;
    // What the command wrote to standard output; run and runCliOn empty it before each call.
    QString out;
    // What the command wrote to standard error; the tests' timers poll it to learn which stage the
    // command has reached.
    QString errors;

    bool start() { return simulator.start(); }

    // The image the serial number 85 (and an instrument with firmware 5xx) takes.
    QString image(const QList<QByteArray>& lines, const QString& name = "MOD06.duz")
    {
        QFile file(dir.filePath(name));
        // If the file cannot be opened its path is still returned, so the command then meets a
        // missing image.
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
        // After the first 60 s the timer fires every 200 ms, so SIGINT keeps coming until the
        // command returns.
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
        environment.linkTiming = Transceiver::Timing{150, 300};
        // The simulator's port comes before the caller's arguments, so every run talks to this
        // simulator.
        return runCli(QStringList{"--lang", "en", "--port", simulator.devicePath()} + arguments,
                      outStream, errorStream, progress, environment);
    }

    // Nothing reached the line since the start, and the loader still announces itself.
    bool loaderHeardNothing()
    {
        // The loader still being in its announcing stage shows no transfer began.
        return lineQuietSince(simulator, 0) &&
               simulator.bootLoaderStage() == sim::BootLoader::Stage::Announcing;
    }
};

const QByteArray Stop = firmware::StopRecord;

// zadud-cli with the arguments as given (no port of the fixture's).
int runCliOn(FlashCli& cli, const QStringList& arguments)
{
    cli.out.clear();
    cli.errors.clear();
    QTextStream outStream(&cli.out);
    QTextStream errorStream(&cli.errors);
    CliEnvironment environment(cli.dir.filePath("zadud.ini"));
    return runCli(QStringList{"--lang", "en"} + arguments, outStream, errorStream, false,
                  environment);
}

} // namespace

class FlashCliTest : public QObject {
    Q_OBJECT
private slots:
    void imageIsCheckedBeforeAnythingIsSent_data()
    {
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<QString>("says");
        // The last two characters, the checksum, are replaced by "00" to make the line damaged.
        QByteArray bad = dataRecordOfLength(43);
        bad.chop(2);
        bad += "00";
        QTest::newRow("damaged in line 2") << QList<QByteArray>{dataRecordOfLength(43), bad, Stop}
                                           << "damaged in line 2 (wrong checksum)";
        QTest::newRow("no data") << QList<QByteArray>{Stop, dataRecordOfLength(43)}
                                 << "holds no data";
        // No lines means no file is written, so the path points at nothing.
        QTest::newRow("missing") << QList<QByteArray>{} << "Wrong or empty path/filename";
    }
    void imageIsCheckedBeforeAnythingIsSent()
    {
        QFETCH(QList<QByteArray>, lines);
        QFETCH(QString, says);
        FlashCli cli;
        QVERIFY(cli.start());
        cli.simulator.powerOnBootLoader();
        const QString path = lines.isEmpty() ? cli.dir.filePath("MOD06.duz") : cli.image(lines);
        // Exit 4 marks a refused image, and the loader must not have been reached at all.
        QCOMPARE(cli.run({"flash", "--serial", "85", path}), 4);
        QVERIFY2(cli.errors.contains(says), qPrintable(cli.errors));
        QVERIFY(cli.out.isEmpty());
        QVERIFY(cli.loaderHeardNothing());
    }

    void theSerialNumberChoosesTheImage_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("imageName");
        QTest::addColumn<bool>("taken");
        QTest::newRow("26: MOD02") << "26"
                                   << "MOD02.duz" << true;
        QTest::newRow("27: MOD04 in other case") << "0027"
                                                 << "mod04.DUZ" << true;
        QTest::newRow("85: MOD06") << "85"
                                   << "MOD06.duz" << true;
        QTest::newRow("85 with another generation's image") << "85"
                                                            << "MOD02.duz" << false;
        QTest::newRow("26 with a newer generation's image") << "26"
                                                            << "MOD06.duz" << false;
        QTest::newRow("85 with any hex file") << "85"
                                              << "firmware.hex" << false;
    }
    void theSerialNumberChoosesTheImage()
    {
        QFETCH(QString, serial);
        QFETCH(QString, imageName);
        QFETCH(bool, taken);
        FlashCli cli;
        QVERIFY(cli.start());
        cli.simulator.powerOnBootLoader();
        // A damaged image: a taken name gets as far as the image check (exit 4), nothing is sent.
        QByteArray bad = dataRecordOfLength(43);
        bad.chop(2);
        bad += "00";
        const QString path = cli.image({bad, Stop}, imageName);
        if (taken) {
            QCOMPARE(cli.run({"flash", "--serial", serial, path}), 4);
            QVERIFY2(cli.errors.contains("damaged in line 1"), qPrintable(cli.errors));
        } else {
            // Refused before the port is opened: a port that does not exist is never looked at.
            QCOMPARE(runCliOn(cli, {"--port", "/dev/zadud-no-such-port", "flash", "--serial",
                                    serial, path}),
                     2);
            QVERIFY2(cli.errors.contains("is not the image this instrument takes"),
                     qPrintable(cli.errors));
        }
        QVERIFY(cli.out.isEmpty());
        QVERIFY(cli.loaderHeardNothing());
    }

    void withoutSerialTheInstrumentIsAsked_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<QString>("imageName");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("current 5xx takes MOD06") << 560 << "MOD06.duz" << 0;
        QTest::newRow("outdated 4xx takes MOD04") << 412 << "MOD04.duz" << 0;
        QTest::newRow("4xx refuses MOD06") << 412 << "MOD06.duz" << 2;
        QTest::newRow("5xx refuses MOD02") << 560 << "MOD02.duz" << 2;
    }
    void withoutSerialTheInstrumentIsAsked()
    {
        QFETCH(int, firmware);
        QFETCH(QString, imageName);
        QFETCH(int, exitCode);
        FlashCli cli;
        QVERIFY(cli.start());
        cli.simulator.instrument().setFirmware(firmware);
        // Erasing takes 300 ms of simulated time, long enough for the shortened erase wait of the
        // environment.
        cli.simulator.bootLoader().setEraseMs(300);
        // The technician switches the instrument off and on once the command waits for it.
        QTimer poll;
        // The boot loader is powered on only once the command asks for it, as a technician would.
        connect(&poll, &QTimer::timeout, [&] {
            if (!cli.errors.contains("switch the instrument on now"))
                return;
            poll.stop();
            cli.simulator.powerOnBootLoader();
        });
        poll.start(20);
        const QString path = cli.image({dataRecordOfLength(43), Stop}, imageName);
        QCOMPARE(cli.run({"flash", path}), exitCode);
        // Without --serial the command asks the instrument for its version: 560 takes MOD06 and
        // 412 takes MOD04, and any other image is refused with exit 2.
        if (exitCode == 0) {
            QCOMPARE(cli.out, QStringLiteral("Done\n"));
            QCOMPARE(cli.simulator.bootLoader().records().size(), 1);
        } else {
            QVERIFY2(cli.errors.contains("is not the image this instrument takes"),
                     qPrintable(cli.errors));
            QVERIFY(cli.out.isEmpty());
            QVERIFY(!cli.errors.contains("switch the instrument on")); // no transfer began
        }
    }

    void withoutSerialASilentInstrumentNeedsOne()
    {
        FlashCli cli;
        QVERIFY(cli.start());
        cli.simulator.faults().silent = true;
        // An instrument that never answers cannot tell its version, so the command ends with exit
        // 3 and asks for --serial.
        QCOMPARE(cli.run({"flash", cli.image({dataRecordOfLength(43), Stop})}), 3);
        QVERIFY2(cli.errors.contains("give --serial"), qPrintable(cli.errors));
        QVERIFY(cli.out.isEmpty());
        QVERIFY(!cli.errors.contains("switch the instrument on")); // no transfer began
    }

    // Ctrl+C (twice once the unlock code went out) at each stage the transfer reaches.
    void aStopSaysHowFarTheTransferCame_data()
    {
        QTest::addColumn<int>("stopAt"); // 0 waiting, 1 loader started, 2 unlocked, 3 records
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        QTest::newRow("nothing sent")
            << 0 << 130 << "stopped before anything was sent to the instrument";
        QTest::newRow("boot loader started")
            << 1 << 130 << "stopped after the boot loader was started; the instrument keeps";
        QTest::newRow("unlock code sent")
            << 2 << 5
            << "stopped after the unlock code was sent; the instrument now has no firmware and "
               "must be flashed again";
        QTest::newRow("records sent") << 3 << 5 << "of 8 records were sent; the instrument now";
    }
    void aStopSaysHowFarTheTransferCame()
    {
        QFETCH(int, stopAt);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        FlashCli cli;
        QVERIFY(cli.start());
        cli.simulator.setAnnounceIntervalMs(15);
        cli.simulator.bootLoader().setEraseMs(300);
        // With no ready answer, the loader stays erasing after the unlock code, which gives stage
        // 2 time to be caught.
        if (stopAt == 2)
            cli.simulator.bootLoader().faults().noReadyAnswer = true; // it never gets further
        // For stage 0 the loader is never powered on, so the command is still waiting when Ctrl+C
        // comes.
        if (stopAt != 0)
            cli.simulator.powerOnBootLoader(100);
        sim::BootLoader& loader = cli.simulator.bootLoader();
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            // Stage 1 is the loader reaching Unlocking, stage 2 the erasing loader with the link
            // waiting, and stage 3 two records received.
            const bool reached =
                stopAt == 0   ? cli.errors.contains("switch the instrument on now")
                : stopAt == 1 ? cli.simulator.bootLoaderStage() == sim::BootLoader::Stage::Unlocking
                : stopAt == 2
                    ? cli.errors.contains("Link waiting") &&
                          cli.simulator.bootLoaderStage() == sim::BootLoader::Stage::Erasing
                    : loader.records().size() >= 2;
            if (!reached)
                return;
            poll.stop();
            std::raise(SIGINT);
            // Once the unlock code went out, one Ctrl+C does not stop the transfer, so a second is
            // raised at once.
            if (stopAt >= 2)
                std::raise(SIGINT);
        });
        // The unlocking stage passes quickly, so stage 1 is polled every 2 ms rather than every
        // 10.
        poll.start(stopAt == 1 ? 2 : 10);
        QList<QByteArray> records;
        for (int i = 0; i < 8; ++i)
            records.append(dataRecordOfLength(43, 16 * i));
        QCOMPARE(cli.run({"flash", "--serial", "85", cli.image(records + QList<QByteArray>{Stop})}),
                 exitCode);
        QVERIFY2(cli.errors.contains(says), qPrintable(cli.errors));
        // Exit 130 is a stop that left the firmware in place; exit 5 is one after the unlock code,
        // where the instrument has no firmware.
        if (stopAt == 3) {
            // The count said is the count the loader got whole.
            const QString count = QString::number(loader.records().size());
            QVERIFY2(cli.errors.contains("after " + count + " of 8 records"),
                     qPrintable(cli.errors));
        }
    }

    void badUsage()
    {
        FlashCli cli;
        QVERIFY(cli.start());
        // Exit 2 for a missing image, two images, flash with --demo, and a serial out of range.
        QCOMPARE(cli.run({"flash"}), 2);
        QCOMPARE(cli.run({"flash", "a.hex", "b.hex"}), 2);
        QCOMPARE(cli.run({"--demo", "flash", "--serial", "85",
                          cli.image({dataRecordOfLength(43), Stop})}),
                 2);
        QCOMPARE(cli.run({"flash", "--serial", "4000", cli.image({dataRecordOfLength(43), Stop})}),
                 2);
        QVERIFY(cli.errors.contains("--serial takes"));
    }

    void completeUpdateAtTheInstrumentsPace()
    {
        FlashCli cli;
        QVERIFY(cli.start());
        cli.simulator.bootLoader().setEraseMs(300);
        // The loader comes on 300 ms after the start, while the command waits for it.
        cli.simulator.powerOnBootLoader(300);
        // An address record goes first and is sent like any data record.
        QList<QByteArray> records{":020000040000FA"};
        for (int i = 0; i < 6; ++i)
            records.append(dataRecordOfLength(43, 0x1000 + 16 * i));
        QCOMPARE(
            cli.run({"flash", "--serial", "0085", cli.image(records + QList<QByteArray>{Stop})},
                    true),
            0);
        QCOMPARE(cli.out, QStringLiteral("Done\n"));
        QVERIFY2(cli.errors.startsWith("Link waiting ...\nswitch the instrument on now\n"
                                       "Erase Flash\n"),
                 qPrintable(cli.errors));
        // Progress overwrites one line with "\r"; the sixth record's address, 0x1000 + 5 × 16,
        // shows as 1050.
        QVERIFY(cli.errors.contains("\r1050")); // the addresses as a progress line
        QList<QByteArray> received;
        for (const sim::ReceivedRecord& record : cli.simulator.bootLoader().records())
            received.append(record.text);
        // Every record arrives in order, and the stop record is not among them.
        QCOMPARE(received, records);
    }

    void lostLineIsAFailedTransfer()
    {
        FlashCli cli;
        QVERIFY(cli.start());
        // The line goes away 200 ms after the start, and the command ends with exit 5 and "Error"
        // on standard output.
        QTimer::singleShot(200, &cli.simulator, &sim::Simulator::unplug);
        QCOMPARE(cli.run({"flash", "--serial", "85", cli.image({dataRecordOfLength(43), Stop})}),
                 5);
        QCOMPARE(cli.out, QStringLiteral("Error\n"));
    }

    void ctrlCWhileWaitingEndsCleanly()
    {
        FlashCli cli;
        QVERIFY(cli.start());
        struct sigaction before {};
        // The SIGINT handler in place before the run, to compare with the one left after it.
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
        // A single Ctrl+C while waiting ends with exit 130 and nothing sent.
        QCOMPARE(cli.run({"flash", "--serial", "85", cli.image({dataRecordOfLength(43), Stop})}),
                 130);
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
