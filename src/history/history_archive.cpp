/*
 * Keeps a history of test versions in a SQLite file or a PostgreSQL database through Qt SQL.
 * open() connects and then migrates the tables in one transaction. record(), push() and
 * recordAll() wrap writeTest() in transactions through begin(), commit() and rollback(), while the
 * reading methods query directly. Every failure goes through fail(), which fills error_ and
 * returns false. Write statements are prepared once per SQL text by run() and cached in
 * statements_, which the destructor releases before removing the named connection.
 */
#include "history/history_archive.h"

#include "history/archive_schema.h"
#include "platform/text_catalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <algorithm>

namespace {

// Joins the fields of a row into one text column; decodeRow splits on the same character.
const QChar FieldSeparator(0x1f);
// Comments are stored as one text joined by newlines and split back in version().
const QChar CommentSeparator(u'\n');
// How long a connection waits for the server, and a SQLite file for another writer.
const QString ServerOptions = QStringLiteral("connect_timeout=2");
// The busy timeout is in milliseconds; the libpq connect_timeout above is in seconds.
const QString FileOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000");
// Serializes creating and migrating the tables when several programs open a new database.
constexpr int MigrationLock = 0x5a4455;

// Sizes the string exactly to the lengths of the fields plus one separator between each two, then
// copies into it. For fields "a", "bc" and "" that is 2 separators plus 3 characters, 5 in all: a,
// separator, bc, separator.
QString encodeRow(const MeasurementRecord& row)
{
    // Written in place: every row of every import passes here.
    qsizetype size = qsizetype(row.fields.size()) - 1;
    for (const QString& field : row.fields)
        size += field.size();
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
        if (i > 0)
            *out++ = FieldSeparator;
        out = std::copy(row.fields[i].cbegin(), row.fields[i].cend(), out);
    }
    return text;
}

// Pieces past RecordFieldCount are dropped and missing ones keep their default, so a shorter
// stored row still loads.
MeasurementRecord decodeRow(const QString& text)
{
    MeasurementRecord row;
    const QStringList fields = text.split(FieldSeparator);
    for (qsizetype i = 0; i < fields.size() && i < RecordFieldCount; ++i)
        row.fields[std::size_t(i)] = fields[i];
    return row;
}

// A text column takes "" for a missing text: the drivers would bind a null string as NULL.
QString text(const QString& value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

QVariant dateValue(QDate date)
{
    // An invalid date binds as a typed null, so test_date becomes NULL. previous() and first()
    // never find such a test by date.
    return date.isValid() ? QVariant(date.toString(Qt::ISODate))
                          : QVariant(QMetaType::fromType<QString>());
}

// Rows a statement inserts at most: few statements, well below every driver's limit of values.
constexpr qsizetype RowsPerInsert = 50;

// The version and the first position are bound once, each row's point and fields as its own
// values. Made once for every number of rows.
const QString& rowInsert(qsizetype rows)
{
    // Built on the first call, with one statement for each count from 1 to RowsPerInsert. For two
    // rows the tail is VALUES (0, ?, ?), (1, ?, ?) AS given. Each row's literal offset, column1,
    // is added to the bound first position, and column2 and column3 take its point and fields. The
    // bound values are therefore the version id, the first position, then point and fields for
    // each row in turn.
    static const QStringList texts = [] {
        QStringList made;
        for (qsizetype count = 1; count <= RowsPerInsert; ++count) {
            QString sql = QStringLiteral(
                "INSERT INTO rows (version_id, position, point, fields) SELECT CAST(? AS BIGINT), "
                "CAST(? AS INTEGER) + column1, column2, column3 FROM (VALUES ");
            for (qsizetype i = 0; i < count; ++i)
                sql += QStringLiteral("%1(%2, ?, ?)").arg(i == 0 ? "" : ", ").arg(i);
            made.append(sql + QStringLiteral(") AS given"));
        }
        return made;
    }();
    // rows must lie in 1..RowsPerInsert; writeTest passes slices of at most that size.
    return texts[rows - 1];
}

} // namespace

