#pragma once

#include "history/archive_address.h"
#include "history/test_version.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <map>
#include <memory>
#include <optional>

// A test as the archive lists it: its current version.
struct ListedTest {
    QString objectId;
    QString objectType;
    QString operatorName;
    QDate date;
    int rows = 0;
    QString baseName;
    QString basePath;
    bool conflict = false; // versions from more than one line of saves: nothing was replaced
};

// The current version of a test with its rows, for trends, reports and the previous test.
struct ArchivedTest {
    QString objectId;
    QString baseName;
    QString basePath;
    QDate date;
    QList<MeasurementRecord> rows;
    QByteArray sideFile;
};

// The test history in one database, SQLite or PostgreSQL, through a connection of its own (one
// archive object per thread). Every value reaches the database bound, never as SQL text; each
// test is written in one transaction, so a broken connection leaves nothing half-written.
class HistoryArchive {
public:
    enum class Outcome { Added, Updated, Unchanged };
    struct Recorded {
        std::optional<Outcome> outcome; // nothing when it could not be written
        QString error;
    };

    // Opens the archive, creating it (and a SQLite file's folder) when missing and bringing an
    // older schema up to date. An archive of a newer program opens read-only (readOnlyNotice()).
    // Nothing, with the reason, when it cannot be used.
    // Its messages are in `language`; the database's own reasons stay as the driver gives them.
    static std::unique_ptr<HistoryArchive> open(const ArchiveAddress& address, int language,
                                                QString* error);
    ~HistoryArchive();
    HistoryArchive(const HistoryArchive&) = delete;
    HistoryArchive& operator=(const HistoryArchive&) = delete;

    const ArchiveAddress& address() const { return address_; }
    bool isReadOnly() const { return !readOnlyNotice_.isEmpty(); }
    QString readOnlyNotice() const { return readOnlyNotice_; }
    int schemaVersion() const { return schemaVersion_; }

    // Records a version read from the files here: it replaces the current one (which it names
    // as its parent) and, with queueForPush, waits in the queue for the server.
    Recorded record(const TestVersion& version, bool queueForPush);
    // Records many versions as record() does each one, in one transaction for all of them.
    // When one cannot be written, nothing of that transaction stays and each is recorded on
    // its own, so every test that can be written is and each result is exact (in order).
    QList<Recorded> recordAll(const QList<TestVersion>& versions, bool queueForPush);
    // Takes a version another archive recorded, with its parent; a version already here is
    // left as it is (one copy, whoever pushes it).
    Recorded push(const TestVersion& version);

    // Current versions, by object and date; an empty objectId lists every object.
    std::optional<QList<ListedTest>> list(const QString& objectId = {});
    // The objects' ids (as last recorded), each once.
    std::optional<QStringList> objects();
    // The current versions of an object's tests, oldest first; with a point only its rows.
    std::optional<QList<ArchivedTest>> tests(const QString& objectId, const QString& point = {});
    // Whether the archive holds tests of this object.
    std::optional<bool> holds(const QString& objectId);
    // The newest test strictly before `date`, and the first test of the object.
    std::optional<std::optional<ArchivedTest>> previous(const QString& objectId, QDate date);
    std::optional<std::optional<ArchivedTest>> first(const QString& objectId);

    // Every version of a test, the oldest first (the earlier ones live only here).
    std::optional<QList<TestVersion>> versions(const QString& objectId, const QString& baseName);

    // The push queue: versions in the order they were recorded.
    std::optional<QList<qint64>> queued();
    std::optional<TestVersion> version(qint64 id);
    bool dequeue(qint64 id);

    // Gives an object's tests another object id; the number moved (0 when there are none).
    std::optional<int> move(const QString& oldId, const QString& newId);

    // What went wrong last.
    QString error() const { return error_; }

private:
    HistoryArchive(const ArchiveAddress& address, int language);
    bool connect();
    bool migrate();
    bool begin();
    bool commit();
    void rollback();
    Recorded write(const TestVersion& version, bool local, bool queueForPush);
    // The writing of one test inside a transaction begun by the caller.
    Recorded writeTest(const TestVersion& version, bool local, bool queueForPush);
    // Runs `sql`, prepared once for this connection, with `values` bound; nothing (error()
    // says why) when it fails. The query stays the archive's; its rows are read at once.
    QSqlQuery* run(const QString& sql, const QVariantList& values);
    std::optional<QList<ArchivedTest>> selectTests(const QString& condition,
                                                   const QVariantList& values, const QString& point,
                                                   int limit);
    enum class Failure { Created, Used, Opened, Read, Written, SetUp };
    bool fail(Failure failure, const QString& reason);

    ArchiveAddress address_;
    int language_;
    QString connectionName_;
    QSqlDatabase db_;
    std::map<QString, std::unique_ptr<QSqlQuery>> statements_;
    int schemaVersion_ = 0;
    QString readOnlyNotice_;
    QString error_;
};
