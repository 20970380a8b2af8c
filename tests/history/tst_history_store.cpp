// The archive's store cases, each run on SQLite and on a private PostgreSQL server.
#include "history/archived_previous_tests.h"
#include "history/history_archive.h"
#include "history/history_recorder.h"
#include "history/history_sync.h"
#include "history/history_trend.h"
#include "history_fixture.h"
#include "platform/language.h"
#include "profile_rows.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>

#include <future>

using Outcome = HistoryArchive::Outcome;

namespace {

// Opens with English messages. On failure the reason is logged with qWarning, so a failing
// QVERIFY(archive) shows why, and null is returned.
std::unique_ptr<HistoryArchive> openOrFail(const ArchiveAddress& address)
{
    QString error;
    auto archive = HistoryArchive::open(address, language::English, &error);
    if (!archive)
        qWarning("%s", qPrintable(error));
    return archive;
}

// Makes the archive look written by a newer program.
bool raiseSchema(const ArchiveAddress& address)
{
    // 99 lies above schema 1, which this program reports, so the next open of the archive takes
    // the read-only path.
    return HistoryFixture::runSql(address,
                                  {"UPDATE archive_info SET value = '99' WHERE name = 'schema'"});
}

TestVersion versionOf(const QString& base)
{
    // Reads the files under base on each call, so calling it after rewriting a profile gives the
    // new contents and hash.
    return *test_version::read(base, language::English).version;
}

} // namespace

class tst_HistoryStore : public QObject {
    Q_OBJECT

    HistoryFixture fx;

private slots:
    // Test mode points QStandardPaths at test locations, so default paths do not reach the user's
    // own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Same contents change nothing; more rows or other limits make a new current version and
    // keep the earlier; files gone back to an earlier version make it current again.
    void versionsOfOneTest_data() { addBackends(); }
    void versionsOfOneTest()
    {
        FRESH_ARCHIVE(fx, address);
        auto archive = openOrFail(*address);
        QVERIFY(archive);
        const QDate day(2025, 3, 1);
        const QString base = fx.writeProfile("Q7", day, {fx.row("L1", 40)});
        // Recording the same files twice gives Added first and Unchanged second: the second call
        // sees the same contents and adds nothing.
        QCOMPARE(archive->record(versionOf(base), false).outcome, Outcome::Added);
        QCOMPARE(archive->record(versionOf(base), false).outcome, Outcome::Unchanged);
        const TestVersion first = versionOf(base);

        // A second row makes new contents, hence a second version. The 50 uOhm limit written to
        // the side file then makes a third.
        fx.writeProfile("Q7", day, {fx.row("L2", 41), fx.row("L1", 40)});
        QCOMPARE(archive->record(versionOf(base), false).outcome, Outcome::Updated);
        AssessmentSettings limits;
        limits.defaultLimit = ResistanceLimit{50, "uOhm"};
        QVERIFY(!side_file::save(base, limits));
        QCOMPARE(archive->record(versionOf(base), false).outcome, Outcome::Updated);

        // The lookup ignores surrounding blanks and letter case, so " q7 " finds Q7. Versions come
        // oldest first: the first keeps the single row, the second's parent is the first's hash,
        // and the third carries the side file with 50.
        const auto versions = archive->versions(" q7 ", QFileInfo(base).fileName());
        QVERIFY(versions);
        QCOMPARE(versions->size(), 3);
        QCOMPARE(versions->at(0).rows.size(), 1);
        QCOMPARE(versions->at(0).rows[0].fields, first.rows[0].fields);
        QCOMPARE(versions->at(1).parentHash, first.hash);
        QVERIFY(versions->at(2).sideFile.contains("50"));
        QCOMPARE(versions->at(2).comments, QStringList{"a comment"});

        // The list has one entry per test, showing the current version's two rows, the object
        // type, the date and no conflict.
        auto listed = archive->list();
        QVERIFY(listed);
        QCOMPARE(listed->size(), 1);
        QCOMPARE(listed->at(0).rows, 2);
        QCOMPARE(listed->at(0).objectType, QStringLiteral("Breaker"));
        QCOMPARE(listed->at(0).date, day);
        QVERIFY(!listed->at(0).conflict);

        // Back to the first contents: that version is current again, no copy is added.
        QFile::remove(side_file::pathFor(base));
        // Removing the side file and rewriting the one row restores exactly the first files. That
        // version becomes current again (Updated), the count stays three, and the list shows 1
        // row.
        fx.writeProfile("Q7", day, {fx.row("L1", 40)});
        QCOMPARE(archive->record(versionOf(base), false).outcome, Outcome::Updated);
        QCOMPARE(archive->versions("Q7", QFileInfo(base).fileName())->size(), 3);
        QCOMPARE(archive->list()->at(0).rows, 1);
    }

