#include "cli/cli_main.h"
#include "simulated_instrument.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// zadud-cli run in this process against the simulator on a pseudo-terminal, with settings of
// its own.
struct Cli {
    sim::Simulator simulator;
    QTemporaryDir dir;
    QString out;
    QString errors;

    bool start()
    {
        if (!simulator.start())
            return false;
        // A short ramp keeps measurements quick.
        simulator.instrument().setWord(21, 100);
        simulator.instrument().setWord(22, 100);
        simulator.instrument().setWord(23, 100);
        return true;
    }
    int run(QStringList arguments, bool onPort = true, bool progress = false)
    {
        if (onPort)
            arguments = QStringList{"--port", simulator.devicePath()} + arguments;
        out.clear();
        errors.clear();
        simulator.clearRequests();
        QTextStream outStream(&out);
        QTextStream errorStream(&errors);
        return runCli(arguments, outStream, errorStream, progress, environment());
    }
    CliEnvironment environment() const
    {
        CliEnvironment environment;
        environment.settingsFile = dir.filePath("zadud.ini");
        return environment;
    }
    QStringList sent() const
    {
        QStringList telegrams;
        for (const QByteArray& request : simulator.requests())
            telegrams.append(QString::fromLatin1(request.trimmed()));
        return telegrams;
    }
    QStringList lines() const { return out.split('\n', Qt::SkipEmptyParts); }
};

} // namespace

