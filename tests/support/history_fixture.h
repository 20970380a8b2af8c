#pragma once

#include "assessment/assessment_settings.h"
#include "history/archive_address.h"
#include "postgres_server.h"
#include "profile/object_id.h"
#include "profile/profile_files.h"
#include "sample_record.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>
#include <optional>

// Profiles on disk and fresh archives, on SQLite or on a private PostgreSQL server. The
// server's suites skip only where its binaries are missing; with ZADUD_REQUIRE_POSTGRESQL set
// (CI on a machine that has them) they fail instead.
struct HistoryFixture {
    QTemporaryDir dir;
    std::unique_ptr<PostgresServer> server;

    // A row of a point with a value in µΩ.
    static MeasurementRecord row(const QString& point, double microohm)
    {
        MeasurementRecord r = record(1);
        r[RecordField::MeasPnt] = point;
        r[RecordField::Value] = QString::number(microohm, 'f', 2);
        r[RecordField::Unit] = QStringLiteral("uOhm");
        return r;
    }

    // Writes (or rewrites) a profile of the object in folder/<id>/; its base path.
    QString writeProfile(const QString& id, QDate date, const QList<MeasurementRecord>& rows,
                         const QString& folder = QStringLiteral("profiles"))
    {
        const QString objectFolder = dir.filePath(folder + QLatin1Char('/') + id);
        QDir().mkpath(objectFolder);
        const QString base = QDir(objectFolder).filePath(object_id::profileBaseName(id, date));
        if (!QFileInfo::exists(base + profile_files::HeaderExtension))
            profile_files::createProfileFiles(
                base, {id, QStringLiteral("Breaker"), QStringLiteral("Kim")});
        profile_files::writeProfileData(base, {QStringLiteral("a comment")}, rows);
        return base;
    }

    // Runs statements on the archive through a connection of its own, to prepare a fault or
    // look behind the archive; `answer` takes the last one's first value.
    static bool runSql(const ArchiveAddress& address, const QStringList& statements,
                       QVariant* answer = nullptr)
    {
        bool done = true;
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(address.isServer() ? "QPSQL" : "QSQLITE", "fault");
            db.setDatabaseName(address.isServer() ? address.database : address.path);
            db.setHostName(address.host);
            db.setPort(address.port);
            db.setUserName(address.user);
            done = db.open();
            QSqlQuery query(db);
            for (const QString& statement : statements)
                done = done && query.exec(statement);
            if (done && answer)
                *answer = query.next() ? query.value(0) : QVariant();
            query.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase("fault");
        return done;
    }

    // The archive refuses every row of the point "REFUSED" ("refused"): a test fails after its
    // test and version entries went in.
    static bool refuseRows(const ArchiveAddress& address)
    {
        if (!address.isServer())
            return runSql(address, {"CREATE TRIGGER refuse BEFORE INSERT ON rows WHEN "
                                    "NEW.point = 'REFUSED' BEGIN SELECT RAISE(ABORT, 'refused'); "
                                    "END"});
        return runSql(address,
                      {"CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF "
                       "NEW.point = 'REFUSED' THEN RAISE EXCEPTION 'refused'; END IF; RETURN "
                       "NEW; END $$",
                       "CREATE TRIGGER refuse BEFORE INSERT ON rows FOR EACH ROW EXECUTE "
                       "FUNCTION refuse()"});
    }

    std::optional<ArchiveAddress> fresh(const QString& backend)
    {
        if (backend == QLatin1String("sqlite"))
            return ArchiveAddress::file(
                dir.filePath(QUuid::createUuid().toString(QUuid::Id128) + ".sqlite"));
        if (!server)
            server = std::make_unique<PostgresServer>();
        if (server->missingBinaries()) {
            if (qEnvironmentVariableIsSet("ZADUD_REQUIRE_POSTGRESQL"))
                QTest::qFail("the PostgreSQL server binaries are missing", __FILE__, __LINE__);
            return std::nullopt;
        }
        if (!server->problem().isEmpty()) {
            QTest::qFail(qPrintable(server->problem()), __FILE__, __LINE__);
            return std::nullopt;
        }
        const QString database = server->createDatabase();
        if (database.isEmpty()) {
            QTest::qFail(qPrintable(server->problem()), __FILE__, __LINE__);
            return std::nullopt;
        }
        return ArchiveAddress::parse(server->address(database));
    }
};

inline void addBackends()
{
    QTest::addColumn<QString>("backend");
    QTest::newRow("sqlite") << QStringLiteral("sqlite");
    QTest::newRow("postgresql") << QStringLiteral("postgresql");
}

// A fresh archive of the row's backend, or the test function ends (skipped without a server).
#define FRESH_ARCHIVE(fixture, name)                                                               \
    QFETCH(QString, backend);                                                                      \
    const std::optional<ArchiveAddress> name = (fixture).fresh(backend);                           \
    if (!name) {                                                                                   \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
        QSKIP("the PostgreSQL server binaries are not installed: the server cases are skipped");   \
    }