    // Input reaches the database as bound values only.
    void hostileTextIsStoredAsText_data() { addBackends(); }
    void hostileTextIsStoredAsText()
    {
        FRESH_ARCHIVE(fx, address);
        auto archive = openOrFail(*address);
        QVERIFY(archive);
        // Quotes and comment markers in the id and the line name must come back unchanged, both on
        // lookup and as the target of move.
        const QString hostile = QStringLiteral("Q1'; DROP TABLE tests;--");
        const QString base = fx.writeProfile(hostile, {2025, 4, 2}, {fx.row("L1'--", 40)});
        QCOMPARE(archive->record(versionOf(base), false).outcome, Outcome::Added);
        const auto listed = archive->list(hostile);
        QVERIFY(listed);
        QCOMPARE(listed->size(), 1);
        QCOMPARE(listed->at(0).objectId, hostile);
        QCOMPARE(archive->tests(hostile, "L1'--")->at(0).rows.size(), 1);
        // value_or(-1) keeps a failed move apart from a move of 0 tests.
        QCOMPARE(archive->move(hostile, QStringLiteral("x' OR '1'='1")).value_or(-1), 1);
        QCOMPARE(archive->list()->at(0).objectId, QStringLiteral("x' OR '1'='1"));
    }

    // A batch where one test cannot be written: that test is absent, whole (nothing of it stays,
    // its test entry included), its result says why, and the others are recorded; the same
    // batch again changes nothing.
    void batchWithARefusedTest_data() { addBackends(); }
    void batchWithARefusedTest()
    {
        FRESH_ARCHIVE(fx, address);
        auto archive = openOrFail(*address);
        QVERIFY(archive);
        // After refuseRows, day 3's profile, whose second row is named REFUSED, is the one
        // expected to fail.
        QVERIFY(HistoryFixture::refuseRows(*address));
        QList<TestVersion> batch;
        for (int day = 1; day <= 5; ++day)
            batch.append(versionOf(fx.writeProfile(
                "R1", {2025, 10, day},
                {fx.row("L1", 30 + day), fx.row(day == 3 ? "REFUSED" : "L2", 40)})));
        // With true, recorded tests also go on the push queue, so four of the five end up there.
        const QList<HistoryArchive::Recorded> recorded = archive->recordAll(batch, true);
        QCOMPARE(recorded.size(), 5);
        // Index 2, day 3, has no outcome, and every other test is Added.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(recorded[i].outcome, i == 2 ? std::nullopt : std::optional(Outcome::Added));
        QVERIFY2(recorded[2].error.contains("refused"), qPrintable(recorded[2].error));

        const auto tests = archive->tests("R1");
        QVERIFY(tests);
        QCOMPARE(tests->size(), 4);
        for (const ArchivedTest& test : *tests) {
            // Nothing of the refused test remains: four tests, each with both rows, no version of
            // day 3, and a tests table count of 4 checked further down.
            QVERIFY(test.baseName != batch[2].baseName);
            QCOMPARE(test.rows.size(), 2);
        }
        QCOMPARE(archive->versions("R1", batch[2].baseName)->size(), 0);
        QVERIFY(archive->holds("R1"));
        QCOMPARE(archive->queued()->size(), 4);

        // Running the batch again without day 3 gives Unchanged throughout and does not queue
        // anything twice.
        batch.removeAt(2);
        for (const HistoryArchive::Recorded& again : archive->recordAll(batch, true))
            QCOMPARE(again.outcome, Outcome::Unchanged);
        QCOMPARE(archive->queued()->size(), 4);
        QVariant entries;
        QVERIFY(HistoryFixture::runSql(*address, {"SELECT count(*) FROM tests"}, &entries));
        QCOMPARE(entries.toInt(), 4);
    }