class CliTest : public QObject {
    Q_OBJECT
private slots:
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
        QCOMPARE(cli.run({"link-test"}), 0);
        QCOMPARE(cli.lines(), QStringList{printed});
    }

    void silentInstrumentIsNoLink()
    {
        Cli cli;
        QVERIFY(cli.start());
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
        instrument.setWord(1, 0x0010 | 0x0002 | 0x0100);
        instrument.setWord(29, 1);
        instrument.setWord(30, 1250);
        instrument.setWord(18, 120);
        QCOMPARE(cli.run({"settings"}), 0);
        QCOMPARE(cli.lines(),
                 (QStringList{"option_word=0x0112", "max_current=600", "continuous=off",
                              "time_12h=on", "date_us=off", "buzzer=off", "temp_comp=on",
                              "print_all=off", "clamp=on", "clamp_sens=12.50", "set_current=120",
                              "rise_ms=100", "hold_ms=100", "fall_ms=100", "firmware=552"}));
    }

    void setCurrentSendsWhatThePresetButtonSends()
    {
        Cli cli;
        QVERIFY(cli.start());
        cli.simulator.instrument().setModel(sim::Model::Amps200);
        QCOMPARE(cli.run({"set-current", "250"}), 0);
        QCOMPARE(cli.lines(), QStringList{"set_current=200"});
        // The option word tells the maximum; then word 18 and "A1" in a write phase.
        QCOMPARE(cli.sent(), (QStringList{":T00001BB", ":T20000BA", ":T85752A1", ":T00012B9",
                                          ":T100C8A0", ":A100C8B3"}));
        QCOMPARE(cli.simulator.instrument().word(18), quint16(200));
    }

    void setOptionWritesLikeTheCheckBoxes()
    {
        Cli cli;
        QVERIFY(cli.start());
        QCOMPARE(cli.run({"set-option", "buzzer", "on"}), 0);
        QCOMPARE(cli.sent(), (QStringList{":T00001BB", ":T20000BA", ":T85752A1", ":T00001BB",
                                          ":T10018B2", ":T70000B5"}));
        QCOMPARE(cli.run({"set-option", "clamp", "on"}), 0);
        QCOMPARE(cli.sent(), (QStringList{":T85752A1", ":T0001DA7", ":T10001BA", ":T70000B5"}));
        QCOMPARE(cli.simulator.instrument().word(1), quint16(0x0018));
        QCOMPARE(cli.run({"set-clamp-sens", "2.5"}), 0);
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
        QTest::newRow("point too long")
            << QStringList{"--demo", "measure", "--point", "12345678901"};
        QTest::newRow("id with separator")
            << QStringList{"new-profile", "--folder", "/tmp", "--id", "../Q12"};
    }
    void badUsage()
    {
        QFETCH(QStringList, arguments);
        Cli cli;
        QCOMPARE(cli.run(arguments, false), 2);
        QVERIFY(cli.errors.startsWith("zadud-cli: "));
        QVERIFY(cli.out.isEmpty());
    }

    void portNumberMapsLikeTheProgram()
    {
        Cli cli;
        QVERIFY(cli.start());
        cli.simulator.instrument().setFirmware(552);
        {
            SettingsStore settings = SettingsStore::atFile(cli.dir.filePath("zadud.ini"));
            settings.save("Ports", "COM3", cli.simulator.devicePath());
        }
        QCOMPARE(cli.run({"--com", "3", "link-test"}, false), 0);
        QCOMPARE(cli.lines(), QStringList{"connected firmware=552"});
    }

    void missingPortIsNoAnswer()
    {
        Cli cli;
        QCOMPARE(cli.run({"--port", cli.dir.filePath("no-such-device"), "settings"}, false), 3);
        QVERIFY(cli.errors.contains("no-such-device"));
    }

    void measureIntoAProfile()
    {
        Cli cli;
        QVERIFY(cli.start());
        cli.simulator.instrument().setResistance(0.0042);
        const QString folder = cli.dir.filePath("profiles");
        QVERIFY(QDir().mkpath(folder));
        const QStringList create{"new-profile", "--folder",    folder,   "--id",      "Q12",
                                 "--type",      "SF6 breaker", "--date", "2009-07-03"};
        QCOMPARE(cli.run(create, false), 0);
        const QString base = QDir(folder).filePath("Q12/Q12 2009 7 3");
        QCOMPARE(cli.lines(), QStringList{QDir::toNativeSeparators(base)});
        QCOMPARE(contentOf(base + ".hed"),
                 QByteArray("Object Id\r\nQ12\r\nObject Type\r\nSF6 breaker\r\nOperator\r\n\r\n"));
        // The same profile again is refused unless it may be replaced.
        QCOMPARE(cli.run(create, false), 4);
        QCOMPARE(cli.run(create + QStringList{"--overwrite"}, false), 0);

        QCOMPARE(cli.run({"measure", "--profile", base + ".mvs"}), 0);
        const QStringList first = cli.lines().value(0).split(';');
        QCOMPARE(first.size(), 19);
        QCOMPARE(first[0], QStringLiteral("Mp:1 "));
        QCOMPARE(first[3], QStringLiteral("4.200"));
        QCOMPARE(first[4], QStringLiteral("mOhm"));
        QCOMPARE(cli.run({"measure", "--profile", base, "--point", "Pole A"}), 0);
        QVERIFY(cli.out.startsWith("Pole A;"));
        const QList<QByteArray> rows = contentOf(base + ".mvs").split('\n');
        QCOMPARE(rows.size(), 4); // title, two rows, and the end after the last CR LF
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
        QCOMPARE(cli.run({"measure"}, true, true), 0);
        QVERIFY2(cli.errors.contains("measuring:"), qPrintable(cli.errors));
        QCOMPARE(cli.lines().size(), 1);
    }

    void demoModeNeedsNoInstrument()
    {
        Cli cli;
        QCOMPARE(cli.run({"--demo", "link-test"}, false), 0);
        QCOMPARE(cli.lines(), QStringList{"connected firmware=999"});
        QCOMPARE(cli.run({"--demo", "--lang", "en", "measure"}, false), 0);
        const QStringList fields = cli.lines().value(0).split(';');
        QCOMPARE(fields.size(), 19);
        // 0.3 mOhm, the demo's first resistance, is stored and shown in microohm.
        QCOMPARE(fields[3], QStringLiteral("300.0"));
        QCOMPARE(fields[4], QStringLiteral("uOhm"));
        QCOMPARE(fields[17], QStringLiteral("x690999"));
    }

    void executableRuns()
    {
        QProcess process;
        process.start(QStringLiteral(ZADUD_CLI_PATH), {"--help"});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(process.readAllStandardOutput().startsWith("Usage: zadud-cli"));
    }
};

QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