// A random connection name per instance lets several archives be open at once, each with its own
// entry in Qt's connection list.
HistoryArchive::HistoryArchive(const ArchiveAddress& address, int language)
    : address_(address), language_(language),
      connectionName_(QStringLiteral("zadud-history-") + QUuid::createUuid().toString(QUuid::Id128))
{
}

HistoryArchive::~HistoryArchive()
{
    // The cached queries and the db_ handle are dropped first, because Qt's removeDatabase expects
    // no object to use the connection any more.
    statements_.clear();
    if (db_.isOpen())
        db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
}

std::unique_ptr<HistoryArchive> HistoryArchive::open(const ArchiveAddress& address, int language,
                                                     QString* error)
{
    // connect() runs before migrate(). On failure the half-made archive is discarded and only its
    // error text is handed back.
    std::unique_ptr<HistoryArchive> archive(new HistoryArchive(address, language));
    if (!archive->connect() || !archive->migrate()) {
        if (error)
            *error = archive->error();
        return nullptr;
    }
    return archive;
}

// Returns false in every case, so a caller can return its result directly. The sentence names the
// address as text() writes it, followed by the reason.
bool HistoryArchive::fail(Failure failure, const QString& reason)
{
    const TextCatalogue tr(language_, "HistoryArchive");
    QString sentence;
    switch (failure) {
    case Failure::Created: sentence = tr("the test history %1 cannot be created: %2"); break;
    case Failure::Used: sentence = tr("the test history %1 cannot be used: %2"); break;
    case Failure::Opened: sentence = tr("the test history %1 cannot be opened: %2"); break;
    case Failure::Read: sentence = tr("the test history %1 cannot be read: %2"); break;
    case Failure::Written: sentence = tr("the test history %1 cannot be written: %2"); break;
    case Failure::SetUp: sentence = tr("the test history %1 cannot be set up: %2"); break;
    }
    error_ = sentence.arg(address_.text(), reason);
    return false;
}

bool HistoryArchive::connect()
{
    const TextCatalogue tr(language_, "HistoryArchive");
    if (address_.isServer()) {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName_);
        db_.setHostName(address_.host);
        db_.setPort(address_.port);
        db_.setUserName(address_.user);
        db_.setDatabaseName(address_.database);
        db_.setConnectOptions(ServerOptions);
    } else {
        const QFileInfo file(address_.path);
        // Missing folders of the file path are made first, as opening a SQLite file in a folder
        // that does not exist fails.
        if (!QDir().mkpath(file.absolutePath()))
            return fail(Failure::Created, tr("no folder %1").arg(file.absolutePath()));
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
        db_.setDatabaseName(address_.path);
        db_.setConnectOptions(FileOptions);
    }
    // isValid() is false when addDatabase found no driver of that name.
    if (!db_.isValid())
        return fail(Failure::Used, tr("the Qt SQL driver for it is not installed"));
    if (!db_.open())
        return fail(Failure::Opened, db_.lastError().text());
    if (!address_.isServer()) {
        // foreign_keys=ON makes SQLite enforce the REFERENCES clauses of the schema, which it
        // otherwise ignores on each connection.
        QSqlQuery pragma(db_);
        // Write-ahead logging: a commit needs no wait for the disk, readers never block.
        if (!pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL")) ||
            !pragma.exec(QStringLiteral("PRAGMA synchronous=NORMAL")) ||
            !pragma.exec(QStringLiteral("PRAGMA foreign_keys=ON")))
            return fail(Failure::Opened, pragma.lastError().text());
    }
    return true;
}

bool HistoryArchive::begin()
{
    QSqlQuery query(db_);
    // A SQLite writer takes the write lock at once, so two writers wait in turn instead of
    // failing on the upgrade from a read.
    if (!query.exec(address_.isServer() ? QStringLiteral("BEGIN")
                                        : QStringLiteral("BEGIN IMMEDIATE")))
        return fail(Failure::Written, query.lastError().text());
    return true;
}

