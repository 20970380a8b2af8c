#pragma once

#include "history/history_archive.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The course of an object's readings over its archived tests, and the summary per object.
namespace history_trend {

// One point of one test: the newest row of that point in the test (its list is top first).
struct Line {
    QDate date;
    QString baseName;
    QString point;
    QString value; // as the row shows it
    QString unit;
    QString current;
    QString temperature;
    std::optional<double> milliohm;
    std::optional<double> corrected;      // at the side file's reference temperature
    std::optional<double> changePrevious; // % against the newest earlier test with this point
    std::optional<double> changeFirst;    // % against the first earlier test with this point
};

// Tests oldest first. With useCorrected the changes compare corrected values only: a test
// without one for the point has no change rather than one against a raw reading.
QList<Line> lines(const QList<ArchivedTest>& tests, bool useCorrected);

struct ObjectSummary {
    QString objectId;
    QDate lastDate;
    int tests = 0;
    QString verdict;                    // of the last test: "fail", "pass" or "unknown"
    std::optional<double> risePrevious; // largest % rise of the last test's points
    std::optional<double> riseFirst;
};
ObjectSummary summarize(const QList<ArchivedTest>& tests);

// The corrected value in the row's own unit; empty when there is none.
QString correctedText(const Line& line);
// "+12.5", "-3.0"; empty for nothing.
QString percentText(std::optional<double> percent);

} // namespace history_trend
