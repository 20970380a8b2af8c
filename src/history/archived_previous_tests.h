#pragma once

#include "measurement/measurement_record.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class HistoryArchive;

// A test to compare with, wherever it is kept.
struct EarlierTest {
    QString basePath;
    QDate date;
    QString objectId;
    QList<MeasurementRecord> rows;
};

// Where the previous test and the first test (the baseline) of an object come from.
class EarlierTestSource {
public:
    virtual ~EarlierTestSource() = default;
    // Whether this source knows the object at all (otherwise the folder rule holds).
    virtual bool holds(const QString& objectId) = 0;
    // The newest test of the object strictly before `date`; nothing when there is none.
    virtual std::optional<EarlierTest> previous(const QString& objectId, QDate date) = 0;
    // The object's first test.
    virtual std::optional<EarlierTest> first(const QString& objectId) = 0;
};

// The previous and the first test from the archive, so a profile moved to another folder keeps
// its history. An archive that cannot be read holds nothing (the folder rule then holds).
class ArchivedPreviousTests : public EarlierTestSource {
public:
    explicit ArchivedPreviousTests(HistoryArchive& archive) : archive_(archive) {}

    bool holds(const QString& objectId) override;
    std::optional<EarlierTest> previous(const QString& objectId, QDate date) override;
    std::optional<EarlierTest> first(const QString& objectId) override;

private:
    HistoryArchive& archive_;
};
