#pragma once

#include "measurement/measurement_record.h"

#include <QString>
#include <QStringList>

class CliSession;
class CommandArguments;
class ProfileLists;

// The profile a command adds rows to: --profile BASE (the ".mvs" may be given). It is read and
// checked to be writable before the instrument is touched, so rows never arrive with nowhere to
// go.
namespace profile_target {

inline const QString Option = QStringLiteral("--profile");

QString basePath(const CommandArguments& arguments);
// Empty when the option is absent or names a base path; otherwise the problem.
QString checkOption(const CommandArguments& arguments);
// exit_code::Ok with the profile in lists, or exit_code::FileError with the reason printed.
int load(CliSession& cli, const QString& basePath, ProfileLists& lists);
// exit_code::Ok, or exit_code::FileError with the reason printed (the old files stay).
int save(CliSession& cli, const QString& basePath, const QStringList& comments,
         const QList<MeasurementRecord>& rows);

} // namespace profile_target
