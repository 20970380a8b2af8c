// Fills the measurement list with 10,000 rows, once at the top (as measurements and readouts
// add them) and once at the end (as a profile loads), and prints each time next to the same
// rows put into a plain QList, the floor no list model can beat.
#include "platform/language.h"
#include "profile/profile_lists.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr int RowCount = 10'000;

QList<MeasurementRecord> sampleRows()
{
    QList<MeasurementRecord> rows;
    rows.reserve(RowCount);
    for (int i = 0; i < RowCount; ++i) {
        MeasurementRecord row;
        for (int field = 0; field < RecordFieldCount; ++field)
            row.fields[std::size_t(field)] = QStringLiteral("f%1-%2").arg(field).arg(i);
        rows.append(row);
    }
    return rows;
}

// The best of a few runs, so a busy shared machine disturbs the figures less.
template <typename Work> double milliseconds(Work&& work)
{
    double best = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        const double ms = timer.nsecsElapsed() / 1e6;
        best = run == 0 ? ms : std::min(best, ms);
    }
    return best;
}

void report(QTextStream& out, const char* what, double ms, double floorMs)
{
    out << what << ": " << QString::number(ms, 'f', 2) << " ms, "
        << QString::number(ms / floorMs, 'f', 1) << " x a plain QList ("
        << QString::number(floorMs, 'f', 2) << " ms)\n";
}

} // namespace

int main()
{
    QTextStream out(stdout);
    const QList<MeasurementRecord> rows = sampleRows();

    const double topFloor = milliseconds([&] {
        QList<MeasurementRecord> plain;
        for (const MeasurementRecord& row : rows)
            plain.prepend(row);
    });
    bool filled = true;
    const double top = milliseconds([&] {
        ProfileLists lists(language::English);
        for (const MeasurementRecord& row : rows)
            lists.insertMeasurement(row);
        filled = filled && lists.nextMeasurementIndex() == RowCount + 1;
    });

    // A profile loads by collecting its rows and handing them over at once.
    const double endFloor = milliseconds([&] {
        QList<MeasurementRecord> plain;
        for (const MeasurementRecord& row : rows)
            plain.append(row);
    });
    const double end = milliseconds([&] {
        ProfileLists lists(language::English);
        QList<MeasurementRecord> loaded;
        for (const MeasurementRecord& row : rows)
            loaded.append(row);
        lists.loadProfile({}, std::move(loaded));
        filled = filled && lists.nextMeasurementIndex() == RowCount + 1;
    });

    report(out, "10,000 rows inserted at the top", top, topFloor);
    report(out, "10,000 rows loaded at the end ", end, endFloor);
    return filled ? 0 : 1;
}