bool HistoryArchive::commit()
{
    QSqlQuery query(db_);
    if (!query.exec(QStringLiteral("COMMIT"))) {
        fail(Failure::Written, query.lastError().text());
        // A failed COMMIT can leave the transaction open, so it is rolled back. rollback() does
        // not touch error_, so the commit's reason is kept.
        rollback();
        return false;
    }
    return true;
}

void HistoryArchive::rollback()
{
    QSqlQuery query(db_);
    // The result is ignored: it runs after a failure whose reason is already in error_.
    query.exec(QStringLiteral("ROLLBACK"));
}

bool HistoryArchive::migrate()
{
    const TextCatalogue tr(language_, "HistoryArchive");
    const bool server = address_.isServer();
    // The whole migration is one transaction, so a failed step leaves the database as it was.
    if (!begin())
        return false;
    QSqlQuery query(db_);
    // The advisory lock belongs to the transaction. A second program migrating the same new
    // database waits here until this transaction ends, then finds the tables already made.
    if (server &&
        !query.exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(MigrationLock))) {
        rollback();
        return fail(Failure::Opened, query.lastError().text());
    }
    const QString existsQuery =
        server ? QStringLiteral("SELECT to_regclass('archive_info') IS NOT NULL")
               : QStringLiteral("SELECT count(*) > 0 FROM sqlite_master WHERE type = 'table' AND "
                                "name = 'archive_info'");
    if (!query.exec(existsQuery) || !query.next()) {
        rollback();
        return fail(Failure::Read, query.lastError().text());
    }
    // Without archive_info the database is new and schemaVersion_ stays 0.
    if (query.value(0).toBool()) {
        if (!query.exec(QStringLiteral("SELECT value FROM archive_info WHERE name = 'schema'")) ||
            !query.next()) {
            rollback();
            return fail(Failure::Read, query.lastError().text().isEmpty()
                                           ? tr("no schema version")
                                           : query.lastError().text());
        }
        schemaVersion_ = query.value(0).toInt();
    }
    // A newer schema is left untouched. The transaction is dropped, and the archive is still
    // returned, open for reading, with a notice that every write returns instead of writing.
    if (schemaVersion_ > archive_schema::CurrentVersion) {
        rollback();
        readOnlyNotice_ = tr("The test history %1 was written by a newer program (schema %2, this "
                             "program knows %3): it is opened read-only.")
                              .arg(address_.text())
                              .arg(schemaVersion_)
                              .arg(archive_schema::CurrentVersion);
        return true;
    }
    // Each step from the stored version up to CurrentVersion runs in order; for a new database
    // that is step 1 alone.
    for (int step = schemaVersion_ + 1; step <= archive_schema::CurrentVersion; ++step) {
        for (const QString& statement : archive_schema::migration(step, server)) {
            if (!query.exec(statement)) {
                rollback();
                return fail(Failure::SetUp, query.lastError().text());
            }
        }
    }
    if (schemaVersion_ < archive_schema::CurrentVersion) {
        // A version-0 database has no schema row to update, so one is inserted; a new archive gets
        // ('schema', '1').
        query.prepare(
            schemaVersion_ == 0
                ? QStringLiteral("INSERT INTO archive_info (name, value) VALUES ('schema', ?)")
                : QStringLiteral("UPDATE archive_info SET value = ? WHERE name = 'schema'"));
        query.addBindValue(QString::number(archive_schema::CurrentVersion));
        if (!query.exec()) {
            rollback();
            return fail(Failure::SetUp, query.lastError().text());
        }
        schemaVersion_ = archive_schema::CurrentVersion;
    }
    return commit();
}

HistoryArchive::Recorded HistoryArchive::record(const TestVersion& version, bool queueForPush)
{
    return write(version, true, queueForPush);
}

HistoryArchive::Recorded HistoryArchive::push(const TestVersion& version)
{
    return write(version, false, false);
}