    // Two laptops: the same version pushed by both is one copy; different versions of one test
    // are both kept, the later push is current, and the list marks the conflict.
    void twoMachinesPush_data() { addBackends(); }
    void twoMachinesPush()
    {
        FRESH_ARCHIVE(fx, address);
        auto server = openOrFail(*address);
        QVERIFY(server);
        // Each laptop is its own SQLite file, opened apart from the server archive.
        auto laptopA = openOrFail(ArchiveAddress::file(fx.dir.filePath(backend + "-a.sqlite")));
        auto laptopB = openOrFail(ArchiveAddress::file(fx.dir.filePath(backend + "-b.sqlite")));
        QVERIFY(laptopA && laptopB);

        const QDate day(2025, 5, 6);
        // Folder a on both laptops gives identical files and so one hash.
        const QString shared = fx.writeProfile("T1", day, {fx.row("L1", 30)}, "a");
        QVERIFY(laptopA->record(versionOf(shared), true).outcome);
        QVERIFY(laptopB->record(versionOf(shared), true).outcome);
        // A saves again: its new version replaces its own earlier one, no conflict.
        fx.writeProfile("T1", day, {fx.row("L2", 31), fx.row("L1", 30)}, "a");
        QVERIFY(laptopA->record(versionOf(shared), true).outcome);
        // A push has succeeded when its error is empty. The shared first version arrives twice yet
        // is stored once, and A's second version is added, making two in all, with A's two rows
        // current.
        QVERIFY(history_sync::pushQueue(*laptopA, *server).error.isEmpty());
        QVERIFY(history_sync::pushQueue(*laptopB, *server).error.isEmpty());
        QCOMPARE(server->versions("T1", QFileInfo(shared).fileName())->size(), 2);
        QVERIFY(!server->list()->at(0).conflict);
        QCOMPARE(server->list()->at(0).rows, 2);
        QCOMPARE(laptopA->queued()->size(), 0);

        // B tests the same object that day with other readings.
        const QString other = fx.writeProfile("T1", day, {fx.row("L1", 99)}, "b");
        QVERIFY(laptopB->record(versionOf(other), true).outcome);
        QVERIFY(history_sync::pushQueue(*laptopB, *server).error.isEmpty());
        const auto listed = server->list();
        QCOMPARE(listed->size(), 1);
        QVERIFY(listed->at(0).conflict);
        QCOMPARE(listed->at(0).basePath, QFileInfo(other).absoluteFilePath());
        QCOMPARE(server->versions("T1", QFileInfo(shared).fileName())->size(), 3);
    }

    // Pushes of the same versions at the same time, each on its own connection: one copy each.
    void simultaneousPushesLeaveOneCopy_data() { addBackends(); }
    void simultaneousPushesLeaveOneCopy()
    {
        FRESH_ARCHIVE(fx, address);
        QVERIFY(openOrFail(*address));
        QList<TestVersion> versions;
        for (int day = 1; day <= 12; ++day)
            versions.append(versionOf(fx.writeProfile("C1", {2024, 1, day}, {fx.row("L1", day)})));
        // Each call opens its own archive, so each thread pushes over its own connection. Both
        // threads get an outcome for all twelve versions, yet each version is stored once.
        const auto pushAll = [&] {
            QString error;
            auto archive = HistoryArchive::open(*address, language::English, &error);
            int done = 0;
            for (const TestVersion& version : versions)
                done += archive && archive->push(version).outcome ? 1 : 0;
            return done;
        };
        std::future<int> first = std::async(std::launch::async, pushAll);
        std::future<int> second = std::async(std::launch::async, pushAll);
        QCOMPARE(first.get(), 12);
        QCOMPARE(second.get(), 12);
        auto archive = openOrFail(*address);
        QCOMPARE(archive->list("C1")->size(), 12);
        for (const TestVersion& version : versions)
            QCOMPARE(archive->versions("C1", version.baseName)->size(), 1);
    }

