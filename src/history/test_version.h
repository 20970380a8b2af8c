#pragma once

#include "measurement/measurement_record.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One version of a test as the archive keeps it: what the profile's three files and its side
// file held when it was saved. A test is its object id and its base name; a version is the hash
// of its files, the side file included.
struct TestVersion {
    QString objectId; // as the header gives it
    QString objectType;
    QString operatorName;
    QString baseName; // "Q12 2026 3 14"
    QString basePath; // where it was recorded from
    QDate date;       // from the base name; invalid when it holds none
    QStringList comments;
    QList<MeasurementRecord> rows;
    QByteArray sideFile; // the side file's text, empty when there is none
    QString hash;        // hex SHA-256 of the files
    QString parentHash;  // the version it replaced where it was recorded; empty: the first
    QString origin;      // the machine that recorded it
    QString recordedAt;  // ISO date and time (UTC)
};

namespace test_version {

// The key an object id is compared by: trimmed and without regard to case.
QString objectKey(const QString& objectId);

struct ReadResult {
    std::optional<TestVersion> version;
    QString problem; // why the profile cannot be read
};
// The test at `basePath` (folder and base name), read with the profile and side-file readers.
// The hash covers exactly the bytes that were read; the problem is said in `language`.
ReadResult read(const QString& basePath, int language);

// The machine's name as it signs the versions it records.
QString thisMachine();

} // namespace test_version
