// Load and save time of a profile with 1,000, 5,000 and 10,000 measurement rows, each also as a
// ratio to the physical floor measured in the same run: reading the files' bytes (for loading)
// and writing the same bytes through QSaveFile (for saving).
#include "profile/profile_files.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Repeats is odd, so medianMs has one middle element to return.
constexpr int Repeats = 5;

MeasurementRecord measurement(int number)
{
    MeasurementRecord record;
    // Only the leading number and the contact text change with the row number. The loop below
    // copies the first RecordFieldCount entries, so the list must hold at least that many.
    const QStringList fields{QStringLiteral("Mp:%1 ").arg(number),
                             "03.07.09",
                             "13:39",
                             "1.675",
                             "mOhm",
                             "100",
                             "100",
                             "10.00",
                             "150.0",
                             "0.00393",
                             "23.1",
                             "-2.00",
                             "1500.00",
                             "45.00",
                             "1000",
                             "3000",
                             "1000",
                             "x690042",
                             QStringLiteral("contact %1").arg(number)};
    for (int i = 0; i < RecordFieldCount; ++i)
        record.fields[i] = fields[i];
    return record;
}

double medianMs(const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < Repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    // Returns the middle of the sorted times, index 5 / 2 = 2, so one slow run does not move the
    // figure.
    return times[times.size() / 2];
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // An unopened file gives empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Commits only if the whole buffer was written. Otherwise the QSaveFile is dropped uncommitted
    // and the target file is not replaced.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        file.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("Q12 2009 7 3"));
    const QStringList comments{QStringLiteral("SF6 breaker, bay 3"), QString()};
    std::printf("%8s %10s %10s %10s %7s %10s %10s %7s\n", "rows", "bytes", "load ms", "read ms",
                "ratio", "save ms", "write ms", "ratio");
    for (const int count : {1000, 5000, 10000}) {
        QList<MeasurementRecord> rows;
        for (int i = 1; i <= count; ++i)
            rows.append(measurement(i));
        // The profile is written once before any timing, so the measurement bytes and the files to
        // load exist. If this fails, the run stops with exit code 1.
        if (!profile_files::createProfileFiles(base, {"Q12", "SF6 breaker", ""}).ok ||
            !profile_files::writeProfileData(base, comments, rows).ok) {
            std::fprintf(stderr, "cannot write the profile in %s\n", qPrintable(dir.path()));
            return 1;
        }
        const QByteArray values = readAll(base + profile_files::MeasurementExtension);

        // Each repeat rewrites the same base, and the result of each save is not checked.
        const double save =
            medianMs([&] { profile_files::writeProfileData(base, comments, rows); });
        // The floor writes to other extensions, so the profile's own files are left as saved. The
        // floor writes only the comment and measurement bytes.
        const double writeFloor = medianMs([&] {
            writeWhole(base + ".floor-cmt", profile_files::encodeCommentFile(comments));
            writeWhole(base + ".floor-mvs", values);
        });
        const double load = medianMs([&] {
            // A row count different from count is reported, but that run's time still counts.
            if (profile_files::loadProfileFiles(base, profile_files::OpenThreshold)
                    .content.rows.size() != count)
                std::fprintf(stderr, "profile did not load back\n");
        });
        const double readFloor = medianMs([&] {
            readAll(base + profile_files::HeaderExtension);
            readAll(base + profile_files::CommentExtension);
            readAll(base + profile_files::MeasurementExtension);
        });
        // The ratio is load / readFloor. For example, a 12 ms load against a 0.8 ms read prints
        // 15.0.
        std::printf("%8d %10lld %10.2f %10.2f %7.1f %10.2f %10.2f %7.1f\n", count,
                    static_cast<long long>(values.size()), load, readFloor, load / readFloor, save,
                    writeFloor, save / writeFloor);
    }
    return 0;
}