    // The previous test is the newest strictly earlier one of the same object, from the archive
    // wherever its folder, or from the profile's own folder; the first test is the baseline.
    void previousAndFirstTest_data() { addBackends(); }
    void previousAndFirstTest()
    {
        FRESH_ARCHIVE(fx, address);
        auto archive = openOrFail(*address);
        QVERIFY(archive);
        // Three B9 tests in folders x, y and z, dated 2020, 2022 and 2024 with values 10, 12 and
        // 15, plus an unrelated OTHER test, are all recorded.
        for (const auto& [folder, date, value] :
             {std::tuple{"x", QDate(2020, 6, 1), 10.0}, std::tuple{"y", QDate(2022, 6, 1), 12.0},
              std::tuple{"z", QDate(2024, 6, 1), 15.0}})
            QVERIFY(
                archive
                    ->record(versionOf(fx.writeProfile("B9", date, {fx.row("L1", value)}, folder)),
                             false)
                    .outcome);
        QVERIFY(
            archive->record(versionOf(fx.writeProfile("OTHER", {2023, 1, 1}, {})), false).outcome);
        // The earliest B9 test, 2020, is the baseline.
        QCOMPARE((*archive->first("B9"))->date, QDate(2020, 6, 1));

        // A test in another folder finds its previous test in the archive; a newer one in its
        // own folder that the archive never saw wins.
        const ArchivedPreviousTests source(*address);
        // The data tag in the folder name keeps the two backend rows from sharing one folder.
        const QString elsewhere = QStringLiteral("w-") + QTest::currentDataTag();
        const QString moved = QFileInfo(fx.writeProfile("B9", {2025, 6, 1}, {}, elsewhere)).path();
        // Previous of a test dated 2024-06-01: only strictly earlier dates count, so the 2024 test
        // is skipped and the 2022 one from folder y is found in the archive, with " b9" matching
        // B9.
        const auto previous = source.previousOf(moved + "/B9 2024 6 1", " b9", QDate(2024, 6, 1));
        QVERIFY(previous);
        QCOMPARE(previous->date, QDate(2022, 6, 1));
        QCOMPARE(previous->objectId, QStringLiteral("B9"));
        QVERIFY(previous->basePath.contains("/y/B9/"));
        QCOMPARE(previous->rows.size(), 1);
        // 2020 has nothing earlier, and B10 has no tests, so both lookups give nothing.
        QVERIFY(!source.previousOf(moved + "/B9 2020 6 1", "B9", QDate(2020, 6, 1)));
        QVERIFY(!source.previousOf(moved + "/B10 2024 6 1", "B10", QDate(2024, 6, 1)));
        // A 2023 profile in the test's own folder, never recorded, is newer than 2022 and is taken
        // instead.
        fx.writeProfile("B9", {2023, 1, 1}, {fx.row("L1", 13)}, elsewhere);
        QCOMPARE(source.previousOf(moved + "/B9 2024 6 1", "B9", QDate(2024, 6, 1))->date,
                 QDate(2023, 1, 1));

        const auto tests = archive->tests("B9", "L1");
        // From 12 to 15 is +25.0 against the previous test, and from 10 to 15 is +50.0 against the
        // first. The first line has no change against itself.
        const QList<history_trend::Line> lines = history_trend::lines(*tests, false);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(history_trend::percentText(lines[2].changePrevious), QStringLiteral("+25.0"));
        QCOMPARE(history_trend::percentText(lines[2].changeFirst), QStringLiteral("+50.0"));
        QVERIFY(!lines[0].changeFirst);
    }

    // move: the archive only, and never onto a test the new id has already.
    void moveObject_data() { addBackends(); }
    void moveObject()
    {
        FRESH_ARCHIVE(fx, address);
        auto archive = openOrFail(*address);
        QVERIFY(archive);
        QVERIFY(
            archive->record(versionOf(fx.writeProfile("Q12", {2025, 1, 2}, {})), false).outcome);
        QVERIFY(
            archive->record(versionOf(fx.writeProfile("Q21", {2025, 1, 3}, {})), false).outcome);
        // The old id matches ignoring case, so "q12" moves Q12's one test, and Q21 then lists two.
        // An id with no tests moves 0.
        QCOMPARE(archive->move("q12", "Q21").value_or(-1), 1);
        QCOMPARE(archive->list("Q21")->size(), 2);
        QCOMPARE(archive->list("Q12")->size(), 0);
        QCOMPARE(archive->move("nothing", "Q21").value_or(-1), 0);
    }

