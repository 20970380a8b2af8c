/*
 * Resolves the profile a command writes to and brings it into ProfileLists, ready for new rows.
 * load takes the session's profile lock, reads the files, checks that the comment and measurement
 * files open for writing, fills lists, settles any journal left beside the profile, and only then
 * starts journalling each new row. save writes the files and then removes the journal. A command
 * calls load before it adds any row and save afterwards, and the session must outlive lists,
 * because the journal's failure callback writes to it.
 */
#include "cli/profile_target.h"

#include "cli/cli_session.h"
#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/exit_codes.h"
#include "platform/text_catalogue.h"
#include "profile/journal_recovery.h"
#include "profile/profile_files.h"
#include "profile/profile_journal.h"
#include "profile/profile_lists.h"

#include <QFile>

namespace profile_target {

namespace {
// The files a command rewrites can be opened for writing (nothing is changed by trying).
QString unwritableFile(const ProfileFileNames& files)
{
    // Append places the position at the end, so nothing is truncated. The first file that fails
    // stops the loop with its name and Qt's error text, and the QFile closes when it leaves scope.
    for (const QString& name : {files.comments, files.measurements}) {
        QFile file(name);
        if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
            return file.fileName() + QStringLiteral(": ") + file.errorString();
    }
    return {};
}
} // namespace

QString baseFrom(QString path)
{
    // The match ignores case, so "obj.MVS" and "obj" both give "obj". Any other extension stays
    // part of the base.
    if (path.endsWith(profile_files::MeasurementExtension, Qt::CaseInsensitive))
        path.chop(profile_files::MeasurementExtension.size());
    return path;
}

QString basePath(const CommandArguments& arguments)
{
    return baseFrom(arguments.value(Option));
}

QString checkOption(const CommandArguments& arguments, int language)
{
    const TextCatalogue tr(language, "profile_target");
    // A value that is only the measurement extension becomes empty after baseFrom and is refused
    // too.
    if (arguments.has(Option) && basePath(arguments).isEmpty())
        return tr("--profile takes the base path of a profile");
    return {};
}

namespace {
// Restores what the journal beside the profile holds, or refuses to go on without restore.
int takeJournal(CliSession& cli, const QString& basePath, ProfileLists& lists, bool restore,
                journal_recovery::Outcome& outcome)
{
    const TextCatalogue tr(cli.language(), "profile_target");
    // The callback gives the same answer for any number of rows: take them all when restore is
    // set, otherwise decline.
    outcome = journal_recovery::take(lists, basePath, [restore](int) { return restore; });
    const QString journalFile = ProfileJournal::pathFor(basePath);
    // Each note is prefixed with the journal's path unless it already contains it, so every line
    // names the file.
    for (const Prompter::Message& note : outcome.notes(basePath, cli.language()))
        cli.errors << "zadud-cli: "
                   << (note.text.contains(journalFile)
                           ? note.text
                           : journalFile + QStringLiteral(": ") + note.text)
                   << Qt::endl;
    // declined arises only without restore, when rows were found. The files stay untouched so
    // those rows are not lost by a later save.
    if (outcome.declined)
        return cli.fail(exit_code::FileError,
                        tr("%1 unsaved measurements of this profile are kept in %2; take them "
                           "in with --restore, or delete that file to drop them")
                            .arg(outcome.found)
                            .arg(journalFile));
    // Rows would be added with nowhere safe to keep them until the save.
    if (!outcome.canFollow())
        return exit_code::FileError;
    if (outcome.restored)
        cli.errors
            << "zadud-cli: "
            << tr("restored %1 unsaved measurements from %2").arg(outcome.found).arg(journalFile)
            << Qt::endl;
    return exit_code::Ok;
}
} // namespace

int load(CliSession& cli, const QString& basePath, ProfileLists& lists, bool restore,
         journal_recovery::Outcome* taken)
{
    const TextCatalogue tr(cli.language(), "profile_target");
    // One writer at a time: a second one would write over the first one's rows on its save.
    if (!cli.profileLock.acquire(basePath))
        return cli.fail(exit_code::FileError,
                        tr("the profile %1 is being changed by %2; nothing was done")
                            .arg(basePath, cli.profileLock.holder()
                                               ? cli.profileLock.holder()->describe(cli.language())
                                               : tr("another program")));
    const profile_files::LoadResult profile =
        profile_files::loadProfileFiles(basePath, profile_files::OpenThreshold);
    if (profile.status == profile_files::LoadStatus::Refused)
        return cli.fail(
            exit_code::FileError,
            cli_texts::profileRefused(profile.refusal.problem(cli.language()), cli.language()));
    // Any status other than Loaded and Refused is reported as unreadable, naming the failed file.
    if (profile.status != profile_files::LoadStatus::Loaded)
        return cli.fail(exit_code::FileError,
                        cli_texts::profileUnreadable(basePath, basePath + profile.failedExtension,
                                                     cli.language()));
    // Writability is checked before lists are filled, so a read-only profile leaves lists empty
    // and the instrument untouched.
    if (const QString unwritable = unwritableFile(profile.files); !unwritable.isEmpty())
        return cli.fail(exit_code::FileError, tr("cannot write the profile: %1").arg(unwritable));
    lists.loadProfile(profile.content.comments, profile.content.rows);
    journal_recovery::Outcome outcome;
    const int status = takeJournal(cli, basePath, lists, restore, outcome);
    // The outcome is handed back even when takeJournal fails, so restore can still see lost or
    // refused rows.
    if (taken)
        *taken = outcome;
    if (status != exit_code::Ok)
        return status;
    // Journalling starts only after the journal has been settled. Rows the journal itself restored
    // are not written into it a second time.
    auto* journal = new ProfileJournal(&lists);
    // The note comes later, after this function has returned: the catalogue goes with it.
    journal_recovery::follow(*journal, lists, basePath, [&cli, tr](const QString& reason) {
        cli.errors << "zadud-cli: "
                   << tr("the journal cannot be written (%1); new rows are safe once the "
                         "profile is saved")
                          .arg(reason)
                   << Qt::endl;
    });
    return exit_code::Ok;
}

int save(CliSession& cli, const QString& basePath, const QStringList& comments,
         const QList<MeasurementRecord>& rows)
{
    const TextCatalogue tr(cli.language(), "profile_target");
    const profile_files::WriteResult written =
        profile_files::writeProfileData(basePath, comments, rows);
    // On failure the journal stays, so the rows it holds can still be restored later.
    if (!written.ok)
        return cli.fail(exit_code::FileError, tr("cannot write %1: %2 (the old file is unchanged)")
                                                  .arg(written.failedFile, written.reason));
    ProfileJournal::remove(basePath);
    // The session is told of each successful save of this base path.
    cli.recordSaved(basePath);
    return exit_code::Ok;
}

} // namespace profile_target
