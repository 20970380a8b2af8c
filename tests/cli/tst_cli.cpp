/*
 * Tests zadud-cli's instrument commands in this process against the simulator: the link test,
 * reading and writing settings, measuring into profiles, demo mode, argument errors, and how port
 * and link faults end a command. Cli::start starts the simulator and shortens the run words.
 * sent() lists the telegrams received since the last run(), which clears them. Handlers on
 * requestReceived inject a fault, or remove a folder, at a chosen request to test failures
 * part-way through. The statuses seen are 0 for success, 2 for bad usage, 3 for port or link
 * failure and 4 for file failure.
 */
#include "cli_fixture.h"
#include "fake_serial_port.h"
#include "simulated_instrument.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The command line on a simulated instrument with a short ramp (a cycle of the simulated
// instrument takes at least 100 ms, less than the quickened run).
struct Cli : CliFixture {
    // Unlike the assessment tests, the clock keeps running and the longer link time-outs stay
    // unless a test calls quickLink(). Returns false when the simulator cannot start.
    bool start()
    {
        if (!simulator.start())
            return false;
        // These words read back below as rise_ms, hold_ms and fall_ms of 30.
        for (int address : {21, 22, 23})
            simulator.instrument().setWord(address, 30);
        return true;
    }
    // Each request is trimmed of its line end and read as Latin-1, so it compares with literal
    // strings.
    QStringList sent() const
    {
        QStringList telegrams;
        for (const QByteArray& request : simulator.requests())
            telegrams.append(QString::fromLatin1(request.trimmed()));
        return telegrams;
    }
};

} // namespace

