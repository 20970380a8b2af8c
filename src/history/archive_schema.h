#pragma once

#include <QStringList>

// The archive's tables, by schema version. Each step takes an archive from the version before
// it to its own; an archive records the version it has in `archive_info`.
namespace archive_schema {

inline constexpr int CurrentVersion = 1;

// The statements that take an archive from version `to - 1` to `to`, for SQLite or PostgreSQL.
QStringList migration(int to, bool server);

} // namespace archive_schema
