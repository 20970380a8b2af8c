#include "cli_fixture.h"
#include "memory_slots.h"
#include "profile/profile_files.h"
#include "profile/profile_journal.h"
#include "profile/profile_lock.h"
#include "profile_rows.h"
#include "simulator.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace {

using profile_rows::contentOf;

// zadud-cli against the simulator: in this process for the runs that finish, as a real process
// for the one that is killed.
struct JournalCli : CliFixture {
    QString base;

    JournalCli()
    {
        globalOptions = {"--lang", "en"};
        linkTiming = {40, 80};
    }
    bool start()
    {
        if (!simulator.start())
            return false;
        for (int address : {21, 22, 23}) // a short ramp
            simulator.instrument().setWord(address, 30);
        if (run({"new-profile", "--folder", dir.path(), "--id", "Q7", "--date", "2026-12-12"}) != 0)
            return false;
        base = out.trimmed();
        return !base.isEmpty();
    }
    QByteArray files() const { return profile_rows::filesOf(base); }
    QStringList rowsInFile() const { return profile_rows::pointsInFile(base); }
    QStringList journalled() const
    {
        QStringList points;
        for (const ProfileJournal::Row& row : ProfileJournal::read(base).rows)
            points.append(row.record[RecordField::MeasPnt].trimmed());
        return points;
    }

    // A real zadud-cli readout into the profile, killed with SIGKILL when it asks for slot.
    void readoutKilledAt(int slot)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", dir.path()); // settings of its own
        environment.insert("XDG_CONFIG_HOME", dir.filePath(".config"));
        process.setProcessEnvironment(environment);
        bool journalSeen = false;
        memory_slots::onSlotRequest(simulator, slot, [&] {
            // The rows read so far are on disk before the next slot is asked for.
            journalSeen = QFile::exists(ProfileJournal::pathFor(base));
            ::kill(pid_t(process.processId()), SIGKILL);
        });
        process.start(QStringLiteral(ZADUD_CLI_PATH),
                      {"--port", simulator.devicePath(), "readout", "--profile", base});
        QVERIFY(process.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 60000);
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QVERIFY(journalSeen);
    }
};

} // namespace

class JournalCliTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void killedReadoutLeavesItsRowsInTheJournal()
    {
        JournalCli cli;
        QVERIFY(cli.start());
        const QByteArray saved = cli.files();
        memory_slots::store(cli.simulator.instrument(), 95);
        memory_slots::store(cli.simulator.instrument(), 92);
        memory_slots::store(cli.simulator.instrument(), 40);
        cli.readoutKilledAt(85);
        QCOMPARE(cli.files(), saved);
        QCOMPARE(cli.journalled(), (QStringList{"Mpi:95", "Mpi:92"}));

        // Without --restore nothing goes on: a save would drop the journalled rows.
        QCOMPARE(cli.run({"readout", "--profile", cli.base}), 4);
        QVERIFY2(cli.errors.contains("2 unsaved measurements") && cli.errors.contains("--restore"),
                 qPrintable(cli.errors));
        QVERIFY(cli.simulator.requests().isEmpty());
        QCOMPARE(cli.files(), saved);

        // With it they come back once: the slots read again are the same measurements. The
        // save removes the journal.
        QCOMPARE(cli.run({"readout", "--profile", cli.base, "--restore"}), 0);
        QVERIFY2(cli.errors.contains("restored 2 unsaved measurements"), qPrintable(cli.errors));
        QCOMPARE(cli.rowsInFile(), (QStringList{"Mpi:40", "Mpi:92", "Mpi:95"}));
        QVERIFY(!QFile::exists(ProfileJournal::pathFor(cli.base)));
    }

    // A readout killed after slot 88 was journalled; then the profile was saved with some or all
    // of its rows and the journal stayed (the program ended between the save and the removal).
    // The rows are known by their operation and slot: each ends up in the profile once.
    void restoreAfterAReadoutTakesEachRowOnce_data()
    {
        QTest::addColumn<int>("savedRows");
        QTest::addColumn<QString>("restoredNote");
        QTest::newRow("before any save") << 0 << "restored 3 unsaved";
        QTest::newRow("after a save of some rows") << 2 << "restored 1 unsaved";
        QTest::newRow("after a complete save") << 3 << "";
    }
    void restoreAfterAReadoutTakesEachRowOnce()
    {
        QFETCH(int, savedRows);
        QFETCH(QString, restoredNote);
        JournalCli cli;
        QVERIFY(cli.start());
        for (int slot : {95, 92, 88})
            memory_slots::store(cli.simulator.instrument(), slot);
        cli.readoutKilledAt(85);
        const QList<ProfileJournal::Row> journalled = ProfileJournal::read(cli.base).rows;
        QCOMPARE(journalled.size(), 3);
        QCOMPARE(journalled[2].origin, RowOrigin::readout(88));
        if (savedRows > 0) {
            // The journal as the interrupted save left it: the rows up to the save, the note of
            // the save, the rows after it.
            QVERIFY(ProfileJournal::remove(cli.base));
            ProfileJournal journal;
            journal.attach(cli.base);
            QList<MeasurementRecord> saved;
            for (int i = 0; i < savedRows; ++i) {
                QVERIFY(journal.append(journalled[i].record, journalled[i].origin));
                saved.prepend(journalled[i].record);
            }
            QVERIFY(profile_files::writeProfileData(cli.base, {QString()}, saved).ok);
            journal.attach(cli.base);
            for (int i = savedRows; i < 3; ++i)
                QVERIFY(journal.append(journalled[i].record, journalled[i].origin));
        }

        QCOMPARE(cli.run({"readout", "--profile", cli.base, "--restore"}), 0);
        if (restoredNote.isEmpty())
            QVERIFY2(!cli.errors.contains("restored"), qPrintable(cli.errors));
        else
            QVERIFY2(cli.errors.contains(restoredNote), qPrintable(cli.errors));
        QCOMPARE(cli.rowsInFile(), (QStringList{"Mpi:88", "Mpi:92", "Mpi:95"}));
        QVERIFY(!QFile::exists(ProfileJournal::pathFor(cli.base)));
    }

    void restoreTakesTheRowsInWithoutTheInstrument()
    {
        JournalCli cli;
        QVERIFY(cli.start());
        memory_slots::store(cli.simulator.instrument(), 95);
        memory_slots::store(cli.simulator.instrument(), 92);
        cli.readoutKilledAt(85);
        QCOMPARE(cli.run({"restore", cli.base + ".mvs"}, false), 0);
        QCOMPARE(cli.out, QStringLiteral("restored=2\n"));
        QVERIFY(cli.simulator.requests().isEmpty());
        QCOMPARE(cli.rowsInFile(), (QStringList{"Mpi:92", "Mpi:95"}));
        QVERIFY(!QFile::exists(ProfileJournal::pathFor(cli.base)));
        // Nothing left: nothing to do.
        QCOMPARE(cli.run({"restore", cli.base}, false), 0);
        QCOMPARE(cli.out, QStringLiteral("restored=0\n"));
        QCOMPARE(cli.rowsInFile(), (QStringList{"Mpi:92", "Mpi:95"}));
    }

    void measureRestoresAJournalWithADamagedTail()
    {
        JournalCli cli;
        QVERIFY(cli.start());
        memory_slots::store(cli.simulator.instrument(), 95);
        memory_slots::store(cli.simulator.instrument(), 92);
        cli.readoutKilledAt(80);
        {
            QFile journal(ProfileJournal::pathFor(cli.base));
            QVERIFY(journal.open(QIODevice::Append));
            journal.write("Mpi:91 ;09.09.10;13:3");
        }
        QCOMPARE(cli.run({"measure", "--profile", cli.base}), 4);
        QVERIFY(cli.simulator.requests().isEmpty());

        QCOMPARE(cli.run({"measure", "--profile", cli.base, "--restore"}), 0);
        QVERIFY2(
            cli.errors.contains("restored 2 unsaved") &&
                cli.errors.contains("1 measurement(s) at the end of the backup had been only half "
                                    "written"),
            qPrintable(cli.errors));
        QCOMPARE(cli.rowsInFile(), (QStringList{"Mp:1", "Mpi:92", "Mpi:95"}));
        QVERIFY(!QFile::exists(ProfileJournal::pathFor(cli.base)));
    }

    // A journal beside a profile that was made anew is no longer its own: never restored, and
    // the new profile starts without one.
    // One writer per profile: a second one is refused at once, before any current is driven,
    // and names the holder; once the first is done the profile is free again.
    void secondWriterIsRefusedBeforeMeasuring()
    {
        JournalCli cli;
        QVERIFY(cli.start());
        const QByteArray before = cli.files();
        ProfileLock other;
        QVERIFY(other.acquire(cli.base));
        cli.simulator.clearRequests();
        QCOMPARE(cli.run({"measure", "--profile", cli.base}), 4);
        QVERIFY(cli.simulator.requests().isEmpty());
        QVERIFY2(cli.errors.contains(QStringLiteral("is being changed by %1, process %2")
                                         .arg(QCoreApplication::applicationName())
                                         .arg(QCoreApplication::applicationPid())),
                 qPrintable(cli.errors));
        QCOMPARE(cli.files(), before);
        other.release();
        QCOMPARE(cli.run({"measure", "--profile", cli.base}), 0);
        QCOMPARE(cli.rowsInFile(), QStringList{"Mp:1"});
    }

    // Two zadud-cli measuring into one profile at once (two instruments): both rows are kept,
    // or one is refused clearly; never a row silently lost.
    void twoWritersAtOnceLoseNothing()
    {
        JournalCli cli;
        QVERIFY(cli.start());
        sim::Simulator second;
        QVERIFY(second.start());
        for (int address : {21, 22, 23})
            second.instrument().setWord(address, 30);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", cli.dir.path());
        environment.insert("XDG_CONFIG_HOME", cli.dir.filePath(".config"));
        QProcess first;
        QProcess other;
        for (QProcess* process : {&first, &other}) {
            process->setProcessEnvironment(environment);
            process->start(QStringLiteral(ZADUD_CLI_PATH),
                           {"--lang", "en", "--port",
                            (process == &first ? cli.simulator : second).devicePath(), "measure",
                            "--profile", cli.base});
            QVERIFY(process->waitForStarted(10000));
        }
        QTRY_VERIFY_WITH_TIMEOUT(
            first.state() == QProcess::NotRunning && other.state() == QProcess::NotRunning, 60000);
        const QList<int> codes{first.exitCode(), other.exitCode()};
        const int saved = int(codes.count(0));
        const QString errors =
            QString::fromUtf8(first.readAllStandardError() + other.readAllStandardError());
        QVERIFY2(saved == 2 || (saved == 1 && codes.contains(4) &&
                                errors.contains("is being changed by zadud-cli")),
                 qPrintable(errors));
        QCOMPARE(cli.rowsInFile().size(), saved);
    }

    void newProfileOverTheOldOneDropsItsJournal()
    {
        JournalCli cli;
        QVERIFY(cli.start());
        memory_slots::store(cli.simulator.instrument(), 95);
        cli.readoutKilledAt(80);
        QVERIFY(QFile::exists(ProfileJournal::pathFor(cli.base)));
        QCOMPARE(cli.run({"new-profile", "--folder", cli.dir.path(), "--id", "Q7", "--date",
                          "2026-12-12", "--overwrite"}),
                 0);
        QVERIFY(!QFile::exists(ProfileJournal::pathFor(cli.base)));
        QCOMPARE(cli.run({"measure", "--profile", cli.base}), 0);
        QCOMPARE(cli.rowsInFile(), QStringList{"Mp:1"});
    }
};

QTEST_GUILESS_MAIN(JournalCliTest)
#include "tst_journal_cli.moc"