class CliTest : public QObject {
    Q_OBJECT
private slots:
    // Firmware 440 reports connected. Older firmware reports update together with the image file
    // that the row names.
    void linkTest_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<QString>("printed");
        QTest::newRow("current") << 440 << "connected firmware=440";
        QTest::newRow("outdated") << 339 << "update firmware=339 image=MOD02.duz";
        QTest::newRow("4.12") << 412 << "update firmware=412 image=MOD04.duz";
    }
    void linkTest()
    {
        QFETCH(int, firmware);
        QFETCH(QString, printed);
        Cli cli;
        QVERIFY(cli.start());
        cli.simulator.instrument().setFirmware(firmware);
        // Status 0 in both cases: only the printed line differs.
        QCOMPARE(cli.run({"link-test"}), 0);
        QCOMPARE(cli.lines(), QStringList{printed});
    }

    void silentInstrumentIsNoLink()
    {
        Cli cli;
        QVERIFY(cli.start());
        // Every attempt fails here, so the short time-outs save time without changing the result:
        // status 3 and "no-link" on standard output.
        cli.quickLink();
        cli.simulator.faults().silent = true;
        QCOMPARE(cli.run({"link-test"}), 3);
        QCOMPARE(cli.lines(), QStringList{"no-link"});
    }

    void settingsAreReadBack()
    {
        Cli cli;
        QVERIFY(cli.start());
        sim::Instrument& instrument = cli.simulator.instrument();
        instrument.setFirmware(552);
        // Word 1 reads back as option_word 0x0112 and sets the on/off switches. Word 30 holds
        // hundredths, so 1250 is clamp_sens 12.50, and word 18 is set_current.
        instrument.setWord(1, 0x0010 | 0x0002 | 0x0100);
        instrument.setWord(29, 1);
        instrument.setWord(30, 1250);
        instrument.setWord(18, 120);
        QCOMPARE(cli.run({"settings"}), 0);
        QCOMPARE(cli.lines(),
                 (QStringList{"option_word=0x0112", "max_current=600", "continuous=off",
                              "time_12h=on", "date_us=off", "buzzer=off", "temp_comp=on",
                              "print_all=off", "clamp=on", "clamp_sens=12.50", "set_current=120",
                              "rise_ms=30", "hold_ms=30", "fall_ms=30", "firmware=552"}));
    }

    void setCurrentSendsWhatThePresetButtonSends()
    {
        Cli cli;
        QVERIFY(cli.start());
        cli.simulator.instrument().setModel(sim::Model::Amps200);
        QCOMPARE(cli.run({"set-current", "200"}), 0);
        QCOMPARE(cli.lines(), QStringList{"set_current=200"});
        // The option word tells the maximum; then word 18 and "A1" in a write phase.
        QCOMPARE(cli.sent(), (QStringList{":T00001BB", ":T20000BA", ":T85752A1", ":T00012B9",
                                          ":T100C8A0", ":A100C8B3"}));
        // The instrument holds 200 afterwards, so the write was accepted and not merely sent.
        QCOMPARE(cli.simulator.instrument().word(18), quint16(200));
    }

    void setOptionWritesLikeTheCheckBoxes()
    {
        Cli cli;
        QVERIFY(cli.start());
        QCOMPARE(cli.run({"set-option", "buzzer", "on"}), 0);
        // The telegrams are compared exactly, so any change to the order of exchanges fails this
        // test.
        QCOMPARE(cli.sent(), (QStringList{":T00001BB", ":T20000BA", ":T85752A1", ":T00001BB",
                                          ":T10018B2", ":T70000B5"}));
        QCOMPARE(cli.run({"set-option", "clamp", "on"}), 0);
        QCOMPARE(cli.sent(), (QStringList{":T85752A1", ":T0001DA7", ":T10001BA", ":T70000B5"}));
        // After buzzer and clamp have both been switched on, word 1 holds 0x0018.
        QCOMPARE(cli.simulator.instrument().word(1), quint16(0x0018));
        QCOMPARE(cli.run({"set-clamp-sens", "2.5"}), 0);
        // The sensitivity is stored in hundredths, so 2.5 becomes 250 and is printed as 2.50.
        QCOMPARE(cli.simulator.instrument().word(30), quint16(250));
        QCOMPARE(cli.lines(), QStringList{"clamp_sens=2.50"});
    }

    void badUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no command") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"launch"};
        QTest::newRow("unknown option") << QStringList{"--fast", "settings"};
        QTest::newRow("port number") << QStringList{"--com", "16", "settings"};
        QTest::newRow("port and number")
            << QStringList{"--com", "2", "--port", "/dev/x", "settings"};
        QTest::newRow("missing current") << QStringList{"set-current"};
        QTest::newRow("no number") << QStringList{"--demo", "set-current", "lots"};
        QTest::newRow("unknown switch") << QStringList{"--demo", "set-option", "turbo", "on"};
        QTest::newRow("neither on nor off") << QStringList{"--demo", "set-option", "buzzer", "yes"};
        // Eleven characters is one more than a point name takes. The demo rows refuse 4 A, 150.5
        // A, 1000 and text.
        QTest::newRow("point too long")
            << QStringList{"--demo", "measure", "--point", "12345678901"};
        QTest::newRow("demo current below")
            << QStringList{"--demo", "measure", "--demo-current", "4"};
        QTest::newRow("demo current fraction")
            << QStringList{"--demo", "measure", "--demo-current", "150.5"};
        QTest::newRow("demo resistance above")
            << QStringList{"--demo", "measure", "--demo-resistance", "1000"};
        QTest::newRow("demo resistance no number")
            << QStringList{"--demo", "measure", "--demo-resistance", "low"};
        QTest::newRow("id with separator")
            << QStringList{"new-profile", "--folder", "/tmp", "--id", "../Q12"};
        // Found before the port is opened: a port that cannot open does not hide them.
        const QStringList noPort{"--port", "/nonexistent/tty"};
        QTest::newRow("bad number, no port") << noPort + QStringList{"set-current", "lots"};
        QTest::newRow("bad sensitivity, no port")
            << noPort + QStringList{"set-clamp-sens", "1,2,3"};
        QTest::newRow("empty profile, no port") << noPort + QStringList{"measure", "--profile", ""};
        QTest::newRow("unknown switch, no port")
            << noPort + QStringList{"set-option", "turbo", "on"};
    }
    void badUsage()
    {
        QFETCH(QStringList, arguments);
        Cli cli;
        // Run without the fixture's port so that the arguments stand alone: status 2, one line
        // that points to the help, and nothing on standard output.
        QCOMPARE(cli.run(arguments, false), 2);
        QVERIFY(cli.errors.startsWith("zadud-cli: "));
        // One line pointing to the help, not the whole help.
        QCOMPARE(cli.errors.count('\n'), 1);
        QVERIFY(cli.errors.contains("see zadud-cli --help"));
        QVERIFY(cli.out.isEmpty());
    }

    void valuesOutsideTheirRangeAreClampedAndSaidSo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("said");
        // -1 lies below the lowest sensitivity of 0.01, so 0.01 is set, the error stream says so
        // and the status is still 0. A value in range produces no message.
        QTest::newRow("sensitivity below")
            << QStringList{"set-clamp-sens", "-1"} << "clamp_sens=0.01"
            << "-1 is outside 0.01 to 20 mV/A; set 0.01";
        QTest::newRow("in range") << QStringList{"set-current", "150"} << "set_current=150"
                                  << "";
    }
    void valuesOutsideTheirRangeAreClampedAndSaidSo()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QFETCH(QString, said);
        Cli cli;
        QVERIFY(cli.start());
        cli.simulator.instrument().setModel(sim::Model::Amps600);
        QCOMPARE(cli.run(arguments), 0);
        QCOMPARE(cli.lines(), QStringList{output});
        // trimmed() lets the empty expected text match an empty error stream.
        QCOMPARE(cli.errors.trimmed(), said);
    }

    // A current the instrument cannot take as typed is refused with the range, and nothing is
    // written: a script never drives a current it did not ask for.
    void currentTheInstrumentCannotTakeIsRefused_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("range");
        // The upper bound follows the model, 600 A or 200 A. 1 A is below the 2 A floor and 12.5 A
        // is no whole number.
        const int big = int(sim::Model::Amps600);
        const int small = int(sim::Model::Amps200);
        QTest::newRow("above, 600 A model") << big << "1500"
                                            << "from 2 to 600 A";
        QTest::newRow("above, 200 A model") << small << "250"
                                            << "from 2 to 200 A";
        QTest::newRow("below") << big << "1"
                               << "from 2 to 600 A";
        QTest::newRow("fraction") << big << "12.5"
                                  << "from 2 to 600 A";
    }
    void currentTheInstrumentCannotTakeIsRefused()
    {
        QFETCH(int, model);
        QFETCH(QString, entry);
        QFETCH(QString, range);
        Cli cli;
        QVERIFY(cli.start());
        cli.simulator.instrument().setModel(sim::Model(model));
        // Word 18 preset to 77 shows that nothing was written when the current is refused.
        cli.simulator.instrument().setWord(18, 77);
        QCOMPARE(cli.run({"set-current", entry}), 2);
        QVERIFY(cli.out.isEmpty());
        QCOMPARE(cli.errors.count('\n'), 1);
        QVERIFY2(cli.errors.contains(entry + " A cannot be set") && cli.errors.contains(range),
                 qPrintable(cli.errors));
        QCOMPARE(cli.simulator.instrument().word(18), quint16(77));
    }

    // An instrument that stops answering part-way: exit 3, nothing printed as a reading and the
    // profile's files unchanged.
    void faultMidMeasurementWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("at");
        QTest::addColumn<QString>("fault");
        QTest::newRow("garbled after the start") << QByteArray(":A0") << "corrupt";
        QTest::newRow("error lines in the record") << QByteArray(":T0006E") << "error-lines";
        QTest::newRow("silent in the record") << QByteArray(":T0006E") << "silent";
        QTest::newRow("garbled voltages") << QByteArray(":B1") << "corrupt";
    }
    void faultMidMeasurementWritesNothing()
    {
        QFETCH(QByteArray, at);
        QFETCH(QString, fault);
        Cli cli;
        QVERIFY(cli.start());
        // After the fault every retry fails too, so the short time-outs keep the test quick.
        cli.quickLink();
        const QString folder = cli.dir.filePath("profiles");
        QCOMPARE(cli.run({"new-profile", "--folder", folder, "--id", "Q7", "--date", "2026-01-02"},
                         false),
                 0);
        // new-profile names the files after the id and the date without leading zeros.
        const QString base = QDir(folder).filePath("Q7/Q7 2026 1 2");
        const QByteArray before = contentOf(base + ".mvs");
        sim::Faults& faults = cli.simulator.faults();
        bool injected = false;
        // Arms the fault once, at the first request that starts with the row's prefix. injected
        // keeps later requests from arming it again.
        QObject::connect(&cli.simulator, &sim::Simulator::requestReceived, &cli.simulator,
                         [&](const QByteArray& request) {
                             if (injected || !request.startsWith(at))
                                 return;
                             injected = true;
                             if (fault == QLatin1String("corrupt"))
                                 faults.corruptCharacterAt = 2;
                             else if (fault == QLatin1String("silent"))
                                 faults.silent = true;
                             else
                                 faults.errorLines = 1000;
                         });
        // Status 3, nothing on standard output and an unchanged .mvs: a half-read measurement is
        // not saved.
        QCOMPARE(cli.run({"measure", "--profile", base}), 3);
        QVERIFY(injected);
        QVERIFY(cli.out.isEmpty());
        QCOMPARE(contentOf(base + ".mvs"), before);
        // Said once: the link's own message or the command's, never both.
        QVERIFY2(cli.errors.trimmed().count('\n') == 0, qPrintable(cli.errors));
    }

    // A silent instrument ends every command after one exchange's attempts.
    void silentInstrumentEndsEveryCommandQuickly_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("settings") << QStringList{"settings"};
        QTest::newRow("set-current") << QStringList{"set-current", "100"};
        QTest::newRow("set-option") << QStringList{"set-option", "buzzer", "on"};
        QTest::newRow("set-clamp-sens") << QStringList{"set-clamp-sens", "2"};
        QTest::newRow("measure") << QStringList{"measure"};
    }
    void silentInstrumentEndsEveryCommandQuickly()
    {
        QFETCH(QStringList, arguments);
        Cli cli;
        QVERIFY(cli.start());
        cli.quickLink();
        cli.simulator.faults().silent = true;
        int sent = 0;
        QObject::connect(&cli.simulator, &sim::Simulator::requestReceived, &cli.simulator,
                         [&] { ++sent; });
        QCOMPARE(cli.run(arguments), 3);
        QVERIFY(cli.errors.contains("does not answer") || cli.errors.contains("could be read"));
        // Transceiver::Attempts bounds the requests: the command stops after the first exchange's
        // attempts instead of trying each exchange that would follow.
        QVERIFY2(sent <= Transceiver::Attempts, qPrintable(QString::number(sent)));
    }

    void measurePrintsTheReadingEvenWhenTheProfileCannotBeSaved()
    {
        Cli cli;
        QVERIFY(cli.start());
        const QString folder = cli.dir.filePath("profiles");
        QCOMPARE(cli.run({"new-profile", "--folder", folder, "--id", "Q8", "--date", "2026-01-02"},
                         false),
                 0);
        const QString base = QDir(folder).filePath("Q8/Q8 2026 1 2");
        // The folder goes away during the run (a pulled stick).
        QObject::connect(&cli.simulator, &sim::Simulator::requestReceived, &cli.simulator,
                         [&](const QByteArray& request) {
                             if (request.startsWith(":A0"))
                                 QDir(QDir(folder).filePath("Q8")).removeRecursively();
                         });
        // Status 4 for the file, yet the reading is still printed as one line of 19 fields.
        QCOMPARE(cli.run({"measure", "--profile", base}), 4);
        QCOMPARE(cli.lines().size(), 1);
        QCOMPARE(cli.lines()[0].split(';').size(), 19);
        QVERIFY(cli.errors.contains("cannot write"));
    }

    void newProfileCreatesItsFolder()
    {
        Cli cli;
        const QString folder = cli.dir.filePath("new/profiles");
        // Both missing levels of "new/profiles" are created, then the id's own folder.
        QCOMPARE(cli.run({"new-profile", "--folder", folder, "--id", "Q9", "--date", "2026-01-02"},
                         false),
                 0);
        QVERIFY(QFile::exists(QDir(folder).filePath("Q9/Q9 2026 1 2.hed")));
    }

    void portNumberMapsLikeTheProgram()
    {
        Cli cli;
        QVERIFY(cli.start());
        cli.simulator.instrument().setFirmware(552);
        {
            // The store lives only inside this block, so it is gone before runCli reads the same
            // file.
            SettingsStore settings = SettingsStore::atFile(cli.dir.filePath("zadud.ini"));
            settings.save("Ports", "COM3", cli.simulator.devicePath());
        }
        // --com 3 is looked up under "Ports" as COM3, which maps to the simulator's device.
        QCOMPARE(cli.run({"--com", "3", "link-test"}, false), 0);
        QCOMPARE(cli.lines(), QStringList{"connected firmware=552"});
    }

    void missingPortIsNoAnswer()
    {
        Cli cli;
        // A device that does not exist gives status 3 and is named by its path, not called a
        // permission problem.
        QCOMPARE(cli.run({"--port", cli.dir.filePath("no-such-device"), "settings"}, false), 3);
        QVERIFY(cli.errors.contains("no-such-device"));
        QVERIFY(!cli.errors.contains("Access denied"));
    }

    void refusedPortNamesTheRemedy()
    {
        // The device is there but this user may not open it: a missing group membership, which
        // the message names instead of a missing adapter.
        Cli cli;
        CliEnvironment environment = cli.environment();
        // makePort swaps in a fake port whose denied set holds 3, so opening COM3 is refused.
        environment.makePort = [] {
            auto port = std::make_unique<FakeSerialPort>();
            port->denied = {3};
            return port;
        };
        QString out;
        QString errors;
        QTextStream outStream(&out);
        QTextStream errorStream(&errors);
        // runCli is called directly because the fixture's run() builds its own environment without
        // this port factory.
        QCOMPARE(runCli({"--lang", "en", "--com", "3", "settings"}, outStream, errorStream, false,
                        environment),
                 3);
        QVERIFY2(errors.contains("cannot open the serial port"), qPrintable(errors));
        QVERIFY2(errors.contains("Access denied to COM3"), qPrintable(errors));
        QVERIFY(errors.contains("usermod -aG"));
    }

    // A port another program holds is named with that program and its process, not called a
    // permission problem.
    void portHeldByAnotherProgramIsNamed()
    {
        Cli cli;
        QVERIFY(cli.start());
        // The holder opens the device in this same process, so the expected message names this
        // test's application and process id.
        QSerialPort holder(cli.simulator.devicePath());
        QVERIFY(holder.open(QIODevice::ReadWrite));
        QCOMPARE(cli.run({"link-test"}), 3);
        const QString expected = QStringLiteral("in use by %1, process %2")
                                     .arg(QCoreApplication::applicationName())
                                     .arg(QCoreApplication::applicationPid());
        QVERIFY2(cli.errors.contains(expected), qPrintable(cli.errors));
        QVERIFY2(!cli.errors.contains("usermod") && !cli.errors.contains("locking the device"),
                 qPrintable(cli.errors));
        holder.close();
        // Once the holder closes the port, the same port links again.
        QCOMPARE(cli.run({"link-test"}), 0);
    }

    void measureIntoAProfile()
    {
        Cli cli;
        QVERIFY(cli.start());
        // 0.0042 ohm prints as 4.200 in mOhm.
        cli.simulator.instrument().setResistance(0.0042);
        const QString folder = cli.dir.filePath("profiles");
        QVERIFY(QDir().mkpath(folder));
        const QStringList create{"new-profile", "--folder",    folder,   "--id",      "Q12",
                                 "--type",      "SF6 breaker", "--date", "2009-07-03"};
        QCOMPARE(cli.run(create, false), 0);
        const QString base = QDir(folder).filePath("Q12/Q12 2009 7 3");
        QCOMPARE(cli.lines(), QStringList{QDir::toNativeSeparators(base)});
        // The .hed file holds label and value lines in pairs ending in CR LF, with the operator
        // left empty.
        QCOMPARE(contentOf(base + ".hed"),
                 QByteArray("Object Id\r\nQ12\r\nObject Type\r\nSF6 breaker\r\nOperator\r\n\r\n"));
        // The same profile again is refused unless it may be replaced.
        QCOMPARE(cli.run(create, false), 4);
        // --overwrite lets the same profile be created again.
        QCOMPARE(cli.run(create + QStringList{"--overwrite"}, false), 0);

        QCOMPARE(cli.run({"measure", "--profile", base + ".mvs"}), 0);
        const QStringList first = cli.lines().value(0).split(';');
        QCOMPARE(first.size(), 19);
        // Without --point the row is numbered Mp:1, with a trailing space.
        QCOMPARE(first[0], QStringLiteral("Mp:1 "));
        QCOMPARE(first[3], QStringLiteral("4.200"));
        QCOMPARE(first[4], QStringLiteral("mOhm"));
        QCOMPARE(cli.run({"measure", "--profile", base, "--point", "Pole A"}), 0);
        QVERIFY(cli.out.startsWith("Pole A;"));
        const QList<QByteArray> rows = contentOf(base + ".mvs").split('\n');
        QCOMPARE(rows.size(), 4); // title, two rows, and the end after the last CR LF
        // Rows are stored newest first, with the point name padded by spaces to a fixed width.
        QVERIFY(rows[1].startsWith("Pole A        "));
        QVERIFY(rows[2].startsWith("Mp:1          "));
        QVERIFY(cli.errors.isEmpty());
    }

    void progressOnlyWhenAskedFor()
    {
        Cli cli;
        QVERIFY(cli.start());
        QCOMPARE(cli.run({"measure"}, true, false), 0);
        QVERIFY(cli.errors.isEmpty());
        // Progress text goes to the error stream only when the progress flag is true. Standard
        // output keeps its single line.
        QCOMPARE(cli.run({"measure"}, true, true), 0);
        QVERIFY2(cli.errors.contains("measuring:"), qPrintable(cli.errors));
        QCOMPARE(cli.lines().size(), 1);
    }

    void demoModeNeedsNoInstrument()
    {
        Cli cli;
        // Demo mode reports firmware 999 without opening any port.
        QCOMPARE(cli.run({"--demo", "link-test"}, false), 0);
        QCOMPARE(cli.lines(), QStringList{"connected firmware=999"});
        QCOMPARE(cli.run({"--demo", "--lang", "en", "measure"}, false), 0);
        const QStringList fields = cli.lines().value(0).split(';');
        QCOMPARE(fields.size(), 19);
        // 0.3 mOhm, the demo's first resistance, is stored and shown in microohm.
        QCOMPARE(fields[3], QStringLiteral("300.0"));
        QCOMPARE(fields[4], QStringLiteral("uOhm"));
        QCOMPARE(fields[17], QStringLiteral("x690999"));
        // The session's row, numbered as a profile would number it.
        QCOMPARE(fields[0], QStringLiteral("Mp:1 "));

        // The demo fields' values from the options; the point as the editor keeps it, trimmed.
        QCOMPARE(cli.run({"--demo", "measure", "--demo-current", "150", "--demo-resistance", "12.5",
                          "--point", " 1234567890 "},
                         false),
                 0);
        const QStringList chosen = cli.lines().value(0).split(';');
        // The point, at ten characters after trimming, is accepted. The 12.5 resistance prints as
        // 12.50 mOhm, and field 5 holds the demo current of 150.
        QCOMPARE(chosen.value(0), QStringLiteral("1234567890"));
        QCOMPARE(chosen.value(3), QStringLiteral("12.50"));
        QCOMPARE(chosen.value(4), QStringLiteral("mOhm"));
        QCOMPARE(chosen.value(5), QStringLiteral("150"));

        // Without the demo there is nothing they could set.
        Cli instrument;
        QVERIFY(instrument.start());
        // The demo options without --demo are refused with status 2 before anything is sent.
        QCOMPARE(instrument.run({"measure", "--demo-current", "150"}), 2);
        QCOMPARE(instrument.errors,
                 QStringLiteral("zadud-cli: --demo-current and --demo-resistance need --demo\n"));
        QVERIFY(instrument.out.isEmpty());
        QVERIFY(instrument.simulator.requests().isEmpty()); // nothing was sent
    }

    void executableRuns()
    {
        QProcess process;
        // Runs the built executable named by ZADUD_CLI_PATH, allows it ten seconds, and expects
        // status 0 with the usage on standard output.
        process.start(QStringLiteral(ZADUD_CLI_PATH), {"--help"});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(process.readAllStandardOutput().startsWith("Usage: zadud-cli"));
    }
};

QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
