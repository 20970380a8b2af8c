/*
 * Tests the assessment commands of zadud-cli (limits, measured verdicts, check, compare and
 * export-assessment) and the language of its messages, each in a fresh Cli that calls runCli in
 * this process. newProfile creates a profile and hands back its base path from the first output
 * line, and measure sets the simulated resistance before measuring into that profile. Tests then
 * compare the printed lines, the error stream, the exit status and the side files (.limits, .mvs,
 * the CSV). The statuses seen are 0 for success, 2 for bad usage, 3 for a port that cannot open, 4
 * for a missing file or folder, 6 for a limit, balance or change failure, and 7 when nothing, or
 * something unknown, could be assessed.
 */
#include "cli_fixture.h"
#include "simulated_instrument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// zadud-cli run in this process against the simulator, whose clock stands still so that two
// profiles measured alike hold the same bytes.
struct Cli : CliFixture {
    // Each test in this file runs with the shorter quickLink() time-outs from construction on.
    Cli() { quickLink(); }

    // Starts the simulator and prepares the instrument, and returns false when the simulator
    // cannot start. Tests that only edit limits never call it.
    bool start()
    {
        if (!simulator.start())
            return false;
        // Words 21 to 23 set to 30 keep each simulated run short. In tst_cli's settings test the
        // same values read back as rise_ms, hold_ms and fall_ms of 30.
        for (int address : {21, 22, 23})
            simulator.instrument().setWord(address, 30);
        sim::Clocks clocks = sim::Clocks::system();
        // Every reading after this carries 14.03.26 and 10:30, which the verdict and export tests
        // compare as literal text.
        clocks.now = [] { return QDateTime(QDate(2026, 3, 14), QTime(10, 30)); };
        simulator.instrument().setClocks(clocks);
        return true;
    }

    // A new profile of object Q12 dated `date` ("2026-03-14") in folder `folder`; its base path.
    QString newProfile(const QString& folder, const QString& date)
    {
        // Runs with the fixture's --port like any other call. A non-zero status yields an empty
        // path, which the tests catch with isEmpty().
        if (run({"new-profile", "--folder", dir.filePath(folder), "--id", "Q12", "--date", date}) !=
            0)
            return {};
        // new-profile prints the base path without an extension as its first line. The commands
        // below accept it with or without ".mvs".
        return lines().value(0);
    }
    // A measurement of `microohm` at point into the profile; the exit status.
    int measure(const QString& base, const QString& point, double microohm)
    {
        // The simulator takes ohms, so 40 microohm becomes 4e-5 and the printed row later shows
        // 40.0 uOhm.
        simulator.instrument().setResistance(microohm / 1e6);
        return run({"measure", "--profile", base, "--point", point});
    }
};

} // namespace

class AssessmentCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // A fresh profile without a .limits file lists the defaults: no default limit, auto groups on,
    // balance 50, change 20, reference 20 and both switches off. Every limits call prints this
    // full listing.
    void limitsAreShownAndSet()
    {
        Cli cli;
        const QString base = cli.newProfile("p", "2026-03-14");
        QVERIFY(!base.isEmpty());
        QCOMPARE(cli.run({"limits", base}), 0);
        QCOMPARE(cli.lines(), (QStringList{"default=", "auto_groups=on", "balance_threshold=50",
                                           "change_threshold=20", "reference_temperature=20",
                                           "check_corrected=off", "minimum_current=off"}));
        // A comma decimal is accepted, so "0,2" mOhm is listed below as 0.2 mOhm.
        QCOMPARE(cli.run({"limits", base, "--default", "0,2", "mOhm"}), 0);
        // The base path with ".mvs" appended names the same profile's limits.
        QCOMPARE(cli.run({"limits", base + ".mvs", "--set", "Q12 L1", "120", "uOhm"}), 0);
        // Many options in one call are all applied, and the listing that follows shows each of
        // them.
        QCOMPARE(cli.run({"limits", base, "--group", "Pole", "Q12 L1; Q12 L2", "--balance", "30",
                          "--change", "10", "--reference", "23.5", "--corrected", "on",
                          "--auto-groups", "off", "--min-current", "100"}),
                 0);
        // The listing keeps a fixed order (default, per-point limits, groups, then switches and
        // thresholds), whatever the order of the options.
        QCOMPARE(cli.lines(), (QStringList{"default=0.2 mOhm", "limit Q12 L1=120 uOhm",
                                           "group Pole=Q12 L1; Q12 L2", "auto_groups=off",
                                           "balance_threshold=30", "change_threshold=10",
                                           "reference_temperature=23.5", "check_corrected=on",
                                           "minimum_current=100"}));
        // The profile has no row yet: the limit is kept, and said.
        QVERIFY2(cli.errors.isEmpty(), qPrintable(cli.errors));
        // The point is trimmed but keeps its case, and all fourteen decimals survive as typed.
        // Because no row of the profile has this point, a note goes to the error stream while the
        // status stays 0.
        QCOMPARE(cli.run({"limits", base, "--set", " q12 l1 ", "0,12345678901234", "mOhm",
                          "--min-current", "off"}),
                 0);
        // mid(1, 1) skips the "default=" line to reach the single per-point limit.
        QCOMPARE(cli.lines().mid(1, 1), QStringList{"limit q12 l1=0.12345678901234 mOhm"});
        QCOMPARE(cli.lines().last(), "minimum_current=off");
        QVERIFY2(cli.errors.contains("has the point q12 l1 yet"), qPrintable(cli.errors));
        // Removing the default and ungrouping "Pole" leave the per-point limit in place.
        QCOMPARE(cli.run({"limits", base, "--remove", "default", "--ungroup", "Pole"}), 0);
        QCOMPARE(cli.lines().mid(0, 2),
                 (QStringList{"default=", "limit q12 l1=0.12345678901234 mOhm"}));

        // A damaged line is reported on every use and kept in the file as written.
        QFile file(base + ".limits");
        // Appends, after what the tool wrote, a limit line whose value is not a number.
        QVERIFY(file.open(QIODevice::Append));
        file.write("limit Q12 L2 = lots\n");
        file.close();
        // The damaged line is reported on both runs, with the line number moving from 12 to 13
        // between them. The valid Q12 L3 limit is still stored and the bad text stays in the file
        // unchanged.
        for (int use = 0; use < 2; ++use) {
            // "µΩ" is accepted and listed as uOhm.
            QCOMPARE(cli.run({"limits", base, "--set", "Q12 L3", "90", "µΩ"}), 0);
            QVERIFY2(cli.errors.contains(QStringLiteral("zadud-cli: %1.limits: line %2: 'lots' is "
                                                        "no limit")
                                             .arg(base)
                                             .arg(12 + use)),
                     qPrintable(cli.errors));
            QVERIFY(cli.out.contains("limit Q12 L3=90 uOhm"));
            QVERIFY(contentOf(base + ".limits").contains("\nlimit Q12 L2 = lots\n"));
        }
    }

    // Each row holds one mistake and expects status 2. Implied ranges: thresholds refuse
    // negatives, nan, inf and 1001, the reference refuses 9999, point names refuse 11 characters,
    // the minimum current refuses 0 and 700, and Ohm is no unit here.
    void badUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::newRow("unit") << QStringList{"--set", "P", "1", "Ohm"} << 2;
        QTest::newRow("negative") << QStringList{"--default", "-1", "mOhm"} << 2;
        QTest::newRow("words missing") << QStringList{"--set", "P", "1"} << 2;
        QTest::newRow("two modes") << QStringList{"--set", "P", "1", "--default"} << 2;
        QTest::newRow("switch") << QStringList{"--corrected", "maybe"} << 2;
        QTest::newRow("threshold") << QStringList{"--balance", "half"} << 2;
        QTest::newRow("balance -5") << QStringList{"--balance", "-5"} << 2;
        QTest::newRow("balance nan") << QStringList{"--balance", "nan"} << 2;
        QTest::newRow("change inf") << QStringList{"--change", "inf"} << 2;
        QTest::newRow("change 1001") << QStringList{"--change", "1001"} << 2;
        QTest::newRow("reference 9999") << QStringList{"--reference", "9999"} << 2;
        QTest::newRow("long point") << QStringList{"--set", "Q12 L1 long", "1", "mOhm"} << 2;
        QTest::newRow("nan limit") << QStringList{"--set", "P", "nan", "mOhm"} << 2;
        QTest::newRow("current 0") << QStringList{"--min-current", "0"} << 2;
        QTest::newRow("current 700") << QStringList{"--min-current", "700"} << 2;
        QTest::newRow("empty group") << QStringList{"--group", "Pole", " ; "} << 2;
        QTest::newRow("group long point") << QStringList{"--group", "Pole", "A; 12345678901"} << 2;
    }
    // A refused call leaves nothing behind: one error line, empty standard output and no .limits
    // file.
    void badUsage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        Cli cli;
        const QString base = cli.newProfile("p", "2026-03-14");
        QCOMPARE(cli.run(QStringList{"limits", base} + arguments), status);
        QCOMPARE(cli.errors.count('\n'), 1); // one line
        QVERIFY(cli.out.isEmpty());
        QVERIFY(!QFile::exists(base + ".limits"));
        // A profile that does not exist gives status 4 and creates no side file either.
        QCOMPARE(cli.run({"limits", cli.dir.filePath("nothing"), "--default", "1", "mOhm"}), 4);
        QVERIFY(!QFile::exists(cli.dir.filePath("nothing.limits")));
    }

    // A new profile of an object tested before starts with that test's settings, and says so.
    void newProfileTakesOverTheLimits()
    {
        Cli cli;
        // The 2026-03-01 profile is Q12's previous test once the 2026-03-14 profile is created in
        // the same folder.
        const QString previous = cli.newProfile("p", "2026-03-01");
        QCOMPARE(cli.run({"limits", previous, "--set", "Q12 L1", "45.25", "uOhm", "--balance",
                          "12.50", "--reference", "25", "--min-current", "100"}),
                 0);
        QCOMPARE(cli.run({"limits", previous, "--group", "Pole", "Q12 L1; Q12 L2"}), 0);
        // The previous file is captured so that the end of the test can show the takeover left it
        // untouched.
        const QByteArray previousFile = contentOf(previous + ".limits");
        const QString current = cli.newProfile("p", "2026-03-14");
        QVERIFY(!current.isEmpty());
        // The takeover is reported on the error stream, so standard output still holds only the
        // new path for scripts.
        QCOMPARE(cli.lines(), QStringList{current});
        QCOMPARE(cli.errors,
                 "zadud-cli: limits, groups and thresholds taken over from " + previous + "\n");
        // The copy opens with a comment line naming its source, then holds the previous settings.
        QVERIFY(contentOf(current + ".limits")
                    .startsWith("# Taken over from " + previous.toUtf8() + "\n"));
        QCOMPARE(cli.run({"limits", current}), 0);
        // Values are taken over as written, so 12.50 keeps its trailing zero. The change threshold
        // and the switches not set before show their defaults.
        QCOMPARE(cli.lines(),
                 (QStringList{"default=", "limit Q12 L1=45.25 uOhm", "group Pole=Q12 L1; Q12 L2",
                              "auto_groups=on", "balance_threshold=12.50", "change_threshold=20",
                              "reference_temperature=25", "check_corrected=off",
                              "minimum_current=100"}));
        QCOMPARE(contentOf(previous + ".limits"), previousFile);
        // The first test of an object starts without.
        QVERIFY(!cli.newProfile("other", "2026-03-14").isEmpty());
        QVERIFY(cli.errors.isEmpty());
        QVERIFY(!QFile::exists(cli.lines().value(0) + ".limits"));
    }

    // optionWord is written to the instrument before measuring, and status 6 marks a reading that
    // failed its limit.
    void measureVerdict_data()
    {
        QTest::addColumn<double>("microohm");
        QTest::addColumn<QStringList>("limitsArguments");
        QTest::addColumn<int>("optionWord");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("verdict");
        const QStringList limit{"--set", "Q12 L1", "100", "uOhm"};
        QTest::newRow("within") << 50.0 << limit << 0 << 0 << "verdict=pass limit=100 uOhm";
        QTest::newRow("above") << 150.0 << limit << 0 << 6 << "verdict=fail limit=100 uOhm";
        // With only the reference set and no limit, the verdict is none and the status stays 0.
        QTest::newRow("no limit") << 150.0 << QStringList{"--reference", "20"} << 0 << 0
                                  << "verdict=none";
        // 102 uOhm at 30 °C with alpha 0.00393 is 98.1 uOhm at 20 °C.
        QTest::newRow("corrected") << 102.0 << limit + QStringList{"--corrected", "on"} << 0 << 0
                                   << "verdict=pass limit=100 uOhm corrected=98.1 uOhm";
        // With option word 0x0100, which the row calls compensation by the instrument, the raw 102
        // uOhm is checked against 100 and fails even though --corrected is on.
        QTest::newRow("compensated by the instrument")
            << 102.0 << limit + QStringList{"--corrected", "on"} << 0x0100 << 6
            << "verdict=fail limit=100 uOhm";
        // Without --corrected the raw 102 uOhm is checked and fails, although its corrected 98.1
        // would pass.
        QTest::newRow("raw checked") << 102.0 << limit << 0 << 6 << "verdict=fail limit=100 uOhm";
    }
    void measureVerdict()
    {
        QFETCH(double, microohm);
        QFETCH(QStringList, limitsArguments);
        QFETCH(int, optionWord);
        QFETCH(int, status);
        QFETCH(QString, verdict);
        Cli cli;
        QVERIFY(cli.start());
        // 300 and 393 give the corrected row's 30 °C and alpha of 0.00393: 102 / (1 + 0.00393 ×
        // (30 − 20)) = 102 / 1.0393 ≈ 98.1.
        cli.simulator.instrument().setTemperature(300);
        cli.simulator.instrument().setAlpha(393);
        cli.simulator.instrument().setOptionWord(quint16(optionWord));
        const QString base = cli.newProfile("p", "2026-03-14");
        QCOMPARE(cli.run(QStringList{"limits", base} + limitsArguments), 0);
        // Two lines are expected: the profile row first, then the verdict line.
        QCOMPARE(cli.measure(base, "Q12 L1", microohm), status);
        QCOMPARE(cli.lines().size(), 2);
        QVERIFY(cli.lines()[0].startsWith("Q12 L1;14.03.26;10:30;"));
        QCOMPARE(cli.lines()[1], verdict);
        // The row is saved whatever the verdict, and the compensation noted beside it.
        QVERIFY(contentOf(base + ".mvs").contains("Q12 L1"));
        // The compensation entry repeats the row's date, time and value (field 3 of the printed
        // row), so it can be matched to that row. The line after it reads "= on" when an option
        // word was set and "= off" when none was.
        QVERIFY(contentOf(base + ".limits")
                    .contains(QStringLiteral("compensation 14.03.26|10:30|%1|x69")
                                  .arg(cli.lines()[0].section(';', 3, 3))
                                  .toUtf8()));
        QVERIFY(contentOf(base + ".limits").contains(optionWord ? "= on\n" : "= off\n"));
    }

    // L1, L2 and L3 share the Q12 prefix and form one automatic group, and each deviation is taken
    // from the group's lowest value, 40. So 45/40 gives +12.5 %, and 61/40 gives +52.5 %, which is
    // over the default balance threshold of 50.
    void poleBalanceAndSummary()
    {
        Cli cli;
        QVERIFY(cli.start());
        cli.simulator.instrument().setTemperature(200); // at the reference: corrected = raw
        const QString base = cli.newProfile("p", "2026-03-14");
        QCOMPARE(cli.run({"limits", base, "--default", "60", "uOhm"}), 0);
        QCOMPARE(cli.measure(base, "Q12 L1", 40), 0);
        QCOMPARE(cli.measure(base, "Q12 L2", 61), 6);
        QCOMPARE(cli.measure(base, "Q12 L3", 45), 0);
        // Mp:7 belongs to no group, so its deviation field stays empty.
        QCOMPARE(cli.measure(base, "Mp:7", 30), 0);
        // Status 6, because L2 fails both its 60 uOhm limit and the balance.
        QCOMPARE(cli.run({"limits", base, "--check"}), 6);
        // mid(7) skips the seven settings lines. The rows follow the .mvs file, newest first, and
        // the summary counts the passes.
        QCOMPARE(cli.lines().mid(7),
                 (QStringList{"Mp:7;30.0;uOhm;Pass;60 uOhm;;30.0 uOhm",
                              "Q12 L3;45.0;uOhm;Pass;60 uOhm;+12.5 %;45.0 uOhm",
                              "Q12 L2;61.0;uOhm;Fail;60 uOhm;+52.5 % unbalanced;61.0 uOhm",
                              "Q12 L1;40.0;uOhm;Pass;60 uOhm;+0.0 %;40.0 uOhm",
                              "within_limits=3 of 4"}));
        // A balance threshold of 60 and a default of 70 let L2 pass on both counts, so the check
        // returns 0.
        QCOMPARE(cli.run({"limits", base, "--balance", "60", "--default", "70", "uOhm", "--check"}),
                 0);
        QVERIFY(cli.out.contains("Q12 L2;61.0;uOhm;Pass;70 uOhm;+52.5 %;61.0 uOhm"));
    }

    // The previous test is the latest earlier-dated profile of the object. For the 2026-03-14
    // profile that is the 2025-09-01 one, not the 2025-03-14 one.
    void compareWithThePreviousTest()
    {
        Cli cli;
        QVERIFY(cli.start());
        cli.simulator.instrument().setTemperature(200); // corrected = raw
        const QString older = cli.newProfile("p", "2025-03-14");
        const QString old = cli.newProfile("p", "2025-09-01");
        const QString current = cli.newProfile("p", "2026-03-14");
        QCOMPARE(cli.measure(older, "Q12 L1", 10), 0);
        // 50 against 10 is +400 %, over the default change threshold of 20 %, so the measurement
        // itself reports a rise and exits 6.
        QCOMPARE(cli.measure(old, "Q12 L1", 50), 6); // a rise against the older test
        QVERIFY(cli.lines().contains("change=+400.0 % (corrected) rise"));
        QCOMPARE(cli.measure(old, "Q12 L2", 50), 0);
        QCOMPARE(cli.measure(current, "Q12 L3", 50), 0);
        QCOMPARE(cli.measure(current, "Q12 L2", 55), 0);
        // 65 against 50 is +30 %, over 20 %, so the status is 6. L2's +10 % stays unflagged.
        QCOMPARE(cli.measure(current, "Q12 L1", 65), 6);
        QCOMPARE(cli.run({"compare", current}), 6);
        // A point absent from the previous test gets the words "not in previous test" and no
        // change figure.
        QCOMPARE(cli.lines(), (QStringList{"previous=Q12 2025-09-01 " + old,
                                           "Q12 L1;65.0 uOhm;50.0 uOhm;+30.0 %;corrected;rise",
                                           "Q12 L2;55.0 uOhm;50.0 uOhm;+10.0 %;corrected;",
                                           "Q12 L3;50.0 uOhm;;not in previous test;;"}));
        // A second profile named explicitly replaces the automatic choice: 65 against 10 is +550
        // %.
        QCOMPARE(cli.run({"compare", current + ".mvs", older}), 6);
        QCOMPARE(cli.lines().value(1), "Q12 L1;65.0 uOhm;10.0 uOhm;+550.0 %;corrected;rise");
        // With a 40 % threshold the +30 % no longer counts, so compare returns 0.
        QCOMPARE(cli.run({"limits", current, "--change", "40"}), 0);
        QCOMPARE(cli.run({"compare", current}), 0);
        // The oldest profile has no earlier one, which gives "previous=none" on standard output
        // and status 7.
        QCOMPARE(cli.run({"compare", older}), 7);
        QCOMPARE(cli.lines(), QStringList{"previous=none"});
        QVERIFY(cli.errors.contains("no previous test"));
    }

    // A Q13 profile is put into the Q12 folder with a date nearer to the current one. Its Q12 L1
    // row of 10 would make a very different change, so the expected +10.0 % against 50 shows it
    // was passed over.
    void anotherObjectIsNeverThePreviousTest()
    {
        Cli cli;
        QVERIFY(cli.start());
        cli.simulator.instrument().setTemperature(200); // corrected = raw
        const QString own = cli.newProfile("p", "2025-03-14");
        QCOMPARE(cli.run({"new-profile", "--folder", cli.dir.filePath("p"), "--id", "Q13", "--date",
                          "2026-01-01"}),
                 0);
        const QString other = cli.lines().value(0);
        // The other object's profile lies in the same folder, nearer in date.
        QVERIFY(QFile::rename(other + ".hed", cli.dir.filePath("p/Q12/Q13 2026 1 1.hed")));
        QVERIFY(QFile::rename(other + ".cmt", cli.dir.filePath("p/Q12/Q13 2026 1 1.cmt")));
        QVERIFY(QFile::rename(other + ".mvs", cli.dir.filePath("p/Q12/Q13 2026 1 1.mvs")));
        QCOMPARE(cli.measure(cli.dir.filePath("p/Q12/Q13 2026 1 1"), "Q12 L1", 10), 0);
        const QString current = cli.newProfile("p", "2026-03-14");
        QCOMPARE(cli.measure(own, "Q12 L1", 50), 0);
        QCOMPARE(cli.measure(current, "Q12 L1", 55), 0);
        QCOMPARE(cli.run({"compare", current}), 0);
        QCOMPARE(cli.lines().value(0), "previous=Q12 2025-03-14 " + own);
        QCOMPARE(cli.lines().value(1), "Q12 L1;55.0 uOhm;50.0 uOhm;+10.0 %;corrected;");
        // Nothing to compare: exit 7.
        const QString next = cli.newProfile("p", "2026-09-01");
        // Q12 L9 appears in no earlier test, so no point can be compared and the status is 7.
        QCOMPARE(cli.measure(next, "Q12 L9", 55), 0);
        QCOMPARE(cli.run({"compare", next}), 7);
        QVERIFY(cli.errors.contains("no measuring point could be compared"));
    }

    // A current below the one set makes the verdict unknown, with status 7. A known failure
    // elsewhere takes precedence with status 6.
    void unknownVerdictExitsSeven()
    {
        Cli cli;
        QVERIFY(cli.start());
        // The instrument is set to 200 A, which the reading below falls short of.
        QCOMPARE(cli.run({"set-current", "200"}), 0);
        const QString base = cli.newProfile("p", "2026-03-14");
        QCOMPARE(cli.run({"limits", base, "--default", "100", "mOhm"}), 0);
        // 50 mOhm takes the 5 V source to about 100 A: far below the 200 A set.
        QCOMPARE(cli.measure(base, "Q12 L1", 50000), 7);
        QCOMPARE(cli.lines().value(1), "verdict=unknown limit=100 mOhm reason=current too low");
        QVERIFY(contentOf(base + ".mvs").contains("Q12 L1"));
        // The check lists the row as unknown with its reason and counts it as unknown=1.
        QCOMPARE(cli.run({"limits", base, "--check"}), 7);
        QVERIFY2(cli.out.contains(";mOhm;Unknown: current too low;100 mOhm;"), qPrintable(cli.out));
        QVERIFY(cli.lines().contains("unknown=1"));
        // A known failure is said first: the pole balance of the partner fails.
        QCOMPARE(cli.measure(base, "Q12 L2", 40), 0);
        QCOMPARE(cli.run({"limits", base, "--check"}), 6);
        // Another unknown reading now exits 6 as well, because the group's balance fails. A
        // balance line naming "Q12 *" follows the verdict line.
        QCOMPARE(cli.measure(base, "Q12 L3", 50000), 6);
        QCOMPARE(cli.lines().value(1), "verdict=unknown limit=100 mOhm reason=current too low");
        QVERIFY2(cli.lines().value(2).startsWith("balance=Q12 *;+") &&
                     cli.lines().value(2).endsWith(" unbalanced"),
                 qPrintable(cli.out));
    }

    void checkSaysWhatItCouldNotAssess()
    {
        Cli cli;
        QVERIFY(cli.start());
        const QString base = cli.newProfile("p", "2026-03-14");
        // "Lamp" has neither a limit nor a group, so nothing is assessed: status 7,
        // "assessed=none" and a note on the error stream.
        QCOMPARE(cli.measure(base, "Lamp", 40), 0);
        QCOMPARE(cli.run({"limits", base, "--check"}), 7);
        QVERIFY(cli.lines().contains("assessed=none"));
        QVERIFY(cli.errors.contains("no row of"));
        QCOMPARE(cli.measure(base, "Feeder A", 40), 0);
        // A limit for Q12 L7, which no row has, is listed as no_row, and "Feeder A" is listed as
        // ungrouped.
        QCOMPARE(cli.run({"limits", base, "--set", "Q12 L7", "1", "mOhm"}), 0);
        QCOMPARE(cli.run({"limits", base, "--check"}), 7);
        QVERIFY(cli.lines().contains("no_row=Q12 L7"));
        QVERIFY(cli.lines().contains("ungrouped=Feeder A"));
        // A 1 mOhm default covers both 40 uOhm rows, so 2 of 2 pass and the status is 0.
        QCOMPARE(cli.run({"limits", base, "--default", "1", "mOhm", "--check"}), 0);
        QVERIFY(cli.lines().contains("within_limits=2 of 2"));
    }

    // The old profile at 40 uOhm is the previous test for L1. The current L1 at 44 against its 45
    // uOhm limit passes, and 44 against 40 is +10.0 %.
    void exportAssessment()
    {
        Cli cli;
        QVERIFY(cli.start());
        cli.simulator.instrument().setTemperature(200); // corrected = raw
        const QString old = cli.newProfile("p", "2025-03-14");
        const QString base = cli.newProfile("p", "2026-03-14");
        QCOMPARE(cli.measure(old, "Q12 L1", 40), 0);
        QCOMPARE(cli.run({"limits", base, "--set", "Q12 L1", "45", "uOhm"}), 0);
        QCOMPARE(cli.measure(base, "Q12 L2", 50), 0);
        QCOMPARE(cli.measure(base, "Q12 L1", 44), 0);
        const QString file = cli.dir.filePath("assessment.csv");
        // A second "--lang en", after the one the fixture prepends, is accepted.
        QCOMPARE(cli.run({"--lang", "en", "export-assessment", base, file}), 0);
        const QList<QByteArray> lines = contentOf(file).split('\n');
        // The export writes CR LF line ends, so each line split at '\n' keeps its "\r".
        QCOMPARE(lines.value(0), "Point;Date;Time;Value;Unit;Limit;Verdict;Reason;Corrected;"
                                 "Pole group;Deviation;Previous;Change;Compared\r");
        QCOMPARE(lines.value(1), "Q12 L1;14.03.26;10:30;44.0;uOhm;45 uOhm;Pass;;44.0 uOhm;Q12 *;"
                                 "+0.0 %;40.0 uOhm;+10.0 %;corrected\r");
        // L2 has no limit, so limit, verdict and reason stay empty. 50 against the group's lowest
        // value of 44 gives +13.6 %, and L2 is absent from the old profile.
        QCOMPARE(lines.value(2), "Q12 L2;14.03.26;10:30;50.0;uOhm;;;;50.0 uOhm;Q12 *;+13.6 %;;"
                                 "not in previous test;\r");
        // An output path in a missing folder gives status 4, as does a missing profile.
        QCOMPARE(cli.run({"export-assessment", base, cli.dir.filePath("missing/x.csv")}), 4);
        QCOMPARE(cli.run({"export-assessment", cli.dir.filePath("nothing"), file}), 4);
        // Neither failed call touches the earlier export, which keeps its line count.
        QCOMPARE(contentOf(file).split('\n').size(), lines.size()); // the old file kept
    }

    // The features add a side file and nothing else: the profile files and the CSV export are
    // the same bytes with and without them.
    void profileFilesAndCsvStayTheSame()
    {
        Cli cli;
        QVERIFY(cli.start());
        const QString plain = cli.newProfile("plain", "2026-03-14");
        const QString assessed = cli.newProfile("assessed", "2026-03-14");
        // This earlier profile gives the compare below a previous test. It holds no rows, hence
        // status 7.
        QCOMPARE(cli.newProfile("assessed", "2025-03-14").isEmpty(), false);
        // The limits and the corrected check apply to the assessed profile only.
        QCOMPARE(cli.run({"limits", assessed, "--default", "45", "uOhm", "--corrected", "on"}), 0);
        for (const QString& base : {plain, assessed}) {
            QVERIFY(cli.measure(base, "Q12 L1", 40) == 0);
            // 61 exceeds assessed's 45 uOhm default (status 6) but plain has no limit (status 0),
            // so only a non-negative status is required.
            QVERIFY(cli.measure(base, "Q12 L2", 61) >= 0);
        }
        // Measuring adds compensation entries to .limits, but check and compare must not change
        // the file.
        const QByteArray limitsBefore = contentOf(assessed + ".limits");
        QCOMPARE(cli.run({"limits", assessed, "--check"}), 6);
        QCOMPARE(cli.run({"compare", assessed}), 7); // the earlier test has no rows
        QCOMPARE(contentOf(assessed + ".limits"), limitsBefore);
        // The frozen clock lets both profiles' files match byte for byte.
        for (const char* extension : {".hed", ".cmt", ".mvs"})
            QCOMPARE(contentOf(assessed + extension), contentOf(plain + extension));
        QCOMPARE(cli.run({"export-csv", plain, cli.dir.filePath("plain.csv")}), 0);
        QCOMPARE(cli.run({"export-csv", assessed, cli.dir.filePath("assessed.csv")}), 0);
        // The CSV names the profile's path; everything else is the same.
        QCOMPARE(contentOf(cli.dir.filePath("assessed.csv")).replace("/assessed/", "/plain/"),
                 contentOf(cli.dir.filePath("plain.csv")));
    }
    // The messages for a person speak --lang, else the stored language (German in a fresh
    // settings store); what scripts read on standard output is the same in every language.
    void messagesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language"); // empty: none given
        QTest::addColumn<QString>("noPort");
        QTest::addColumn<QString>("badId");
        QTest::addColumn<QString>("notAssessed");
        QTest::addColumn<QString>("imported");
        // German texts are expected for "de" and also for the row that gives no --lang.
        const QStringList german{
            "zadud-cli: die serielle Schnittstelle %1 kann nicht geöffnet werden: ",
            "zadud-cli: die Objekt-ID a/b ist kein gültiger Ordnername; siehe zadud-cli --help\n",
            "zadud-cli: keine Zeile von %1 konnte bewertet werden: kein Grenzwert gilt und keine "
            "Polgruppe wurde gebildet\n",
            "1 hinzugefügt, 0 aktualisiert, 0 unverändert, 0 unlesbar in "};
        QTest::newRow("de") << "de" << german[0] << german[1] << german[2] << german[3];
        QTest::newRow("stored") << "" << german[0] << german[1] << german[2] << german[3];
        QTest::newRow("en")
            << "en"
            << "zadud-cli: cannot open the serial port %1: "
            << "zadud-cli: the object id a/b is no valid folder name; see zadud-cli --help\n"
            << "zadud-cli: no row of %1 could be assessed: no limit applies and no pole group "
               "formed\n"
            << "1 added, 0 updated, 0 unchanged, 0 unreadable in ";
        QTest::newRow("fr")
            << "fr"
            << "zadud-cli: impossible d'ouvrir le port série %1 : "
            << "zadud-cli: l'identifiant d'objet a/b n'est pas un nom de dossier valide ; voir "
               "zadud-cli --help\n"
            << "zadud-cli: aucune ligne de %1 n'a pu être évaluée : aucune valeur limite ne "
               "s'applique et aucun groupe de pôles ne s'est formé\n"
            << "1 ajoutés, 0 mis à jour, 0 inchangés, 0 illisibles dans ";
        QTest::newRow("it")
            << "it"
            << "zadud-cli: impossibile aprire la porta seriale %1: "
            << "zadud-cli: l'identificativo dell'oggetto a/b non è un nome di cartella valido; "
               "vedere zadud-cli --help\n"
            << "zadud-cli: nessuna riga di %1 ha potuto essere valutata: non si applica alcun "
               "valore limite e non si è formato alcun gruppo di poli\n"
            << "1 aggiunti, 0 aggiornati, 0 invariati, 0 illeggibili in ";
    }
    void messagesFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, noPort);
        QFETCH(QString, badId);
        QFETCH(QString, notAssessed);
        QFETCH(QString, imported);
        Cli cli;
        QVERIFY(cli.start());
        const QString base = cli.newProfile("p", "2026-03-14");
        QCOMPARE(cli.measure(base, "Lamp", 40), 0);
        const QString db = cli.dir.filePath("imported.sqlite");
        // Each command in the language of the row, then in English for the standard output.
        const auto runIn = [&cli](const QString& code, const QStringList& arguments) {
            cli.language = code;
            return cli.run(arguments, false);
        };

        const QString device = cli.dir.filePath("no-such-device");
        // A device path that does not exist gives status 3, with the translated message followed
        // by the system's reason.
        QCOMPARE(runIn(language, {"--port", device, "settings"}), 3);
        QVERIFY2(cli.errors.startsWith(noPort.arg(device)), qPrintable(cli.errors));

        const QStringList newProfile{"new-profile", "--folder", cli.dir.path(), "--id", "a/b"};
        // "a/b" holds a path separator, so it is refused as bad usage with status 2.
        QCOMPARE(runIn(language, newProfile), 2);
        QCOMPARE(cli.errors, badId);

        const QStringList check{"limits", base, "--check"};
        // Lamp has no limit and no group, so nothing is assessed and the status is 7.
        QCOMPARE(runIn(language, check), 7);
        QCOMPARE(cli.errors, notAssessed.arg(base));
        const QString checked = cli.out;
        // The same check run in English must print the same standard output.
        QCOMPARE(runIn("en", check), 7);
        QCOMPARE(checked, cli.out);
        QVERIFY2(checked.endsWith("assessed=none\n"), qPrintable(checked));
        // Verdicts and their reasons are English words in every language.
        QCOMPARE(cli.run({"set-current", "200"}), 0);
        QCOMPARE(cli.run({"limits", base, "--default", "100", "mOhm"}), 0);
        // Setting language directly keeps measure on the fixture's port while its messages follow
        // the row's language.
        cli.language = language;
        QCOMPARE(cli.measure(base, "Q12 L1", 50000), 7);
        QCOMPARE(cli.lines().value(1), "verdict=unknown limit=100 mOhm reason=current too low");
        QCOMPARE(runIn(language, check), 7);
        const QString verdicts = cli.out;
        QCOMPARE(runIn("en", check), 7);
        QCOMPARE(verdicts, cli.out);
        QVERIFY2(verdicts.contains(";mOhm;Unknown: current too low;100 mOhm;") &&
                     verdicts.contains(";uOhm;Pass;100 mOhm;"),
                 qPrintable(verdicts));

        // The import goes into its own database. The summary on the error stream is translated,
        // while standard output gives "added", a tab and the path.
        QCOMPARE(runIn(language, {"--db", db, "history", "import", base}), 0);
        QVERIFY2(cli.errors.startsWith(imported), qPrintable(cli.errors));
        QCOMPARE(cli.out, "added\t" + base + "\n");
        QCOMPARE(runIn(language, {"--db", db, "history", "list"}), 0);
        const QString listed = cli.out;
        QCOMPARE(runIn("en", {"--db", db, "history", "list"}), 0);
        QCOMPARE(listed, cli.out);
    }

    // An unknown --lang is refused in the stored language, or in one --lang gave before it.
    void unknownLanguageIsRefused_data()
    {
        QTest::addColumn<int>("stored"); // the settings store's language number
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        QTest::newRow("stored English")
            << 2 << QStringList{"--lang", "xx", "ports"}
            << "zadud-cli: --lang takes de, en, fr or it; see zadud-cli --help\n";
        QTest::newRow("stored German")
            << 1 << QStringList{"--lang", "EN", "ports"}
            << "zadud-cli: --lang erwartet de, en, fr oder it; siehe zadud-cli --help\n";
        QTest::newRow("given before")
            << 2 << QStringList{"--lang", "it", "--lang", "", "ports"}
            << "zadud-cli: --lang richiede de, en, fr o it; vedere zadud-cli --help\n";
    }
    void unknownLanguageIsRefused()
    {
        QFETCH(int, stored);
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        Cli cli;
        // The settings file is written before the first run, so runCli reads the stored language
        // from it. In these rows 2 means English and 1 means German.
        QFile ini(cli.dir.filePath("zadud.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Optionen]\nSprache=" + QByteArray::number(stored) + "\n");
        ini.close();
        // With the language cleared the fixture adds no --lang, so the row's arguments alone
        // decide. In "given before", the Italian chosen by the first --lang refuses the empty
        // second one.
        cli.language.clear();
        QCOMPARE(cli.run(arguments, false), 2);
        QCOMPARE(cli.errors, said);
        QVERIFY(cli.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(AssessmentCommandsTest)
#include "tst_assessment_commands.moc"
