#pragma once

#include "measurement/measurement_record.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// The test a profile is compared with: the newest test of the same object (its object id
// compared trimmed and without regard to case) whose date is strictly earlier. Tests of the same
// date are never compared with each other, and another object's test is never used.
struct PreviousTest {
    QString basePath;
    QString objectId;
    QDate date;
    QList<MeasurementRecord> rows;
    QMap<QString, bool> compensation; // its rows' compensation notes (see row_reading::rowKey)
};

// Where previous tests come from. The object folder is the first source; a test history can be
// another without the assessment knowing it.
class PreviousTestSource {
public:
    virtual ~PreviousTestSource() = default;
    // The previous test of the test at basePath of the object objectId, dated `date`.
    virtual std::optional<PreviousTest> previousOf(const QString& basePath, const QString& objectId,
                                                   const QDate& date) const = 0;
};

// The profiles next to this one in its folder, dated by their base names ("Q12 2026 3 14"),
// their object ids read from their header files.
class FolderPreviousTests final : public PreviousTestSource {
public:
    std::optional<PreviousTest> previousOf(const QString& basePath, const QString& objectId,
                                           const QDate& date) const override;
};

namespace previous_test {

// The date at the end of a base name ("Q12 2026 3 14"), invalid when there is none.
QDate dateOf(const QString& baseName);

// Whether two object ids name the same object.
bool sameObject(const QString& a, const QString& b);

// The test at basePath as a previous test (its date from its base name, invalid when the name
// has none); nothing when it cannot be read.
std::optional<PreviousTest> read(const QString& basePath);

// The previous test of the profile at basePath from the source (its object id read from its
// header file, its date from its base name); nothing when there is none or it cannot be read.
std::optional<PreviousTest> of(const QString& basePath, const PreviousTestSource& source);

// The base path of the previous test found in the profile's folder, empty when there is none.
QString find(const QString& basePath);

} // namespace previous_test
