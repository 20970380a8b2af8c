#include "history/archive_schema.h"

namespace archive_schema {

QStringList migration(int to, bool server)
{
    const QString key = server ? QStringLiteral("BIGSERIAL PRIMARY KEY")
                               : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    const QString reference = server ? QStringLiteral("BIGINT") : QStringLiteral("INTEGER");
    switch (to) {
    case 1:
        return {
            QStringLiteral(
                "CREATE TABLE archive_info (name TEXT PRIMARY KEY, value TEXT NOT NULL)"),
            // A test: an object (compared by its key: trimmed, without regard to case) and a
            // base name. current_version is the version recorded or pushed last.
            QStringLiteral("CREATE TABLE tests (id %1, object_key TEXT NOT NULL, "
                           "object_id TEXT NOT NULL, base_name TEXT NOT NULL, test_date TEXT, "
                           "current_version %2, UNIQUE (object_key, base_name))")
                .arg(key, reference),
            QStringLiteral("CREATE INDEX tests_by_object ON tests (object_key, test_date)"),
            // A version: the hash of its files; parent_hash the version it replaced where it
            // was recorded (two versions nobody replaced are a conflict).
            QStringLiteral(
                "CREATE TABLE versions (id %1, test_id %2 NOT NULL REFERENCES tests (id), "
                "hash TEXT NOT NULL, parent_hash TEXT NOT NULL, base_path TEXT NOT NULL, "
                "object_id TEXT NOT NULL, object_type TEXT NOT NULL, "
                "operator_name TEXT NOT NULL, comments TEXT NOT NULL, "
                "side_file TEXT NOT NULL, row_count INTEGER NOT NULL, "
                "origin TEXT NOT NULL, recorded_at TEXT NOT NULL, "
                "UNIQUE (test_id, hash))")
                .arg(key, reference),
            // A row: its nineteen fields joined by the unit separator; the point for the trend.
            QStringLiteral("CREATE TABLE rows (version_id %1 NOT NULL REFERENCES versions (id), "
                           "position INTEGER NOT NULL, point TEXT NOT NULL, fields TEXT NOT NULL, "
                           "PRIMARY KEY (version_id, position))")
                .arg(reference),
            QStringLiteral("CREATE INDEX rows_by_point ON rows (version_id, point)"),
            // The versions recorded here that wait to be pushed to the team's server.
            QStringLiteral("CREATE TABLE push_queue (version_id %1 PRIMARY KEY "
                           "REFERENCES versions (id))")
                .arg(reference),
        };
    default: return {};
    }
}

} // namespace archive_schema