QList<HistoryArchive::Recorded> HistoryArchive::recordAll(const QList<TestVersion>& versions,
                                                          bool queueForPush)
{
    QList<Recorded> results;
    if (versions.isEmpty())
        return results;
    // Each test gets the notice and no outcome, matching what write() returns one test at a time.
    if (isReadOnly()) {
        results.fill({std::nullopt, readOnlyNotice_}, versions.size());
        return results;
    }
    // One transaction for all: one commit instead of one a test.
    if (begin()) {
        for (const TestVersion& version : versions) {
            const Recorded one = writeTest(version, true, queueForPush);
            // Only a failed write, which has no outcome, stops the batch; Unchanged counts as
            // written.
            if (!one.outcome)
                break;
            results.append(one);
        }
        // results is complete only when no test failed, and then one commit keeps them all.
        if (results.size() == versions.size()) {
            if (commit())
                return results;
        } else {
            rollback();
        }
    }
    // Something failed and nothing of the batch stays: one test a transaction, so every test
    // that can be written is, and each result says exactly what became of its test.
    results.clear();
    for (const TestVersion& version : versions)
        results.append(write(version, true, queueForPush));
    return results;
}

HistoryArchive::Recorded HistoryArchive::write(const TestVersion& version, bool local,
                                               bool queueForPush)
{
    // Checked before begin(), so a read-only archive never opens a transaction.
    if (isReadOnly())
        return {std::nullopt, readOnlyNotice_};
    if (!begin())
        return {std::nullopt, error_};
    const Recorded written = writeTest(version, local, queueForPush);
    if (!written.outcome) {
        rollback();
        return written;
    }
    // A failed commit has already rolled back, so the version is reported as not written even
    // though writeTest succeeded.
    if (!commit())
        return {std::nullopt, error_};
    return written;
}

QSqlQuery* HistoryArchive::run(const QString& sql, const QVariantList& values)
{
    // statements_ is keyed by SQL text, and operator[] creates an empty entry on first use. A
    // failed prepare erases that entry so the next call prepares again.
    std::unique_ptr<QSqlQuery>& query = statements_[sql];
    if (query) {
        // finish() releases the previous result set, so the cached statement can run again with
        // new bound values.
        query->finish();
    } else {
        auto prepared = std::make_unique<QSqlQuery>(db_);
        prepared->setForwardOnly(true);
        if (!prepared->prepare(sql)) {
            fail(Failure::Written, prepared->lastError().text());
            statements_.erase(sql);
            return nullptr;
        }
        query = std::move(prepared);
    }
    for (const QVariant& value : values)
        query->addBindValue(value);
    // On a failed exec the statement stays cached for the next call.
    if (!query->exec()) {
        fail(Failure::Written, query->lastError().text());
        return nullptr;
    }
    // The query stays owned by statements_ and is valid until the same SQL is run again or the
    // cache is cleared.
    return query.get();
}

