// The test history's figures: importing profiles against reading the same files alone, a save
// with the archive on against off, the trend of one point among many rows on SQLite and on a
// private PostgreSQL server, and pushing a queue of tests to that server. The default run uses
// smaller sizes and takes seconds; --full uses the sizes of the goals (2,000 profiles, 1,000,000
// rows, 1,000 tests; 500 saves).
#include "history/history_archive.h"
#include "history/history_import.h"
#include "history/history_recorder.h"
#include "history/history_sync.h"
#include "platform/language.h"
#include "postgres_server.h"
#include "profile/object_id.h"
#include "profile/profile_files.h"
#include "sample_record.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Each test has this many rows; trendFigure divides its row count by it to get the number of
// tests.
constexpr int RowsPerTest = 20;

// Rows use measuring points P0 to P19 and value 30 + (test % 17) + i. For example, test 20 and row
// 3 give 30 + 3 + 3 = 36, written "36.00", so row values repeat only for tests 17 apart.
QList<MeasurementRecord> rowsOf(int test)
{
    QList<MeasurementRecord> rows;
    for (int i = 0; i < RowsPerTest; ++i) {
        MeasurementRecord row = record(i);
        row[RecordField::MeasPnt] = QStringLiteral("P%1").arg(i);
        row[RecordField::Value] = QString::number(30 + (test % 17) + i, 'f', 2);
        rows.append(row);
    }
    return rows;
}

// A version as read from files, made without files (for filling large archives quickly).
TestVersion versionOf(const QString& objectId, int test)
{
    // The date is 2000-01-01 plus `test` days, and the hash joins object and test number, so every
    // test number of one object yields a different version.
    TestVersion version;
    version.objectId = objectId;
    version.objectType = QStringLiteral("Breaker");
    version.operatorName = QStringLiteral("Kim");
    version.date = QDate(2000, 1, 1).addDays(test);
    version.baseName = object_id::profileBaseName(objectId, version.date);
    version.basePath = QStringLiteral("/archive/") + version.baseName;
    version.rows = rowsOf(test);
    version.hash = QStringLiteral("%1-%2").arg(objectId).arg(test);
    version.origin = QStringLiteral("bench");
    version.recordedAt = QStringLiteral("2026-01-01T00:00:00Z");
    return version;
}

double seconds(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e9;
}

// Spreads the profiles over the 100 ids Q0 to Q99, each on its own day, so every base name is
// distinct. All files are read once on their own first, which gives the reading time the import is
// compared against.
void importFigure(const QString& folder, int profiles)
{
    QStringList bases;
    for (int i = 0; i < profiles; ++i) {
        const QString id = QStringLiteral("Q%1").arg(i % 100);
        const QString base = QStringLiteral("%1/%2").arg(
            folder, object_id::profileBaseName(id, QDate(2000, 1, 1).addDays(i)));
        profile_files::createProfileFiles(base,
                                          {id, QStringLiteral("Breaker"), QStringLiteral("Kim")});
        profile_files::writeProfileData(base, {QStringLiteral("a comment")}, rowsOf(i));
        bases.append(base);
    }
    QElapsedTimer timer;
    timer.start();
    for (const QString& base : bases)
        profile_files::loadProfileFiles(base, profile_files::OpenThreshold);
    const double reading = seconds(timer);

    QString error;
    auto archive = HistoryArchive::open(ArchiveAddress::file(folder + "/import.sqlite"),
                                        language::English, &error);
    if (!archive) {
        std::printf("import: %s\n", qPrintable(error));
        return;
    }
    // As `history import` does it.
    timer.restart();
    history_import::recordProfiles(*archive, bases, false, language::English,
                                   [](const history_import::Step& step) {
                                       // Each failed step is printed, and the import goes on.
                                       if (!step.outcome)
                                           std::printf("import: %s\n", qPrintable(step.problem));
                                   });
    const double importing = seconds(timer);
    std::printf("import of %d profiles of %d rows: %.2f s, reading the files alone %.2f s, "
                "ratio %.2f (goal < 3)\n",
                profiles, RowsPerTest, importing, reading, importing / reading);
}