    // A newer program's archive opens read-only with a message; nothing is written to it.
    void newerSchemaOpensReadOnly_data() { addBackends(); }
    void newerSchemaOpensReadOnly()
    {
        FRESH_ARCHIVE(fx, address);
        const QString base = fx.writeProfile("N1", {2025, 2, 2}, {});
        {
            // The first open sits in its own scope, so that archive is closed before the schema is
            // raised.
            auto archive = openOrFail(*address);
            QVERIFY(archive);
            QCOMPARE(archive->schemaVersion(), 1);
            QVERIFY(!archive->isReadOnly());
        }
        QVERIFY(raiseSchema(*address));
        auto archive = openOrFail(*address);
        QVERIFY(archive);
        QVERIFY(archive->isReadOnly());
        QVERIFY(archive->readOnlyNotice().contains("newer program"));
        // In read-only mode, record gives no outcome while listing still works.
        QVERIFY(!archive->record(versionOf(base), false).outcome);
        QVERIFY(archive->list());
    }

    // The server stops in the middle of a push: what was pushed is whole, the rest stays queued,
    // and the next push completes it.
    void serverStoppedDuringSync()
    {
        const std::optional<ArchiveAddress> address = fx.fresh(QStringLiteral("postgresql"));
        // Without an address, either fixture setup has already failed the test, or the server
        // binaries are absent and the case is skipped.
        if (!address) {
            if (QTest::currentTestFailed())
                return;
            QSKIP("the PostgreSQL server binaries are not installed: the server cases are skipped");
        }
        // Local SQLite archive holding the push queue: five S1 tests of 20 rows each are queued.
        auto local = openOrFail(ArchiveAddress::file(fx.dir.filePath("queue.sqlite")));
        QVERIFY(local);
        QList<MeasurementRecord> rows;
        for (int i = 0; i < 20; ++i)
            rows.append(fx.row(QStringLiteral("P%1").arg(i), 10 + i));
        for (int day = 1; day <= 5; ++day)
            QVERIFY(local->record(versionOf(fx.writeProfile("S1", {2025, 7, day}, rows)), true)
                        .outcome);
        {
            auto server = openOrFail(*address);
            QVERIFY(server);
            // The server is stopped as soon as the day-2 test has an outcome, so days 1 and 2
            // reach the server and days 3 to 5 stay queued.
            const history_sync::Result broken =
                history_sync::pushQueue(*local, *server, [&](const history_sync::Step& step) {
                    if (step.outcome && step.baseName == "S1 2025 7 2")
                        fx.server->stop();
                });
            QVERIFY(!broken.error.isEmpty());
            QCOMPARE(broken.waiting, 3);
        }
        // After restart the server holds exactly the two pushed tests whole. The next push sends
        // the remaining three, leaving five tests of 20 rows, and P19 appears in all five.
        QVERIFY(fx.server->start());
        auto server = openOrFail(*address);
        QVERIFY(server);
        QCOMPARE(server->list("S1")->size(), 2);
        const history_sync::Result done = history_sync::pushQueue(*local, *server);
        QVERIFY2(done.error.isEmpty(), qPrintable(done.error));
        QCOMPARE(done.waiting, 0);
        const auto listed = server->list("S1");
        QCOMPARE(listed->size(), 5);
        for (const ListedTest& test : *listed)
            QCOMPARE(test.rows, 20);
        QCOMPARE(server->tests("S1", "P19")->size(), 5);
    }