// Runs inside a transaction opened by its caller, who commits or rolls back. It finds or adds the
// test and stops early when the hash is already stored for that test. Otherwise it adds the
// version and its rows, makes the version current and may queue it. On failure it returns no
// outcome, with error_ as the reason.
HistoryArchive::Recorded HistoryArchive::writeTest(const TestVersion& version, bool local,
                                                   bool queueForPush)
{
    const auto failed = [this]() -> Recorded { return {std::nullopt, error_}; };
    const QString key = test_version::objectKey(version.objectId);
    // ON CONFLICT DO NOTHING RETURNING id gives a row only when the test is new. For an existing
    // test nothing comes back, and the next query looks it up.
    QSqlQuery* query =
        run(QStringLiteral("INSERT INTO tests (object_key, object_id, base_name, test_date) "
                           "VALUES (?, ?, ?, ?) ON CONFLICT (object_key, base_name) DO NOTHING "
                           "RETURNING id"),
            {text(key), text(version.objectId.trimmed()), text(version.baseName),
             dateValue(version.date)});
    if (!query)
        return failed();
    const bool added = query->next();
    qint64 testId = added ? query->value(0).toLongLong() : 0;
    bool hadCurrent = false;
    QString currentHash;
    query->finish();
    if (!added) {
        query = run(QStringLiteral("SELECT t.id, t.current_version, v.hash FROM tests t "
                                   "LEFT JOIN versions v ON v.id = t.current_version "
                                   "WHERE t.object_key = ? AND t.base_name = ?"),
                    {text(key), text(version.baseName)});
        if (!query)
            return failed();
        // The test must exist, as the insert met a conflict, so an empty result here is an error.
        if (!query->next()) {
            fail(Failure::Written, query->lastError().text());
            return failed();
        }
        testId = query->value(0).toLongLong();
        // current_version is NULL for a test with no stored version, which is then treated like a
        // new test.
        hadCurrent = !query->value(1).isNull();
        currentHash = query->value(2).toString();
        query->finish();
    }

    // A test just added has no versions to look through.
    if (hadCurrent) {
        query = run(QStringLiteral("SELECT id FROM versions WHERE test_id = ? AND hash = ?"),
                    {testId, version.hash});
        if (!query)
            return failed();
        // This test already stores a version with this hash, so its rows are not written again.
        if (query->next()) {
            const qint64 known = query->value(0).toLongLong();
            query->finish();
            // The files went back to an earlier version: that one is current again.
            if (local && currentHash != version.hash) {
                if (!run(QStringLiteral("UPDATE tests SET current_version = ? WHERE id = ?"),
                         {known, testId}))
                    return failed();
                return {Outcome::Updated, {}};
            }
            return {Outcome::Unchanged, {}};
        }
        query->finish();
    }

    // A local record takes the current version's hash as its parent, which is empty for a first
    // version. A pushed version keeps the parent it carries. The conflict clause repeats the check
    // above for a concurrent writer.
    query = run(
        QStringLiteral("INSERT INTO versions (test_id, hash, parent_hash, base_path, object_id, "
                       "object_type, operator_name, comments, side_file, row_count, origin, "
                       "recorded_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                       "ON CONFLICT (test_id, hash) DO NOTHING RETURNING id"),
        {testId, version.hash, text(local ? currentHash : version.parentHash),
         text(version.basePath), text(version.objectId), text(version.objectType),
         text(version.operatorName), text(version.comments.join(CommentSeparator)),
         text(QString::fromUtf8(version.sideFile)), int(version.rows.size()), text(version.origin),
         text(version.recordedAt)});
    if (!query)
        return failed();
    // Another writer took the same version in the meantime: one copy stays.
    if (!query->next())
        return {Outcome::Unchanged, {}};
    const qint64 versionId = query->value(0).toLongLong();
    query->finish();

    // The rows go in a few statements of many rows each, every value bound.
    for (qsizetype first = 0; first < version.rows.size(); first += RowsPerInsert) {
        const qsizetype count = std::min<qsizetype>(RowsPerInsert, version.rows.size() - first);
        QVariantList values{versionId, int(first)};
        values.reserve(2 + count * 2);
        for (qsizetype i = first; i < first + count; ++i) {
            const MeasurementRecord& row = version.rows[i];
            // The point is stored trimmed, matching the trimmed point that selectTests binds.
            values << text(row[RecordField::MeasPnt].trimmed()) << text(encodeRow(row));
        }
        if (!run(rowInsert(count), values))
            return failed();
    }
    // A test just added holds its id and date already.
    if (added
            ? !run(QStringLiteral("UPDATE tests SET current_version = ? WHERE id = ?"),
                   {versionId, testId})
            : !run(QStringLiteral("UPDATE tests SET current_version = ?, object_id = ?, "
                                  "test_date = ? WHERE id = ?"),
                   {versionId, text(version.objectId.trimmed()), dateValue(version.date), testId}))
        return failed();
    // Queued only when asked; push() always passes false.
    if (queueForPush &&
        !run(QStringLiteral("INSERT INTO push_queue (version_id) VALUES (?)"), {versionId}))
        return failed();
    // Added means the test had no current version; Updated means a new version replaced one.
    return {hadCurrent ? Outcome::Updated : Outcome::Added, {}};
}

std::optional<QList<ListedTest>> HistoryArchive::list(const QString& objectId)
{
    // Lists each test once through its current version; the last column counts the test's heads.
    // For example, if v2 and v3 both have v1's hash as parent, the test has two heads and conflict
    // is true.
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    // A version nobody replaced is a head; two heads are two lines of saves of one test.
    QString sql = QStringLiteral(
        "SELECT t.object_id, v.object_type, t.test_date, v.operator_name, v.row_count, "
        "t.base_name, v.base_path, (SELECT count(*) FROM versions h WHERE h.test_id = t.id AND "
        "NOT EXISTS (SELECT 1 FROM versions c WHERE c.test_id = h.test_id AND "
        "c.parent_hash = h.hash)) FROM tests t JOIN versions v ON v.id = t.current_version");
    // An empty id lists every test of every object.
    if (!objectId.isEmpty())
        sql += QStringLiteral(" WHERE t.object_key = ?");
    sql += QStringLiteral(" ORDER BY t.object_key, t.test_date, t.base_name");
    query.prepare(sql);
    if (!objectId.isEmpty())
        query.addBindValue(test_version::objectKey(objectId));
    if (!query.exec()) {
        fail(Failure::Read, query.lastError().text());
        return std::nullopt;
    }
    QList<ListedTest> tests;
    while (query.next()) {
        ListedTest test;
        test.objectId = query.value(0).toString();
        test.objectType = query.value(1).toString();
        // A NULL date reads as an empty string and gives an invalid QDate.
        test.date = QDate::fromString(query.value(2).toString(), Qt::ISODate);
        test.operatorName = query.value(3).toString();
        test.rows = query.value(4).toInt();
        test.baseName = query.value(5).toString();
        test.basePath = query.value(6).toString();
        test.conflict = query.value(7).toInt() > 1;
        tests.append(test);
    }
    return tests;
}

std::optional<QStringList> HistoryArchive::objects()
{
    // The rows are ordered by key, then date, so the last row of each key is its latest dated test
    // and its object_id replaces the one kept. One id per key is returned, in key order.
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    // The id as most recently recorded stands for the object.
    if (!query.exec(QStringLiteral(
            "SELECT t.object_key, t.object_id FROM tests t ORDER BY t.object_key, t.test_date"))) {
        fail(Failure::Read, query.lastError().text());
        return std::nullopt;
    }
    QStringList keys;
    QStringList ids;
    while (query.next()) {
        const QString key = query.value(0).toString();
        if (!keys.isEmpty() && keys.last() == key) {
            ids.last() = query.value(1).toString();
            continue;
        }
        keys.append(key);
        ids.append(query.value(1).toString());
    }
    return ids;
}

// condition carries its own ORDER BY, which is why LIMIT is appended after it; a limit of 0 means
// no limit. versionIds runs parallel to tests, so the second phase loads each test's rows by
// index.
std::optional<QList<ArchivedTest>> HistoryArchive::selectTests(const QString& condition,
                                                               const QVariantList& values,
                                                               const QString& point, int limit)
{
    // The tests first (few), then each one's rows through the index by version and point.
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    QString sql = QStringLiteral("SELECT t.current_version, t.object_id, t.base_name, t.test_date, "
                                 "v.base_path, v.side_file FROM tests t JOIN versions v ON "
                                 "v.id = t.current_version WHERE ") +
                  condition;
    if (limit > 0)
        sql += QStringLiteral(" LIMIT %1").arg(limit);
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        fail(Failure::Read, query.lastError().text());
        return std::nullopt;
    }
    QList<qint64> versionIds;
    QList<ArchivedTest> tests;
    while (query.next()) {
        versionIds.append(query.value(0).toLongLong());
        ArchivedTest test;
        test.objectId = query.value(1).toString();
        test.baseName = query.value(2).toString();
        test.date = QDate::fromString(query.value(3).toString(), Qt::ISODate);
        test.basePath = query.value(4).toString();
        // Side files are stored as UTF-8 text and turned back into bytes here.
        test.sideFile = query.value(5).toString().toUtf8();
        tests.append(test);
    }
    QSqlQuery rows(db_);
    rows.setForwardOnly(true);
    rows.prepare(
        point.isEmpty()
            ? QStringLiteral("SELECT fields FROM rows WHERE version_id = ? ORDER BY position")
            : QStringLiteral("SELECT fields FROM rows WHERE version_id = ? AND point = ? "
                             "ORDER BY position"));
    // One prepared row query runs once per test with its values bound anew. A non-empty point
    // keeps only the rows with that trimmed point.
    for (qsizetype i = 0; i < tests.size(); ++i) {
        rows.addBindValue(versionIds[i]);
        if (!point.isEmpty())
            rows.addBindValue(point.trimmed());
        // One failed row read fails the whole result, with no partial list.
        if (!rows.exec()) {
            fail(Failure::Read, rows.lastError().text());
            return std::nullopt;
        }
        while (rows.next())
            tests[i].rows.append(decodeRow(rows.value(0).toString()));
    }
    return tests;
}

