// Commands that work on test object profiles.
#include "assessment/taken_over_settings.h"
#include "cli/cli_session.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/profile_target.h"
#include "context/app_context.h"
#include "platform/clock.h"
#include "platform/text_catalogue.h"
#include "profile/folder_creation.h"
#include "profile/object_id.h"
#include "profile/profile_file_names.h"
#include "profile/profile_files.h"
#include "profile/profile_journal.h"
#include "profile/profile_lists.h"
#include "profile/profile_location.h"
#include "profile/storable_text.h"

#include <QDir>
#include <QFileInfo>

namespace profile_commands {
namespace {

// The limit applies to id, type and operator alike and counts QString units.
constexpr int HeaderFieldLength = 30;

// Returns the first problem found, or an empty text when the arguments are acceptable. The order
// is: required options, lengths, storable characters, a valid id, then the date. An id that is
// both too long and holds a refused character gets only the length message.
QString checkNewProfile(const CommandArguments& arguments, int language)
{
    const TextCatalogue tr(language, "profile_commands");
    const QString id = arguments.value(QStringLiteral("--id"));
    // An empty value counts as missing, so an empty --id is refused like an absent one.
    if (arguments.value(QStringLiteral("--folder")).isEmpty() || id.isEmpty())
        return tr("new-profile needs --folder and --id");
    // An absent --type or --operator reads as empty and passes both loops.
    for (const char* option : {"--id", "--type", "--operator"})
        if (arguments.value(QString::fromLatin1(option)).size() > HeaderFieldLength)
            return tr("id, type and operator take at most %1 characters").arg(HeaderFieldLength);
    for (const char* option : {"--id", "--type", "--operator"}) {
        const QStringList refused =
            storable_text::unstorableCharacters(arguments.value(QString::fromLatin1(option)));
        if (!refused.isEmpty())
            return storable_text::refusalText(refused, language);
    }
    if (!object_id::isValid(id))
        return tr("the object id %1 is no valid folder name").arg(id);
    // --date is checked only when given. A day that does not exist in its month fails the ISO
    // parse and is refused.
    if (arguments.has(QStringLiteral("--date")) &&
        !QDate::fromString(arguments.value(QStringLiteral("--date")), Qt::ISODate).isValid())
        return tr("--date takes YYYY-MM-DD");
    return {};
}

int newProfile(CliSession& session, const CommandArguments& arguments)
{
    const TextCatalogue tr(session.language(), "profile_commands");
    const QString folder = arguments.value(QStringLiteral("--folder"));
    const QString id = arguments.value(QStringLiteral("--id"));
    const ProfileHeader header{id, arguments.value(QStringLiteral("--type")),
                               arguments.value(QStringLiteral("--operator"))};
    // Today's date comes from the app clock unless --date overrides it. checkNewProfile has
    // already proved that value parses.
    QDate created = session.app.clock.now().date();
    if (arguments.has(QStringLiteral("--date")))
        created = QDate::fromString(arguments.value(QStringLiteral("--date")), Qt::ISODate);

    // A folder named on the command line is made when it is missing, as command-line tools do.
    if (!QDir().mkpath(folder))
        return session.fail(exit_code::FileError, tr("cannot create the folder %1").arg(folder));
    // AlreadyExists is accepted, so a second profile of the same object, made on another day, goes
    // into the existing folder.
    switch (createProfileFolder(folder, id)) {
    case dialog_status::Ok:
    case dialog_status::AlreadyExists: break;
    case dialog_status::BadFileName:
        return session.fail(exit_code::Usage,
                            tr("the object id %1 is no valid folder name").arg(id));
    case dialog_status::PathNotFound:
        return session.fail(exit_code::FileError, tr("the folder %1 does not exist").arg(folder));
    // Every status not listed above is reported as the object folder that could not be created.
    default:
        return session.fail(exit_code::FileError,
                            tr("cannot create the folder %1").arg(QDir(folder).filePath(id)));
    }

    // The file name comes from the id and the date, so two profiles of one object on the same day
    // share a base path.
    const QString basePath =
        QDir(QDir(folder).filePath(id)).filePath(object_id::profileBaseName(id, created));
    const ProfileFileNames found = findProfileFiles(basePath);
    // A profile counts as present when its header or measurement file exists. A comments file on
    // its own does not block.
    const bool exists = QFileInfo::exists(found.header) || QFileInfo::exists(found.measurements);
    if (exists && !arguments.has(QStringLiteral("--overwrite")))
        return session.fail(
            exit_code::FileError,
            tr("the profile %1 exists already (--overwrite replaces it)").arg(basePath));
    const profile_files::WriteResult written = profile_files::createProfileFiles(basePath, header);
    if (!written.ok)
        return session.fail(
            exit_code::FileError,
            cli_texts::cannotWrite(written.failedFile, written.reason, session.language()));
    // The base path is printed before the take-over. A script therefore gets it even when the
    // limits fail, because take-over problems go only to standard error and the exit stays Ok.
    session.out << QDir::toNativeSeparators(basePath) << Qt::endl;
    // taken.from is non-empty only when an earlier test supplied limits, groups and thresholds.
    const taken_over_settings::Result taken = taken_over_settings::takeOver(basePath);
    if (!taken.from.isEmpty())
        session.errors << "zadud-cli: "
                       << tr("limits, groups and thresholds taken over from %1")
                              .arg(QDir::toNativeSeparators(taken.from))
                       << Qt::endl;
    if (taken.error)
        session.errors << "zadud-cli: " << tr("limits not taken over: %1").arg(*taken.error)
                       << Qt::endl;
    return exit_code::Ok;
}

// Takes the unsaved rows of a journal into the profile and saves it, without the instrument.
int restoreProfile(CliSession& session, const CommandArguments& arguments)
{
    // A path ending in the measurement extension is accepted as well.
    const QString basePath = profile_target::baseFrom(arguments.positional().value(0));
    ProfileLists lists(session.app.state.language);
    journal_recovery::Outcome journal;
    // restore is true, so journalled rows are added to lists instead of stopping the command. The
    // journal's outcome is kept for the exit code below.
    if (const int status = profile_target::load(session, basePath, lists, true, &journal);
        status != exit_code::Ok)
        return status;
    // The files are read a second time to count their rows. If the files hold 10 rows and lists
    // hold 13 after load, this prints restored=3.
    const qsizetype before =
        profile_files::loadProfileFiles(basePath, profile_files::OpenThreshold).content.rows.size();
    const qsizetype restored = lists.measurementRecords().size() - before;
    // save also removes the journal, but only once the files are written.
    if (lists.dataChanged()) {
        if (const int status = profile_target::save(session, basePath, lists.commentLines(),
                                                    lists.measurementRecords());
            status != exit_code::Ok)
            return status;
    } else {
        // Nothing unsaved was in it: the rows it kept are in the files.
        ProfileJournal::remove(basePath);
    }
    session.out << "restored=" << restored << Qt::endl;
    // A part of the journal stayed behind (the notes said which): the script learns it.
    const bool partly = journal.foreign || journal.lostRows > 0 || !journal.refusedRows.isEmpty();
    return partly ? exit_code::FileError : exit_code::Ok;
}

} // namespace
} // namespace profile_commands

QList<Command> profileCommands()
{
    using namespace profile_commands;
    return {
        {"new-profile",
         "new-profile --folder DIR --id ID [--type T] [--operator O] [--date YYYY-MM-DD] "
         "[--overwrite]",
         "Creates a profile in DIR/ID like the new-profile dialogs and prints its base path. A "
         "profile of that day is replaced only with --overwrite. When the object was tested "
         "before, the new profile starts with that test's limits, groups and thresholds (said "
         "on standard error).",
         0,
         0,
         {"--folder", "--id", "--type", "--operator", "--date"},
         {"--overwrite"},
         false,
         newProfile,
         checkNewProfile},
        {"restore",
         "restore BASE",
         "Takes the measurements a crash left unsaved beside the profile BASE (its journal) into "
         "the profile and saves it, without the instrument; prints restored=N. A journal of "
         "other contents is moved aside to BASE.journal.<date-time>. Exit 4 when a part of the "
         "journal could not be taken in (it is kept, and the message says where).",
         1,
         1,
         {},
         {},
         false,
         restoreProfile},
    };
}
