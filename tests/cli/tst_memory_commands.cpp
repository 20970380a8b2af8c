/*
 * Tests the readout and erase commands of zadud-cli against the simulated instrument. MemoryCli
 * extends CliFixture: it runs in English with its own link timing, gives the instrument a serial
 * number, and can create a fresh profile. The memory_slots helpers fill memory slots and hook a
 * callback onto the request for one slot. The tests use that hook to inject a silent or garbled
 * reply, or a SIGINT, at a chosen point. The checks cover printed rows, profile rows, stderr text,
 * exit codes (0, 2, 3, 4 and 130) and which slots end up clear.
 */
#include "cli_fixture.h"
#include "link/instrument_words.h"
#include "link/telegram.h"
#include "memory_slots.h"
#include "platform/settings_store.h"
#include "profile_rows.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace {

// Each slot filled through memory_slots reads out as this text after its "Mpi:N " point name, so
// whole output lines are compared against it.
const QString StoredRow = QStringLiteral(";09.09.10;13:39;1.675;mOhm;;100;;;;;;;;;;;x690042;");

// The command line on a simulated instrument with a serial number, in English.
struct MemoryCli : CliFixture {
    MemoryCli()
    {
        globalOptions = {"--lang", "en"};
        linkTiming = {150, 300};
    }
    bool start()
    {
        if (!simulator.start())
            return false;
        simulator.instrument().setSerialNumber(42);
        return true;
    }
    // A new, empty profile; its base path.
    QString createProfile()
    {
        // An empty result means new-profile failed, so callers check isEmpty. Otherwise the
        // command prints the base path, which the readout test also passes with ".mvs" appended.
        if (run({"new-profile", "--folder", dir.path(), "--id", "Q7", "--date", "2026-12-12"}) != 0)
            return {};
        return out.trimmed();
    }
    QStringList rowsInFile(const QString& base) const { return profile_rows::pointsInFile(base); }
    void store(int slot) { memory_slots::store(simulator.instrument(), slot); }
    void fillAll() { memory_slots::fillAll(simulator.instrument()); }
    bool slotIsClear(int slot) { return memory_slots::isClear(simulator.instrument(), slot); }
    void onSlotRequest(int slot, std::function<void()> action)
    {
        memory_slots::onSlotRequest(simulator, slot, std::move(action));
    }
    QByteArray lastRequest() const
    {
        // value() returns an empty QByteArray when no request was made, instead of indexing out of
        // range.
        return simulator.requests().value(simulator.requests().size() - 1);
    }
};

} // namespace

class MemoryCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Slots 3 and 10 are printed and saved in ascending order. The second run finds both already
    // in the profile, adds nothing and exits 0. --all skips that check and appends duplicates, so
    // the profile then holds four rows.
    void readoutAddsTheStoredMeasurementsToTheProfile()
    {
        MemoryCli cli;
        QVERIFY(cli.start());
        const QString base = cli.createProfile();
        QVERIFY(!base.isEmpty());
        cli.store(3);
        cli.store(10);
        QCOMPARE(cli.run({"readout", "--profile", base}), 0);
        QCOMPARE(cli.lines(), (QStringList{"Mpi:3 " + StoredRow, "Mpi:10 " + StoredRow}));
        QVERIFY(cli.errors.isEmpty());
        QCOMPARE(cli.rowsInFile(base), (QStringList{"Mpi:3", "Mpi:10"}));
        // Read twice, the profile holds them already: nothing is added, and that is said. The
        // ".mvs" may be named.
        QCOMPARE(cli.run({"readout", "--profile", base + ".mvs"}), 0);
        // With nothing new, stdout stays empty and the count goes to stderr only.
        QCOMPARE(cli.out, QString());
        QCOMPARE(cli.errors, "2 of 2 stored measurements are already in the profile\n");
        QCOMPARE(cli.rowsInFile(base), (QStringList{"Mpi:3", "Mpi:10"}));
        // --all takes every one, as before.
        QCOMPARE(cli.run({"readout", "--profile", base, "--all"}), 0);
        QCOMPARE(cli.lines().size(), 2);
        QVERIFY(cli.errors.isEmpty());
        QCOMPARE(cli.rowsInFile(base), (QStringList{"Mpi:3", "Mpi:10", "Mpi:3", "Mpi:10"}));
    }

    // The instrument files every measurement made by measure as well: reading it out at the end
    // of the day adds only what was measured on the instrument's own keys.
    void readoutAfterMeasuringAddsOnlyWhatTheProfileLacks()
    {
        MemoryCli cli;
        QVERIFY(cli.start());
        const QString base = cli.createProfile();
        QVERIFY(!base.isEmpty());
        for (int address : {21, 22, 23}) // short ramp times
            cli.simulator.instrument().setWord(address, 30);
        QVERIFY2(cli.run({"measure", "--profile", base}) == 0, qPrintable(cli.errors));
        QCOMPARE(cli.errors, QString());
        QCOMPARE(cli.rowsInFile(base).size(), 1);
        cli.store(50); // measured on the instrument itself
        // The row from measure is also in the instrument's memory, so 2 measurements are stored
        // and 1 is known: only slot 50 is added.
        QCOMPARE(cli.run({"readout", "--profile", base}), 0);
        QCOMPARE(cli.lines(), QStringList{"Mpi:50 " + StoredRow});
        QCOMPARE(cli.errors, "1 of 2 stored measurements are already in the profile\n");
        QCOMPARE(cli.rowsInFile(base).size(), 2);
    }

    void readoutNeedsAReadableProfile()
    {
        MemoryCli cli;
        QVERIFY(cli.start());
        // A missing --profile is a usage error (2), and an unreadable profile gives 4. Neither
        // sends a request to the instrument.
        QCOMPARE(cli.run({"readout"}), 2);
        QCOMPARE(cli.run({"readout", "--profile", cli.dir.filePath("none")}), 4);
        QVERIFY(cli.errors.contains("cannot read the profile"));
        QVERIFY(cli.simulator.requests().isEmpty());
    }

    void brokenReadoutSavesAndPrintsWhatWasRead_data()
    {
        QTest::addColumn<bool>("garbled");
        QTest::newRow("silent") << false;
        QTest::newRow("garbled") << true;
    }
    // Slots are read from the top down: slot 80 succeeds, and the fault starts when slot 57 is
    // requested, so slot 20 is never reached. Only Mpi:80 is printed and saved, and the exit code
    // is 3. Only the garbled case adds "No communication" before the readout message.
    void brokenReadoutSavesAndPrintsWhatWasRead()
    {
        QFETCH(bool, garbled);
        MemoryCli cli;
        QVERIFY(cli.start());
        const QString base = cli.createProfile();
        cli.store(80);
        cli.store(20);
        cli.onSlotRequest(57, [&] {
            if (garbled)
                cli.simulator.faults().corruptCharacterAt = 3;
            else
                cli.simulator.faults().silent = true;
        });
        cli.quickLink();
        QCOMPARE(cli.run({"readout", "--profile", base}), 3);
        QCOMPARE(cli.lines(), QStringList{"Mpi:80 " + StoredRow});
        QCOMPARE(cli.rowsInFile(base), QStringList{"Mpi:80"});
        // One message that says both: the link broke, and what became of the readout.
        const QString readout =
            "The readout of the instrument memory is incomplete: the connection to the "
            "instrument failed at memory slot 57. The 1 measurements read up to then were taken "
            "over; slots 0 to 57 were not read.\n";
        QCOMPARE(cli.errors,
                 "zadud-cli: " + (garbled ? QStringLiteral("No communication\n\n") : QString()) +
                     readout);
    }

    void emptyMemoryIsSaid()
    {
        MemoryCli cli;
        QVERIFY(cli.start());
        const QString base = cli.createProfile();
        QCOMPARE(cli.run({"readout", "--profile", base}), 0);
        QVERIFY(cli.out.isEmpty());
        QCOMPARE(cli.errors, QStringLiteral("The instrument's memory holds no measurements\n"));
        cli.globalOptions = {"--lang", "de"};
        QCOMPARE(cli.run({"readout", "--profile", base}), 0);
        QCOMPARE(cli.errors, QString::fromUtf8("Im Speicher des Geräts sind keine Messwerte\n"));
    }

    // The readout runs from slot 95 downward. SIGINT raised when slot 90 is requested still lets
    // slot 90 complete, and the readout stops before 89. Rows are saved and printed in ascending
    // order, and the exit code is 130.
    void ctrlCStopsTheReadoutAndKeepsTheRows()
    {
        MemoryCli cli;
        QVERIFY(cli.start());
        const QString base = cli.createProfile();
        cli.store(95);
        cli.store(90);
        cli.store(89);
        cli.onSlotRequest(90, [] { std::raise(SIGINT); });
        QCOMPARE(cli.run({"readout", "--profile", base}), 130);
        QCOMPARE(cli.lines(), (QStringList{"Mpi:90 " + StoredRow, "Mpi:95 " + StoredRow}));
        QCOMPARE(cli.rowsInFile(base), (QStringList{"Mpi:90", "Mpi:95"}));
        // The frame for slot 89 never appears among the requests, so the stop comes between slots
        // rather than after the whole memory.
        QVERIFY(!cli.simulator.requests().contains(telegram::frame("T0", word::recordSlot(89))));
        QVERIFY(cli.errors.contains("Ctrl+C"));
    }

    void progressOnlyWhenAskedFor()
    {
        MemoryCli cli;
        QVERIFY(cli.start());
        const QString base = cli.createProfile();
        // The two erase runs differ only in the last argument: with true the progress line appears
        // on stderr, with false stderr stays empty. Even an empty memory is scanned through all
        // 100 slots.
        QCOMPARE(cli.run({"readout", "--profile", base}, true, true), 0);
        QVERIFY2(cli.errors.contains("readout: slot 100 of 100, 0 measurements"),
                 qPrintable(cli.errors));
        QCOMPARE(cli.run({"erase", "--yes"}, true, true), 0);
        QVERIFY2(cli.errors.contains("erasing: slot 100 of 100"), qPrintable(cli.errors));
        QCOMPARE(cli.run({"erase", "--yes"}, true, false), 0);
        QVERIFY(cli.errors.isEmpty());
    }

    void eraseNeedsYes()
    {
        MemoryCli cli;
        QVERIFY(cli.start());
        cli.fillAll();
        // Without --yes the command exits 2, names the option, and sends no request, so slot 0
        // keeps its data.
        QCOMPARE(cli.run({"erase"}), 2);
        QVERIFY(cli.errors.contains("--yes"));
        QVERIFY(cli.simulator.requests().isEmpty());
        QVERIFY(!cli.slotIsClear(0));
    }

    void eraseClearsTheMemory()
    {
        MemoryCli cli;
        QVERIFY(cli.start());
        cli.fillAll();
        // A full erase prints erased=100, clears every slot and leaves the RecordCount word at 0.
        // It opens with a T8 frame carrying WritePhaseKey and closes with a T7 frame of 0.
        QCOMPARE(cli.run({"erase", "--yes"}), 0);
        QCOMPARE(cli.lines(), QStringList{"erased=100"});
        for (int slot = 0; slot < 100; ++slot)
            QVERIFY(cli.slotIsClear(slot));
        QCOMPARE(cli.simulator.instrument().word(word::RecordCount), quint16(0));
        QCOMPARE(cli.simulator.requests().first(), telegram::frame("T8", telegram::WritePhaseKey));
        QCOMPARE(cli.lastRequest(), telegram::frame("T7", 0));
    }

    void erasesThatEndEarly_data()
    {
        QTest::addColumn<bool>("interrupt");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("told");
        QTest::newRow("Ctrl+C") << true << 130 << "stopped by Ctrl+C after slot 20";
        QTest::newRow("silent instrument") << false << 3 << "failed at memory slot 20";
    }
    // Slots are erased upward from 0. A SIGINT at slot 20 still finishes that slot, so 0 to 20 are
    // cleared (erased=21) and the closing T7 frame is still sent. A silent instrument fails on
    // slot 20 itself and leaves it uncleared.
    void erasesThatEndEarly()
    {
        QFETCH(bool, interrupt);
        QFETCH(int, exitCode);
        QFETCH(QString, told);
        MemoryCli cli;
        if (!interrupt)
            cli.quickLink();
        QVERIFY(cli.start());
        cli.fillAll();
        cli.onSlotRequest(20, [&] {
            if (interrupt)
                std::raise(SIGINT);
            else
                cli.simulator.faults().silent = true;
        });
        QCOMPARE(cli.run({"erase", "--yes"}), exitCode);
        QVERIFY2(cli.errors.contains(told), qPrintable(cli.errors));
        // The first untouched slot is 21 after Ctrl+C and 20 after a link failure.
        for (int slot = interrupt ? 21 : 20; slot < 100; ++slot)
            QVERIFY2(!cli.slotIsClear(slot), qPrintable(QString::number(slot)));
        if (interrupt) {
            QVERIFY(cli.slotIsClear(20));
            QCOMPARE(cli.lines(), QStringList{"erased=21"});
            QCOMPARE(cli.lastRequest(), telegram::frame("T7", 0));
        }
        QCOMPARE(cli.simulator.instrument().word(word::RecordCount), quint16(43));
    }

    void ctrlCReachesTheRunningProgram()
    {
        MemoryCli cli;
        QVERIFY(cli.start());
        memory_slots::fillAll(cli.simulator.instrument());
        cli.simulator.setLatencyMs(2); // the erase takes a few seconds
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", cli.dir.path()); // settings of its own
        environment.insert("XDG_CONFIG_HOME", cli.dir.filePath(".config"));
        process.setProcessEnvironment(environment);
        // The SIGINT goes to a separate zadud-cli process, so it is handled by that program's own
        // signal handling rather than by this test process.
        cli.onSlotRequest(20, [&] { ::kill(pid_t(process.processId()), SIGINT); });
        process.start(QStringLiteral(ZADUD_CLI_PATH),
                      {"--port", cli.simulator.devicePath(), "erase", "--yes"});
        QVERIFY(process.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 60000);
        // NormalExit with code 130 shows that the program catches SIGINT and ends the erase itself
        // rather than being terminated by the signal.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 130);
        QVERIFY(process.readAllStandardError().contains("Ctrl+C"));
        QVERIFY(cli.slotIsClear(20));
        QVERIFY(!cli.slotIsClear(99));
        QCOMPARE(cli.simulator.instrument().word(word::RecordCount), quint16(43));
        QCOMPARE(cli.lastRequest(), telegram::frame("T7", 0));
    }

    // With --demo there is no port: the simulated records live in the EEPROM group of the settings
    // file. After erase every key from 9000 to 9799 reads "0", including keys never written, and
    // so does key 31.
    void demoErasesTheSimulatedRecords()
    {
        MemoryCli cli;
        {
            // Kept in its own scope so this store is gone before runCli opens the same file.
            SettingsStore settings = SettingsStore::atFile(cli.dir.filePath("zadud.ini"));
            settings.save("EEPROM", "9000", "12.5");
            settings.save("EEPROM", "9799", "7");
            settings.save("EEPROM", "31", "4");
        }
        // runCli is called directly here, so fresh streams are bound to cli.out and cli.errors,
        // and out is emptied first.
        cli.out.clear();
        QTextStream outStream(&cli.out);
        QTextStream errorStream(&cli.errors);
        CliEnvironment environment;
        environment.settingsFile = cli.dir.filePath("zadud.ini");
        QCOMPARE(runCli({"--demo", "erase", "--yes"}, outStream, errorStream, false, environment),
                 0);
        SettingsStore settings = SettingsStore::atFile(cli.dir.filePath("zadud.ini"));
        for (int key = 9000; key < 9800; ++key)
            QCOMPARE(settings.get("EEPROM", QString::number(key)), QStringLiteral("0"));
        QCOMPARE(settings.get("EEPROM", "31"), QStringLiteral("0"));
    }
};

QTEST_GUILESS_MAIN(MemoryCommandsTest)
#include "tst_memory_commands.moc"