std::optional<QList<ArchivedTest>> HistoryArchive::tests(const QString& objectId,
                                                         const QString& point)
{
    // Every test of the object, oldest first, with all its rows or only those of one point.
    return selectTests(QStringLiteral("t.object_key = ? ORDER BY t.test_date, t.base_name"),
                       {test_version::objectKey(objectId)}, point, 0);
}

std::optional<bool> HistoryArchive::holds(const QString& objectId)
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT count(*) FROM tests WHERE object_key = ?"));
    query.addBindValue(test_version::objectKey(objectId));
    if (!query.exec() || !query.next()) {
        fail(Failure::Read, query.lastError().text());
        return std::nullopt;
    }
    // An empty optional means a read failure, not that the object is absent.
    return query.value(0).toLongLong() > 0;
}

std::optional<std::optional<ArchivedTest>> HistoryArchive::previous(const QString& objectId,
                                                                    QDate date)
{
    // test_date < ? is strict, so a test on the given date is not its own predecessor, and tests
    // without a date never match. ISO dates compare as text in date order. Among equal dates the
    // last base name wins.
    const auto found = selectTests(
        QStringLiteral("t.object_key = ? AND t.test_date < ? ORDER BY t.test_date DESC, "
                       "t.base_name DESC"),
        {test_version::objectKey(objectId), date.toString(Qt::ISODate)}, {}, 1);
    if (!found)
        return std::nullopt;
    // The outer optional is empty on a read failure, the inner one when there is no earlier test.
    return found->isEmpty() ? std::optional<ArchivedTest>() : found->first();
}