    // A damaged or locked archive file: one message, the test waits, the files are untouched;
    // a lock that goes away lets the next record take the waiting tests in.
    void unusableFileIsSaidOnce_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("damaged") << false;
        QTest::newRow("locked") << true;
    }
    void unusableFileIsSaidOnce()
    {
        QFETCH(bool, locked);
        // One file per data row, so the damaged and locked cases never share a path.
        const QString path = fx.dir.filePath(QStringLiteral("bad-%1.sqlite").arg(locked));
        std::optional<QSqlDatabase> holder;
        // Locked row: the archive is created first. A second connection then opens an exclusive
        // transaction with an uncommitted delete, which holds the file for as long as the
        // transaction stays open.
        if (locked) {
            QVERIFY(openOrFail(ArchiveAddress::file(path)));
            holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
            holder->setDatabaseName(path);
            QVERIFY(holder->open());
            QVERIFY(QSqlQuery(*holder).exec("BEGIN EXCLUSIVE"));
            QVERIFY(QSqlQuery(*holder).exec("DELETE FROM push_queue"));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Damaged row: 8192 bytes of one filler byte, with no database content.
            file.write(QByteArray(8192, '\x5a'));
        }
        const QString one = fx.writeProfile("F1", {2025, 8, 1}, {fx.row("L1", 20)});
        const QString two = fx.writeProfile("F1", {2025, 8, 2}, {fx.row("L1", 21)});
        // Saved to prove that recording leaves the profile's measurement file untouched.
        const QByteArray before = profile_rows::contentOf(one + ".mvs");
        HistoryRecorder recorder({ArchiveAddress::file(path), std::nullopt});
        QSignalSpy said(&recorder, &HistoryRecorder::problem);
        recorder.record(one);
        recorder.record(two);
        recorder.waitUntilDone();
        // Two records raise one problem, and both tests wait. QTRY_COMPARE lets the signal arrive
        // through the event loop.
        QCOMPARE(recorder.problems().size(), 1);
        QCOMPARE(recorder.waiting(), 2);
        QTRY_COMPARE(said.size(), 1);
        QCOMPARE(profile_rows::contentOf(one + ".mvs"), before);
        if (!locked)
            return;
        // The rollback releases the lock. reset() destroys the last QSqlDatabase copy before
        // removeDatabase, as Qt expects for removing a connection.
        QVERIFY(QSqlQuery(*holder).exec("ROLLBACK"));
        holder->close();
        holder.reset();
        QSqlDatabase::removeDatabase("holder");
        // The next record finds the file usable and takes the two waiting tests in as well, three
        // in all.
        recorder.record(fx.writeProfile("F1", {2025, 8, 3}, {}));
        recorder.waitUntilDone();
        QCOMPARE(recorder.waiting(), 0);
        QCOMPARE(openOrFail(ArchiveAddress::file(path))->list("F1")->size(), 3);
    }

    // A version's hash is the SHA-256 of its files as archives written before have it: each
    // file's size, a colon and its bytes, a missing side file as "-missing-".
    void hashIsTheFilesSha256()
    {
        const QString base = fx.writeProfile("H1", {2025, 1, 2}, {fx.row("L1", 20)}, "hash");
        QCryptographicHash expected(QCryptographicHash::Sha256);
        // Files are hashed in the order .hed, .cmt, .mvs, each as its size, a colon and its bytes:
        // a 5-byte file adds "5:" and then its five bytes. No side file was written, so
        // "-missing-" ends the input.
        for (const char* extension : {".hed", ".cmt", ".mvs"}) {
            const QByteArray bytes = profile_rows::contentOf(base + extension);
            expected.addData(QByteArray::number(bytes.size()) + ':' + bytes);
        }
        expected.addData(QByteArrayView("-missing-"));
        QCOMPARE(versionOf(base).hash, QString::fromLatin1(expected.result().toHex()));
    }

    // The archive's own messages are in the caller's language; the driver's reasons stay its own.
    void messagesSpeakTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("notRecorded");
        QTest::addColumn<QString>("readOnly");
        QTest::addColumn<QString>("password");
        QTest::newRow("de") << int(language::German)
                            << "Die Prüfung ist nicht in der Prüfhistorie: die Prüfhistorie %1 "
                               "kann nicht geöffnet werden: "
                            << "Die Prüfhistorie %1 wurde von einem neueren Programm geschrieben "
                               "(Schema 99, dieses Programm kennt 1): sie wird nur zum Lesen "
                               "geöffnet."
                            << "die Adresse enthält ein Passwort: geben Sie es stattdessen in "
                               "~/.pgpass oder PGPASSWORD an";
        QTest::newRow("en") << int(language::English)
                            << "The test is not in the test history: the test history %1 cannot "
                               "be opened: "
                            << "The test history %1 was written by a newer program (schema 99, "
                               "this program knows 1): it is opened read-only."
                            << "the address holds a password: give it in ~/.pgpass or PGPASSWORD "
                               "instead";
        QTest::newRow("fr") << int(language::French)
                            << "L'essai n'est pas dans l'historique des essais : l'historique des "
                               "essais %1 ne peut pas être ouvert : "
                            << "L'historique des essais %1 a été écrit par un programme plus "
                               "récent (schéma 99, ce programme connaît 1) : il est ouvert en "
                               "lecture seule."
                            << "l'adresse contient un mot de passe : indiquez-le plutôt dans "
                               "~/.pgpass ou PGPASSWORD";
        QTest::newRow("it") << int(language::Italian)
                            << "La prova non è nello storico delle prove: lo storico delle prove "
                               "%1 non può essere aperto: "
                            << "Lo storico delle prove %1 è stato scritto da un programma più "
                               "recente (schema 99, questo programma conosce 1): viene aperto in "
                               "sola lettura."
                            << "l'indirizzo contiene una password: indicarla invece in ~/.pgpass "
                               "o PGPASSWORD";
    }
    void messagesSpeakTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, notRecorded);
        QFETCH(QString, readOnly);
        QFETCH(QString, password);

        const QString damaged = fx.dir.filePath(QStringLiteral("damaged-%1.sqlite").arg(language));
        {
            QFile file(damaged);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(8192, '\x5a'));
        }
        // The recorder gets the row's language, so its own message is localised.
        HistoryRecorder recorder({ArchiveAddress::file(damaged), std::nullopt, true, language});
        recorder.record(fx.writeProfile("L1", {2025, 9, 1}, {}));
        recorder.waitUntilDone();
        QCOMPARE(recorder.problems().size(), 1);
        const QString problem = recorder.problems().first();
        // %1 is the file path. The message must start with the localised text and continue with
        // the driver's reason.
        QVERIFY2(problem.startsWith(notRecorded.arg(damaged)), qPrintable(problem));
        QVERIFY2(problem.size() > notRecorded.arg(damaged).size(), "the driver's reason is kept");

        const ArchiveAddress newer =
            ArchiveAddress::file(fx.dir.filePath(QStringLiteral("newer-%1.sqlite").arg(language)));
        QVERIFY(openOrFail(newer));
        QVERIFY(raiseSchema(newer));
        QString error;
        const auto archive = HistoryArchive::open(newer, language, &error);
        QVERIFY2(archive, qPrintable(error));
        // %1 in the read-only notice is the archive's path.
        QCOMPARE(archive->readOnlyNotice(), readOnly.arg(newer.path));

        // The password refusal is localised as well, and error carries that row's exact text.
        QVERIFY(!ArchiveAddress::parse("postgresql://kim:secret@db/zadud", language, &error));
        QCOMPARE(error, password);
    }

    // Addresses: a path, a server address; a password in the address is refused.
    void addresses()
    {
        QCOMPARE(ArchiveAddress::parse("/tmp/h.sqlite")->path, QStringLiteral("/tmp/h.sqlite"));
        const auto server = ArchiveAddress::parse("postgresql://kim@db.example:6543/zadud");
        QVERIFY(server && server->isServer());
        QCOMPARE(server->host, QStringLiteral("db.example"));
        QCOMPARE(server->port, 6543);
        QCOMPARE(server->user, QStringLiteral("kim"));
        QCOMPARE(server->database, QStringLiteral("zadud"));
        QCOMPARE(server->text(), QStringLiteral("postgresql://kim@db.example:6543/zadud"));
        // With no port given, 5432, the PostgreSQL default, is used.
        QCOMPARE(ArchiveAddress::parse("postgresql://db/zadud")->port, 5432);
        QString error;
        QVERIFY(
            !ArchiveAddress::parse("postgresql://kim:secret@db/zadud", language::English, &error));
        QVERIFY(error.contains(".pgpass"));
        // A server address without a database part is refused.
        QVERIFY(!ArchiveAddress::parse("postgresql://db", language::English, &error));
        // The default local archive lies in a zadud folder as history.sqlite.
        QVERIFY(ArchiveAddress::defaultLocalPath().endsWith("/zadud/history.sqlite"));
    }
};

QTEST_GUILESS_MAIN(tst_HistoryStore)
#include "tst_history_store.moc"
