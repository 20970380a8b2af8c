/*
 * Reads saved profiles in batches of Batch paths and records each batch's readable versions with
 * one recordAll call. The next batch is read on another thread with std::async while this one is
 * written. Results are matched back to paths by position, so afterEach sees every path once, in
 * input order.
 */
#include "history/history_import.h"

#include "history/test_version.h"

#include <future>

namespace history_import {

namespace {

QList<test_version::ReadResult> readAll(const QStringList& basePaths, int language)
{
    QList<test_version::ReadResult> read;
    read.reserve(basePaths.size());
    for (const QString& basePath : basePaths)
        read.append(test_version::read(basePath, language));
    return read;
}

} // namespace

void recordProfiles(HistoryArchive& archive, const QStringList& basePaths, bool queueForPush,
                    int language, const std::function<void(const Step&)>& afterEach)
{
    const auto readBatch = [&basePaths, language](qsizetype first) {
        return std::async(std::launch::async, readAll, basePaths.mid(first, Batch), language);
    };
    std::future<QList<test_version::ReadResult>> next;
    // With no paths no future is started, and the loop below does not run, so get() is never
    // called on an empty future.
    if (!basePaths.isEmpty())
        next = readBatch(0);
    for (qsizetype first = 0; first < basePaths.size(); first += Batch) {
        const QList<test_version::ReadResult> read = next.get();
        // The files are read on another thread while this batch is written.
        if (first + Batch < basePaths.size())
            next = readBatch(first + Batch);
        QList<TestVersion> versions;
        for (const test_version::ReadResult& one : read)
            if (one.version)
                versions.append(*one.version);
        const QList<HistoryArchive::Recorded> recorded = archive.recordAll(versions, queueForPush);
        qsizetype written = 0;
        for (qsizetype i = 0; i < read.size(); ++i) {
            Step step{basePaths[first + i], std::nullopt, read[i].problem, !read[i].version};
            if (read[i].version) {
                // recorded has one entry per readable profile, in read order, so a separate
                // counter walks it; with read = [ok, unreadable, ok], recorded[0] goes to read[0]
                // and recorded[1] to read[2].
                step.outcome = recorded[written].outcome;
                step.problem = recorded[written].error;
                ++written;
            }
            if (afterEach)
                afterEach(step);
        }
    }
}

} // namespace history_import