std::optional<std::optional<ArchivedTest>> HistoryArchive::first(const QString& objectId)
{
    // The earliest dated test; undated tests are skipped by the IS NOT NULL test.
    const auto found = selectTests(
        QStringLiteral("t.object_key = ? AND t.test_date IS NOT NULL ORDER BY t.test_date, "
                       "t.base_name"),
        {test_version::objectKey(objectId)}, {}, 1);
    if (!found)
        return std::nullopt;
    return found->isEmpty() ? std::optional<ArchivedTest>() : found->first();
}

std::optional<QList<qint64>> HistoryArchive::queued()
{
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    // Ascending ids give the push order in which the versions were first stored.
    if (!query.exec(QStringLiteral("SELECT version_id FROM push_queue ORDER BY version_id"))) {
        fail(Failure::Read, query.lastError().text());
        return std::nullopt;
    }
    QList<qint64> ids;
    while (query.next())
        ids.append(query.value(0).toLongLong());
    return ids;
}

// Reads a version with its test's base name and date, then its rows in stored order. A missing id
// fails with its own message, as the driver gives no error text.
std::optional<TestVersion> HistoryArchive::version(qint64 id)
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral(
        "SELECT v.object_id, v.object_type, v.operator_name, t.base_name, v.base_path, "
        "t.test_date, v.comments, v.side_file, v.hash, v.parent_hash, v.origin, v.recorded_at "
        "FROM versions v JOIN tests t ON t.id = v.test_id WHERE v.id = ?"));
    query.addBindValue(id);
    if (!query.exec() || !query.next()) {
        const TextCatalogue tr(language_, "HistoryArchive");
        fail(Failure::Read, query.lastError().text().isEmpty() ? tr("no version %1").arg(id)
                                                               : query.lastError().text());
        return std::nullopt;
    }
    TestVersion version;
    version.objectId = query.value(0).toString();
    version.objectType = query.value(1).toString();
    version.operatorName = query.value(2).toString();
    version.baseName = query.value(3).toString();
    version.basePath = query.value(4).toString();
    version.date = QDate::fromString(query.value(5).toString(), Qt::ISODate);
    const QString comments = query.value(6).toString();
    // An empty text would split into one empty comment, so it is kept as no comments.
    if (!comments.isEmpty())
        version.comments = comments.split(CommentSeparator);
    version.sideFile = query.value(7).toString().toUtf8();
    version.hash = query.value(8).toString();
    version.parentHash = query.value(9).toString();
    version.origin = query.value(10).toString();
    version.recordedAt = query.value(11).toString();
    // The same query object is prepared again for the rows, once the version's own row has been
    // read.
    query.prepare(QStringLiteral("SELECT fields FROM rows WHERE version_id = ? ORDER BY position"));
    query.addBindValue(id);
    if (!query.exec()) {
        fail(Failure::Read, query.lastError().text());
        return std::nullopt;
    }
    while (query.next())
        version.rows.append(decodeRow(query.value(0).toString()));
    return version;
}

