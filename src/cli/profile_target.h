#pragma once

#include "measurement/measurement_record.h"
#include "profile/journal_recovery.h"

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
// Takes in the unsaved rows a journal kept beside the profile (after a crash).
inline const QString RestoreFlag = QStringLiteral("--restore");

QString basePath(const CommandArguments& arguments);
// A profile named by its base path or its ".mvs" file.
QString baseFrom(QString path);
// Empty when the option is absent or names a base path; otherwise the problem in the language.
QString checkOption(const CommandArguments& arguments, int language);
// exit_code::Ok with the profile in lists, or exit_code::FileError with the reason printed.
// Unsaved rows journalled beside the profile are restored on top of it with restore; without
// it the command stops and says so, so they are never lost by a save. From then on every row
// inserted into lists is journalled.
// What became of the journal is in taken when given.
int load(CliSession& cli, const QString& basePath, ProfileLists& lists, bool restore,
         journal_recovery::Outcome* taken = nullptr);
// exit_code::Ok, or exit_code::FileError with the reason printed (the old files stay). A saved
// profile's journal is removed.
int save(CliSession& cli, const QString& basePath, const QStringList& comments,
         const QList<MeasurementRecord>& rows);

} // namespace profile_target