// Saves as the program makes them: the profile's files written, then, with the archive on,
// handed to the recorder, which records them on its own thread. The caller's time with the
// recorder against without it (the best of five rounds each), and the recorder's own time to
// finish after the last save.
void saveFigure(const QString& folder, int saves)
{
    // The file pairs are created once over the 20 ids S0 to S19; each round then only rewrites
    // their data.
    QStringList bases;
    QDir().mkpath(folder + "/saves");
    for (int i = 0; i < saves; ++i) {
        const QString id = QStringLiteral("S%1").arg(i % 20);
        const QString base =
            QStringLiteral("%1/saves/%2")
                .arg(folder, object_id::profileBaseName(id, QDate(2001, 1, 1).addDays(i)));
        profile_files::createProfileFiles(base,
                                          {id, QStringLiteral("Breaker"), QStringLiteral("Kim")});
        bases.append(base);
    }
    // Shared by every call, so each call writes new rows. Five rounds make editions 1 to 10, and
    // their values differ because edition % 17 differs for all of them.
    int edition = 0;
    // Every save changes the rows, so every recorded save is a new version.
    const auto saveAll = [&](HistoryRecorder* recorder) {
        ++edition;
        QElapsedTimer timer;
        timer.start();
        for (const QString& base : bases) {
            const profile_files::WriteResult written = profile_files::writeProfileData(
                base, {QStringLiteral("a comment")}, rowsOf(edition));
            if (!written.ok)
                std::printf("save: %s\n", qPrintable(written.reason));
            if (recorder)
                recorder->record(base);
        }
        return seconds(timer);
    };
    HistoryRecorder recorder(
        {ArchiveAddress::file(folder + "/saves.sqlite"), std::nullopt, false, language::English});
    // Start high so the first round's time becomes the minimum; best of five for both, while
    // `finishing` keeps the slowest finish.
    double off = 1e9;
    double on = 1e9;
    double finishing = 0;
    // Off and on alternate within each round, so a change in the machine's load falls on both
    // figures.
    for (int round = 0; round < 5; ++round) {
        off = std::min(off, saveAll(nullptr));
        on = std::min(on, saveAll(&recorder));
        QElapsedTimer timer;
        timer.start();
        // Waiting here leaves the recorder idle before the next round's run without it, so its
        // background work never burdens that timing.
        recorder.waitUntilDone();
        finishing = std::max(finishing, seconds(timer));
    }
    std::printf("save of %d profiles of %d rows: %.3f s with the archive on, %.3f s off, ratio "
                "%.2f (goal < 1.1); the recorder then needed %.3f s more to finish%s\n",
                saves, RowsPerTest, on, off, on / off, finishing,
                recorder.problems().isEmpty() ? ""
                                              : qPrintable(" - " + recorder.problems().first()));
}

void trendFigure(const char* name, const ArchiveAddress& address, int rows)
{
    QString error;
    auto archive = HistoryArchive::open(address, language::English, &error);
    if (!archive) {
        std::printf("trend on %s: %s\n", name, qPrintable(error));
        return;
    }
    // 50 tests of each object, 20 rows each.
    const int tests = rows / RowsPerTest;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < tests; ++i)
        archive->push(versionOf(QStringLiteral("OBJ%1").arg(i / 50), i));
    const double filling = seconds(timer);
    std::vector<double> times;
    for (int run = 0; run < 21; ++run) {
        timer.restart();
        // run * 7 modulo the object count spreads the 21 queries over the objects: with 20 objects
        // they go 0, 7, 14, 1, 8 and so on. Each object has 50 tests with one P7 row each, hence
        // the check for 50.
        const auto found = archive->tests(QStringLiteral("OBJ%1").arg(run * 7 % (tests / 50)),
                                          QStringLiteral("P7"));
        times.push_back(timer.nsecsElapsed() / 1e6);
        if (!found || found->size() != 50)
            std::printf("trend on %s: wrong answer\n", name);
    }
    std::sort(times.begin(), times.end());
    // With 21 sorted times, index 10 is the median.
    std::printf("trend of one point among %d rows on %s: %.2f ms median (goal < 20 ms; "
                "filling took %.1f s)\n",
                rows, name, times[times.size() / 2], filling);
}

void syncFigure(const QString& folder, const ArchiveAddress& server, int tests)
{
    QString error;
    auto local = HistoryArchive::open(ArchiveAddress::file(folder + "/queue.sqlite"),
                                      language::English, &error);
    // The server is opened only after the local file opened, and `error` holds the message of
    // whichever failed.
    auto remote = local ? HistoryArchive::open(server, language::English, &error) : nullptr;
    if (!remote) {
        std::printf("sync: %s\n", qPrintable(error));
        return;
    }
    // The local archive is filled before the clock starts, so only the push is timed.
    for (int i = 0; i < tests; ++i)
        local->record(versionOf(QStringLiteral("SYNC%1").arg(i / 50), i), true);
    QElapsedTimer timer;
    timer.start();
    const history_sync::Result result = history_sync::pushQueue(*local, *remote);
    std::printf("sync of %d tests of %d rows to the local PostgreSQL: %.2f s (%.2f ms a test)%s\n",
                tests, RowsPerTest, seconds(timer), seconds(timer) * 1000 / tests,
                result.error.isEmpty() ? "" : qPrintable(" - " + result.error));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Line buffering makes each figure appear as soon as it is printed, even when stdout is a
    // pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const bool full = app.arguments().contains(QStringLiteral("--full"));
    const int trendRows = full ? 1000000 : 20000;
    const int syncTests = full ? 1000 : 100;
    QTemporaryDir dir;
    importFigure(dir.path(), full ? 2000 : 200);
    saveFigure(dir.path(), full ? 500 : 100);
    trendFigure("SQLite", ArchiveAddress::file(dir.filePath("trend.sqlite")), trendRows);
    PostgresServer server;
    // Without a PostgreSQL server, the run ends successfully after the file-based figures, which
    // are already printed.
    if (!server.problem().isEmpty()) {
        std::printf("PostgreSQL: %s\n", qPrintable(server.problem()));
        return 0;
    }
    // Each PostgreSQL figure gets a database of its own from the server.
    trendFigure("PostgreSQL", *ArchiveAddress::parse(server.address(server.createDatabase())),
                trendRows);
    syncFigure(dir.path(), *ArchiveAddress::parse(server.address(server.createDatabase())),
               syncTests);
    if (!full)
        std::printf("(bench_history --full: the sizes of the goals)\n");
    return 0;
}