// All versions of one test, lowest id first. The ids are read through before any version is
// loaded, and one failed load fails the whole list.
std::optional<QList<TestVersion>> HistoryArchive::versions(const QString& objectId,
                                                           const QString& baseName)
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT v.id FROM versions v JOIN tests t ON t.id = v.test_id "
                                 "WHERE t.object_key = ? AND t.base_name = ? ORDER BY v.id"));
    query.addBindValue(test_version::objectKey(objectId));
    query.addBindValue(baseName);
    if (!query.exec()) {
        fail(Failure::Read, query.lastError().text());
        return std::nullopt;
    }
    QList<qint64> ids;
    while (query.next())
        ids.append(query.value(0).toLongLong());
    QList<TestVersion> found;
    for (const qint64 id : ids) {
        auto one = version(id);
        if (!one)
            return std::nullopt;
        found.append(*one);
    }
    return found;
}

// Runs outside any transaction. An id that is not queued deletes nothing and still counts as
// success.
bool HistoryArchive::dequeue(qint64 id)
{
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("DELETE FROM push_queue WHERE version_id = ?"));
    query.addBindValue(id);
    if (!query.exec())
        return fail(Failure::Written, query.lastError().text());
    return true;
}

// Moves an object's tests to a new id in one transaction and returns how many moved, 0 when none
// had the old key. If the new key already holds a test with the same base name, the UNIQUE
// constraint fails the update, and nothing moves.
std::optional<int> HistoryArchive::move(const QString& oldId, const QString& newId)
{
    if (isReadOnly()) {
        error_ = readOnlyNotice_;
        return std::nullopt;
    }
    if (!begin())
        return std::nullopt;
    QSqlQuery query(db_);
    query.prepare(
        QStringLiteral("UPDATE tests SET object_key = ?, object_id = ? WHERE object_key = ?"));
    query.addBindValue(test_version::objectKey(newId));
    query.addBindValue(newId.trimmed());
    query.addBindValue(test_version::objectKey(oldId));
    if (!query.exec()) {
        fail(Failure::Written, query.lastError().text());
        rollback();
        return std::nullopt;
    }
    // Read before commit, while the query still holds the update's count.
    const int moved = query.numRowsAffected();
    if (!commit())
        return std::nullopt;
    return moved;
}
