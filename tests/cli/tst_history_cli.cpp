// zadud-cli history: import, list, trend, report, move and sync, end to end.
#include "cli_fixture.h"
#include "history/history_archive.h"
#include "history_fixture.h"
#include "platform/language.h"
#include "profile_rows.h"

#include <QProcess>
#include <QStandardPaths>

// Runs the history subcommands of the command-line program end to end against a SQLite archive
// file in the fixture's folder, and checks their exit codes, tab-separated output lines and error
// text. Each test writes profiles through HistoryFixture, runs the program through CliFixture, and
// then reads the lines and errors of that run. init deletes the archive before every test, so each
// test starts with no archive. The server test writes the server address into the fixture's ini
// file and starts two separate program processes at once, to check that concurrent syncs leave one
// copy of each test.
class tst_HistoryCli : public QObject {
    Q_OBJECT

    CliFixture cli;
    HistoryFixture fx;

    // The archive lives in the fixture's folder and init deletes it, so it exists only once
    // something in the current test creates it.
    QString archivePath() const { return fx.dir.filePath("history.sqlite"); }
    int history(const QStringList& arguments)
    {
        // Puts --db and this archive before the history subcommand, so every call in a test works
        // on the same archive.
        return cli.run(QStringList{"--db", archivePath(), "history"} + arguments, false);
    }
    void setServer(const QString& address)
    {
        // Writes the ini with only a History section naming the server, so each call replaces the
        // previous address instead of adding to it.
        QFile ini(cli.dir.filePath("zadud.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[History]\nServer=" + address.toUtf8() + "\n");
    }

private slots:
    // Test mode points QStandardPaths at test locations, so the user's own configuration is not
    // read or written.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Without an archive, the first import reports added and list sees only the profiles of this
    // test.
    void init() { QFile::remove(archivePath()); }

    // import reports each profile, list/trend/report show the archive, tab-separated.
    void importListTrendReport()
    {
        // These two profiles of one object are two years apart. L1 goes from 40 to 50, which trend
        // and report show as +25.0: (50 − 40) / 40 = 25 %.
        const QString first =
            fx.writeProfile("Q12", {2020, 5, 4}, {fx.row("L1", 40), fx.row("L2", 42)});
        const QString second =
            fx.writeProfile("Q12", {2022, 5, 4}, {fx.row("L1", 50), fx.row("L2", 42)});
        const QString broken = fx.dir.filePath("profiles/Q12/Q12 2023 1 1");
        // The base name gets only the measurement file, so import finds the pair incomplete and
        // names the missing .hed.
        QFile::copy(second + ".mvs", broken + ".mvs"); // no header beside it
        // One unreadable profile makes the exit status 4 even though the other two are added. The
        // per-profile lines go to output and the count summary goes to errors.
        QCOMPARE(history({"import", fx.dir.filePath("profiles")}), 4);
        QCOMPARE(cli.lines(),
                 QStringList({"added\t" + first, "added\t" + second,
                              "unreadable\t" + broken + "\t" + broken + ".hed is missing"}));
        QVERIFY(cli.errors.contains("2 added, 0 updated, 0 unchanged, 1 unreadable in"));
        QFile::remove(broken + ".mvs");
        // With the broken copy gone, a second import exits 0 and both profiles match what the
        // archive already holds.
        QCOMPARE(history({"import", fx.dir.filePath("profiles")}), 0);
        QCOMPARE(cli.lines(), QStringList({"unchanged\t" + first, "unchanged\t" + second}));

        // The object id is given in lower case and still matches Q12. The fields are object, kind,
        // date, person, row count and base name.
        QCOMPARE(history({"list", "--object", "q12"}), 0);
        QCOMPARE(cli.lines(), QStringList({"Q12\tBreaker\t2020-05-04\tKim\t2\t" + first,
                                           "Q12\tBreaker\t2022-05-04\tKim\t2\t" + second}));

        QCOMPARE(history({"trend", "Q12", "--point", "L1"}), 0);
        // The first test has no earlier one, so its last three fields are empty. The second test
        // has one empty field and then +25.0 twice, from 40 to 50.
        QCOMPARE(cli.lines(),
                 QStringList({"2020-05-04\tL1\t40.00\tuOhm\t99.8\t23.1\t\t\t",
                              "2022-05-04\tL1\t50.00\tuOhm\t99.8\t23.1\t\t+25.0\t+25.0"}));

        // The latest Q12 test is from 2022, which is more than twelve months before the run, so
        // the object is marked overdue. Report gives one line per object, with the latest date and
        // row count.
        QCOMPARE(history({"report", "--older-than", "12"}), 0);
        QCOMPARE(cli.lines(), QStringList({"Q12\t2022-05-04\t2\tunknown\t+25.0\t+25.0\toverdue"}));
    }

    // A profile the archive refuses is named with the reason; the others are recorded.
    void importNamesARefusedProfile()
    {
        // The archive is created first so that refuseRows has an archive to set up. The second
        // day's profile carries a point named REFUSED, and import names that profile as
        // unrecorded.
        QVERIFY(
            HistoryArchive::open(ArchiveAddress::file(archivePath()), language::English, nullptr));
        QVERIFY(HistoryFixture::refuseRows(ArchiveAddress::file(archivePath())));
        QStringList bases;
        for (int day = 1; day <= 3; ++day)
            bases.append(fx.writeProfile("K1", {2024, 2, day},
                                         {fx.row(day == 2 ? "REFUSED" : "L1", 30)}, "refusing"));
        // The refused profile makes the exit status 4, but the third profile is still added after
        // it.
        QCOMPARE(history({"import", fx.dir.filePath("refusing")}), 4);
        const QStringList lines = cli.lines();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], "added\t" + bases[0]);
        QVERIFY2(lines[1].startsWith("unrecorded\t" + bases[1] + "\t") &&
                     lines[1].contains("refused"),
                 qPrintable(lines[1]));
        QCOMPARE(lines[2], "added\t" + bases[2]);
        QCOMPARE(history({"list", "--object", "K1"}), 0);
        // Only the two recorded profiles are listed.
        QCOMPARE(cli.lines().size(), 2);
    }

    // move mends a mistyped object id in the archive only, and says so.
    void moveLeavesTheFiles()
    {
        const QString base = fx.writeProfile("Q99", {2021, 1, 1}, {fx.row("L1", 40)}, "move");
        // import also accepts a single base name instead of a folder.
        QCOMPARE(history({"import", base}), 0);
        QCOMPARE(history({"move", "Q99", "Q98"}), 0);
        QCOMPARE(cli.lines(), QStringList{"moved\t1\tQ99\tQ98"});
        QVERIFY(cli.errors.contains("the profile files are not touched"));
        // The measurement file stays under its old name, so only the archive carries Q98.
        QVERIFY(QFileInfo::exists(base + ".mvs"));
        QCOMPARE(history({"list", "--object", "Q98"}), 0);
        QCOMPARE(cli.lines().size(), 1);
    }

    // Every save of the command line records the test as it was saved, side file included; a
    // history that cannot be written never fails the save and is said once.
    void savesAreRecorded()
    {
        // new-profile prints the base name of the profile it creates as its first line. The
        // commands below use that name.
        QCOMPARE(cli.run({"new-profile", "--folder", fx.dir.filePath("saved"), "--id", "R5",
                          "--date", "2026-12-12"},
                         false),
                 0);
        const QString base = cli.lines().value(0);
        // A demo measurement run with --db saves the profile and records it in the archive without
        // any history import.
        QCOMPARE(cli.run({"--db", archivePath(), "--demo", "measure", "--profile", base}, false),
                 0);
        QCOMPARE(history({"list", "--object", "R5"}), 0);
        QCOMPARE(cli.lines().size(), 1);
        // Fields 4 and 5 of the list line are the row count, 1 after one measurement, and the base
        // name.
        QCOMPARE(cli.lines()[0].section('\t', 4, 5), "1\t" + base);
        // Setting limits changes the side file, and that save is recorded as well. This is why the
        // import below reports unchanged rather than updated.
        QCOMPARE(
            cli.run({"--db", archivePath(), "limits", base, "--default", "999", "mOhm"}, false), 0);
        // The archive's current version is the files as they are now.
        QCOMPARE(history({"import", base}), 0);
        QCOMPARE(cli.lines(), QStringList{"unchanged\t" + base});

        const QString damaged = fx.dir.filePath("damaged.sqlite");
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // These 4096 'z' bytes make a file that exists but is not an SQLite database.
        file.write(QByteArray(4096, 'z'));
        file.close();
        // The measurement still exits 0 when the archive is unusable.
        QVERIFY2(cli.run({"--db", damaged, "--demo", "measure", "--profile", base}, false) == 0,
                 qPrintable(cli.errors));
        // The history warning is the only program message in the errors.
        QCOMPARE(cli.errors.count("zadud-cli:"), 1);
        QVERIFY2(cli.errors.contains("The test is not in the test history"),
                 qPrintable(cli.errors));
        QCOMPARE(profile_rows::pointsInFile(base).size(), 2); // the row is saved all the same
    }

    // A profile moved to another folder keeps its previous test through the archive; without
    // the archive only its own folder counts.
    void previousTestFromTheArchive()
    {
        // The old test is only in the archive and lives in a different folder. compare on the
        // moved profile finds it there and exits 6 for the rise from 40 to 50.
        const QString old = fx.writeProfile("Q7", {2020, 3, 1}, {fx.row("L1", 40)}, "old");
        QCOMPARE(history({"import", old}), 0);
        const QString moved = fx.writeProfile("Q7", {2022, 3, 1}, {fx.row("L1", 50)}, "moved");
        QCOMPARE(cli.run({"--db", archivePath(), "compare", moved}, false), 6); // a 25 % rise
        QVERIFY2(cli.lines().contains("previous=Q7 2020-03-01 " + old), qPrintable(cli.out));
        QVERIFY2(cli.out.contains("+25.0") && cli.out.contains("rise"), qPrintable(cli.out));

        const QString empty = fx.dir.filePath("empty.sqlite");
        // With an archive path that does not exist, compare finds no previous test and exits 7.
        QCOMPARE(cli.run({"--db", empty, "compare", moved}, false), 7);
        QVERIFY(cli.lines().contains("previous=none"));
        QVERIFY(!QFileInfo::exists(empty)); // looking never creates an archive
    }

    // Each row gives the arguments, the expected exit status and a fragment of the single error
    // message. In the test, @damaged is replaced by the path of the damaged file.
    void usageAndUnusableArchives_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown word")
            << QStringList{"history", "frob"} << 2 << "history takes import";
        QTest::newRow("option of another") << QStringList{"history", "list", "--point", "L1"} << 2
                                           << "history list takes no --point";
        QTest::newRow("months") << QStringList{"history", "report", "--older-than", "x"} << 2
                                << "--older-than takes";
        // An address that carries a password is refused with exit 2, and the message names
        // .pgpass.
        QTest::newRow("password in address")
            << QStringList{"--db", "postgresql://kim:pw@h/z", "history", "list"} << 2 << ".pgpass";
        // The test's ini names no server here, so sync stops with exit 2.
        QTest::newRow("no server set")
            << QStringList{"history", "sync"} << 2 << "no history server";
        QTest::newRow("damaged file")
            << QStringList{"--db", "@damaged", "history", "list"} << 4 << "file is not a database";
    }
    void usageAndUnusableArchives()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        // The damaged file is written for every row, although only the last row uses it.
        const QString damaged = fx.dir.filePath("damaged.sqlite");
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'z'));
        file.close();
        arguments.replaceInStrings("@damaged", damaged);
        // Rows that do not give their own --db are run against the test archive.
        if (!arguments.contains("--db"))
            arguments = QStringList{"--db", archivePath()} + arguments;
        QCOMPARE(cli.run(arguments, false), status);
        QVERIFY2(cli.errors.contains(message), qPrintable(cli.errors));
        // Each failure produces exactly one program message.
        QCOMPARE(cli.errors.count("zadud-cli:"), 1);
    }

    // A server that does not answer: exit 3, the tests stay queued; two syncs at once then
    // leave one copy of each test on the server and an empty queue.
    void syncToTheServer()
    {
        // When fresh returns no address, a failure already recorded inside it ends the test.
        // Otherwise the server cases are skipped.
        const auto address = fx.fresh("postgresql");
        if (!address) {
            if (QTest::currentTestFailed())
                return;
            QSKIP("the PostgreSQL server binaries are not installed: the server cases are skipped");
        }
        QString refused = address->text();
        // The port is replaced by one past the server's, so the first sync gets no answer.
        refused.replace(QString::number(address->port), QString::number(fx.server->port() + 1));
        setServer(refused);
        // Eight tests of S7 are written, with two rows each. L1 differs from day to day.
        for (int day = 1; day <= 8; ++day)
            fx.writeProfile("S7", {2024, 2, day}, {fx.row("L1", 30 + day), fx.row("L2", 31)},
                            "sync");
        QCOMPARE(history({"import", fx.dir.filePath("sync")}), 0);
        // Exit 3 leaves all eight tests waiting in the queue.
        QCOMPARE(history({"sync"}), 3);
        QVERIFY(cli.errors.contains("8 tests wait to be pushed"));

        setServer(address->text());
        // The spawned processes look for their settings under HOME and XDG_CONFIG_HOME, so the ini
        // is copied into .config/zadud of a temporary home.
        QTemporaryDir home;
        QDir().mkpath(home.filePath(".config/zadud"));
        QVERIFY(
            QFile::copy(cli.dir.filePath("zadud.ini"), home.filePath(".config/zadud/zadud.ini")));
        QList<QProcess*> syncs;
        for (int i = 0; i < 2; ++i) {
            auto* process = new QProcess(this);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("HOME", home.path());
            environment.insert("XDG_CONFIG_HOME", home.filePath(".config"));
            process->setProcessEnvironment(environment);
            syncs.append(process);
        }
        // Both processes are started before either is waited on, so their syncs overlap.
        for (QProcess* process : syncs)
            process->start(ZADUD_CLI_PATH, {"--db", archivePath(), "history", "sync"});
        for (QProcess* process : syncs) {
            QVERIFY(process->waitForFinished(60000));
            QVERIFY2(process->exitCode() == 0, process->readAllStandardError().constData());
        }
        QString error;
        // The server archive is opened directly: eight tests, each with two rows and a single
        // version, means neither sync pushed a duplicate.
        auto server = HistoryArchive::open(*address, language::English, &error);
        QVERIFY2(server, qPrintable(error));
        const auto listed = server->list("S7");
        QCOMPARE(listed->size(), 8);
        for (const ListedTest& test : *listed) {
            QCOMPARE(test.rows, 2);
            QCOMPARE(server->versions("S7", test.baseName)->size(), 1);
        }
        // A third sync has nothing left to push and prints no lines.
        QCOMPARE(history({"sync"}), 0);
        QVERIFY(cli.lines().isEmpty());
        QVERIFY(cli.errors.contains("0 pushed to " + address->text() + ", 0 wait"));
        // Listing with the server address as --db reads the server directly.
        QCOMPARE(cli.run({"--db", address->text(), "history", "list", "--object", "S7"}, false), 0);
        QCOMPARE(cli.lines().size(), 8);
    }
};

QTEST_GUILESS_MAIN(tst_HistoryCli)
#include "tst_history_cli.moc"
