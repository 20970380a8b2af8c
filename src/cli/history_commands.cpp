// The test history: import, list, trend, report, sync and move.
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "context/app_context.h"
#include "context/settings_catalogue.h"
#include "history/history_archive.h"
#include "history/history_import.h"
#include "history/history_sync.h"
#include "history/history_trend.h"
#include "platform/clock.h"
#include "platform/language.h"
#include "platform/text_catalogue.h"
#include "profile/profile_files.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

// Standard output (one tab-separated line a profile or test, with the English status words
// added, updated, unchanged, unreadable, unrecorded, queued, moved, conflict, overdue) is read
// by scripts and stays English; the summaries and notes on standard error follow the language.
namespace history_commands {
namespace {

// The six subcommands, compared with the first positional word by checkHistory and by history.
const QString Import = QStringLiteral("import");
const QString List = QStringLiteral("list");
const QString Trend = QStringLiteral("trend");
const QString Report = QStringLiteral("report");
const QString Sync = QStringLiteral("sync");
const QString Move = QStringLiteral("move");

// Per subcommand: how many words may follow it, and the options it accepts.
struct Shape {
    QString name;
    int minimum;
    int maximum;
    QStringList options;
};

const QList<Shape>& shapes()
{
    // import's 100000 locations plus the subcommand word make up the 100001 positional words
    // allowed in the command's entry.
    static const QList<Shape> list{
        {Import, 1, 100000, {}},
        {List, 0, 0, {QStringLiteral("--object")}},
        {Trend, 1, 1, {QStringLiteral("--point"), QStringLiteral("--corrected")}},
        {Report, 0, 0, {QStringLiteral("--older-than")}},
        {Sync, 0, 0, {}},
        {Move, 2, 2, {}},
    };
    return list;
}

// Runs before any archive is opened. It checks the subcommand, its word count, its options, the
// --older-than number and move's new id, in that order, and stops at the first problem.
QString checkHistory(const CommandArguments& arguments, int language)
{
    const TextCatalogue tr(language, "history_commands");
    const QStringList& words = arguments.positional();
    const QString sub = words.value(0);
    const auto shape = std::find_if(shapes().begin(), shapes().end(),
                                    [&sub](const Shape& s) { return s.name == sub; });
    if (shape == shapes().end())
        return tr("history takes import, list, trend, report, sync or move");
    // The count leaves out the subcommand: "history move A" gives 1, below 2, and prints "usage:
    // zadud-cli history move OLD_ID NEW_ID"; for list, the empty tail leaves a space that trimmed
    // removes.
    const int count = int(words.size()) - 1;
    if (count < shape->minimum || count > shape->maximum)
        return tr("usage: zadud-cli history %1")
            .arg(sub + QLatin1Char(' ') +
                 (sub == Import  ? QStringLiteral("LOCATION...")
                  : sub == Trend ? QStringLiteral("ID [--point P] [--corrected]")
                  : sub == Move  ? QStringLiteral("OLD_ID NEW_ID")
                                 : QString()))
            .trimmed();
    // CommandArguments accepts every history option for every subcommand, so the per-subcommand
    // limits are checked here: "history list --point 3" is refused.
    for (const QString& option : {QStringLiteral("--object"), QStringLiteral("--point"),
                                  QStringLiteral("--corrected"), QStringLiteral("--older-than")})
        if (arguments.has(option) && !shape->options.contains(option))
            return tr("history %1 takes no %2").arg(sub, option);
    // "--older-than 0" and "--older-than x" are refused, so report can use toInt without checking
    // it again.
    if (arguments.has(QStringLiteral("--older-than"))) {
        bool ok = false;
        const int months = arguments.value(QStringLiteral("--older-than")).toInt(&ok);
        if (!ok || months < 1)
            return tr("--older-than takes a number of months from 1");
    }
    // words[2] exists because move's count was checked to be exactly 2; only the new id is checked
    // for blanks.
    if (sub == Move && words[2].trimmed().isEmpty())
        return tr("the new object id is empty");
    return {};
}

// The archive this run uses: --db, else the local one.
std::unique_ptr<HistoryArchive> openArchive(CliSession& session, int& status)
{
    QString error;
    const std::optional<ArchiveAddress> address = session.archiveAddress(&error);
    if (!address) {
        status = session.fail(exit_code::Usage, error);
        return nullptr;
    }
    std::unique_ptr<HistoryArchive> archive =
        HistoryArchive::open(*address, session.language(), &error);
    if (!archive) {
        status = session.fail(exit_code::FileError, error);
        return nullptr;
    }
    if (archive->isReadOnly())
        session.errors << "zadud-cli: " << archive->readOnlyNotice() << Qt::endl;
    return archive;
}

// The English status words of standard output; importProfiles indexes counts by int(outcome) and
// reports them as added, updated, unchanged in that order.
QString outcomeWord(HistoryArchive::Outcome outcome)
{
    switch (outcome) {
    case HistoryArchive::Outcome::Added: return QStringLiteral("added");
    case HistoryArchive::Outcome::Updated: return QStringLiteral("updated");
    case HistoryArchive::Outcome::Unchanged: return QStringLiteral("unchanged");
    }
    return {};
}

// Every profile under the locations (a folder, a base path or a measured-values file), sorted;
// a location that is not there is reported as it is.
QStringList profilesUnder(const QStringList& locations, QStringList& missing)
{
    QStringList bases;
    const auto isMeasurements = [](const QString& path) {
        return path.endsWith(profile_files::MeasurementExtension, Qt::CaseInsensitive);
    };
    const auto baseOf = [](const QString& path) {
        return path.left(path.size() - profile_files::MeasurementExtension.size());
    };
    for (const QString& location : locations) {
        const QFileInfo info(location);
        if (info.isDir()) {
            QStringList found;
            QDirIterator walk(location, QDir::Files, QDirIterator::Subdirectories);
            while (walk.hasNext()) {
                const QString path = walk.next();
                if (isMeasurements(path))
                    found.append(baseOf(path));
            }
            found.sort();
            bases += found;
        } else if (info.isFile() && isMeasurements(location)) {
            bases.append(baseOf(location));
        } else if (!findProfileFiles(location).isEmpty() &&
                   QFileInfo::exists(findProfileFiles(location).measurements)) {
            bases.append(location);
        } else {
            missing.append(location);
        }
    }
    bases.removeDuplicates();
    return bases;
}

int importProfiles(CliSession& session, const CommandArguments& arguments)
{
    const TextCatalogue tr(session.language(), "history_commands");
    int status = exit_code::Ok;
    const std::unique_ptr<HistoryArchive> archive = openArchive(session, status);
    if (!archive)
        return status;
    // Import needs to write; the read-only notice was already printed by openArchive.
    if (archive->isReadOnly())
        return exit_code::FileError;
    QString serverError;
    // A configured server sets the queue flag; its error text is not used here.
    const bool queue = session.serverAddress(&serverError).has_value();
    QStringList missing;
    const QStringList bases = profilesUnder(arguments.positional().mid(1), missing);
    int counts[3] = {0, 0, 0};
    int unreadable = 0;
    int unrecorded = 0;
    // Missing locations are listed first and count as unreadable, so they alone make the exit
    // status 4.
    for (const QString& location : missing) {
        session.out << "unreadable\t" << location << "\tno profile or folder of this name\n";
        ++unreadable;
    }
    // The listing is standard output, in English like the rest of it.
    qsizetype done = 0;
    history_import::recordProfiles(
        *archive, bases, queue, language::English, [&](const history_import::Step& step) {
            // done counts the callback's steps against the number of bases: "importing 3 of 10".
            session.progress(tr("importing %1 of %2").arg(++done).arg(bases.size()));
            if (step.unreadable) {
                session.out << "unreadable\t" << step.basePath << '\t' << step.problem << '\n';
                ++unreadable;
            } else if (!step.outcome) {
                session.out << "unrecorded\t" << step.basePath << '\t' << step.problem << '\n';
                ++unrecorded;
            } else {
                session.out << outcomeWord(*step.outcome) << '\t' << step.basePath << '\n';
                ++counts[int(*step.outcome)];
            }
        });
    // The progress line ends and standard output is flushed before the summary, so on a shared
    // terminal the listing comes before the summary on standard error.
    session.endProgress();
    session.out.flush();
    session.errors << tr("%1 added, %2 updated, %3 unchanged, %4 unreadable in %5")
                          .arg(counts[0])
                          .arg(counts[1])
                          .arg(counts[2])
                          .arg(unreadable)
                          .arg(archive->address().text())
                   << Qt::endl;
    // Unrecorded profiles also give exit 4, though the summary does not count them.
    return unreadable > 0 || unrecorded > 0 ? exit_code::FileError : exit_code::Ok;
}

QString dateText(QDate date)
{
    // An invalid date gives an empty field, so the tab-separated columns stay in place.
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

int listTests(CliSession& session, const CommandArguments& arguments)
{
    int status = exit_code::Ok;
    const std::unique_ptr<HistoryArchive> archive = openArchive(session, status);
    if (!archive)
        return status;
    // Without --object an empty string is passed on as it is.
    const auto tests = archive->list(arguments.value(QStringLiteral("--object")));
    if (!tests)
        return session.fail(exit_code::FileError, archive->error());
    for (const ListedTest& test : *tests) {
        session.out << test.objectId << '\t' << test.objectType << '\t' << dateText(test.date)
                    << '\t' << test.operatorName << '\t' << test.rows << '\t' << test.basePath;
        // Only a conflicting test has a seventh field.
        if (test.conflict)
            session.out << "\tconflict";
        session.out << '\n';
    }
    session.out.flush();
    return exit_code::Ok;
}

int trend(CliSession& session, const CommandArguments& arguments)
{
    int status = exit_code::Ok;
    const std::unique_ptr<HistoryArchive> archive = openArchive(session, status);
    if (!archive)
        return status;
    // Index 1 exists because checkHistory allowed exactly one id.
    const QString objectId = arguments.positional().at(1);
    const auto tests = archive->tests(objectId, arguments.value(QStringLiteral("--point")));
    if (!tests)
        return session.fail(exit_code::FileError, archive->error());
    const TextCatalogue tr(session.language(), "history_commands");
    // No tests is only a note; the exit status stays 0.
    if (tests->isEmpty())
        session.errors << "zadud-cli: " << tr("no tests of %1 in the test history").arg(objectId)
                       << Qt::endl;
    for (const history_trend::Line& line :
         history_trend::lines(*tests, arguments.has(QStringLiteral("--corrected"))))
        session.out << dateText(line.date) << '\t' << line.point << '\t' << line.value << '\t'
                    << line.unit << '\t' << line.current << '\t' << line.temperature << '\t'
                    << history_trend::correctedText(line) << '\t'
                    << history_trend::percentText(line.changePrevious) << '\t'
                    << history_trend::percentText(line.changeFirst) << '\n';
    session.out.flush();
    return exit_code::Ok;
}

int report(CliSession& session, const CommandArguments& arguments)
{
    int status = exit_code::Ok;
    const std::unique_ptr<HistoryArchive> archive = openArchive(session, status);
    if (!archive)
        return status;
    const auto objects = archive->objects();
    if (!objects)
        return session.fail(exit_code::FileError, archive->error());
    const bool checkAge = arguments.has(QStringLiteral("--older-than"));
    // The date a last test must reach: with --older-than 6, any object last tested more than six
    // months before today is marked. Without the option toInt gives 0, but checkAge keeps due
    // unused.
    const QDate due = session.app.clock.now().date().addMonths(
        -arguments.value(QStringLiteral("--older-than")).toInt());
    for (const QString& objectId : *objects) {
        // A failure on any object stops the report with exit 4, after the lines already printed.
        const auto tests = archive->tests(objectId);
        if (!tests)
            return session.fail(exit_code::FileError, archive->error());
        const history_trend::ObjectSummary summary = history_trend::summarize(*tests);
        session.out << objectId << '\t' << dateText(summary.lastDate) << '\t' << summary.tests
                    << '\t' << summary.verdict << '\t'
                    << history_trend::percentText(summary.risePrevious) << '\t'
                    << history_trend::percentText(summary.riseFirst);
        // An object without a valid last date counts as overdue.
        if (checkAge && (!summary.lastDate.isValid() || summary.lastDate < due))
            session.out << "\toverdue";
        session.out << '\n';
    }
    session.out.flush();
    return exit_code::Ok;
}

int sync(CliSession& session, const CommandArguments&)
{
    const TextCatalogue tr(session.language(), "history_commands");
    QString error;
    const auto server = session.serverAddress(&error);
    // A configured address that fails gives its own error; no server at all gives the settings
    // hint. Both are exit 2.
    if (!server)
        return session.fail(exit_code::Usage,
                            error.isEmpty()
                                ? tr("no history server is set ([History] Server in the settings)")
                                : error);
    int status = exit_code::Ok;
    const std::unique_ptr<HistoryArchive> local = openArchive(session, status);
    if (!local)
        return status;
    // The queue is read before the server is tried, so the waiting count can be told when the
    // server does not answer.
    const auto queued = local->queued();
    if (!queued)
        return session.fail(exit_code::FileError, local->error());
    std::unique_ptr<HistoryArchive> remote =
        HistoryArchive::open(*server, session.language(), &error);
    // No answer gives exit 3 with nothing pushed; the two lines are written here instead of
    // through session.fail.
    if (!remote) {
        session.errors << "zadud-cli: " << error << Qt::endl;
        session.errors << tr("%1 tests wait to be pushed").arg(queued->size()) << Qt::endl;
        return exit_code::NoAnswer;
    }
    if (remote->isReadOnly())
        return session.fail(exit_code::FileError, remote->readOnlyNotice());
    const history_sync::Result result =
        history_sync::pushQueue(*local, *remote, [&](const history_sync::Step& step) {
            if (step.outcome)
                session.out << outcomeWord(*step.outcome) << '\t' << step.baseName << '\t'
                            << server->text() << '\n';
            else
                session.out << "queued\t" << step.baseName << '\t' << step.error << '\n';
            // Flushed after every test, so a script sees each result as it is pushed.
            session.out.flush();
        });
    // A push that ended in an error counts one step fewer: 5 steps with an error give "4 pushed".
    session.errors << tr("%1 pushed to %2, %3 wait")
                          .arg(result.steps.size() - (result.error.isEmpty() ? 0 : 1))
                          .arg(server->text())
                          .arg(result.waiting)
                   << Qt::endl;
    // The error comes after the summary and gives exit 3.
    if (!result.error.isEmpty())
        return session.fail(exit_code::NoAnswer, result.error);
    return exit_code::Ok;
}

int move(CliSession& session, const CommandArguments& arguments)
{
    int status = exit_code::Ok;
    const std::unique_ptr<HistoryArchive> archive = openArchive(session, status);
    if (!archive)
        return status;
    const QString oldId = arguments.positional().at(1);
    const QString newId = arguments.positional().at(2);
    const auto moved = archive->move(oldId, newId);
    if (!moved)
        return session.fail(exit_code::FileError, archive->error());
    session.out << "moved\t" << *moved << '\t' << oldId << '\t' << newId << '\n';
    session.out.flush();
    const TextCatalogue tr(session.language(), "history_commands");
    // The first arg fills %1 with the count, the second fills %2 and %3 with the old and new ids.
    session.errors << tr("%1 tests of %2 are now tests of %3 in the test history; the profile "
                         "files are not touched")
                          .arg(*moved)
                          .arg(oldId, newId)
                   << Qt::endl;
    return exit_code::Ok;
}

// Anything that is not one of the first five subcommands is taken as move, which relies on
// checkHistory having allowed only the six names.
int history(CliSession& session, const CommandArguments& arguments)
{
    const QString sub = arguments.positional().at(0);
    if (sub == Import)
        return importProfiles(session, arguments);
    if (sub == List)
        return listTests(session, arguments);
    if (sub == Trend)
        return trend(session, arguments);
    if (sub == Report)
        return report(session, arguments);
    if (sub == Sync)
        return sync(session, arguments);
    return move(session, arguments);
}

} // namespace
} // namespace history_commands

// One entry with every history option and flag; checkHistory narrows them per subcommand, and
// needsLink is false, so no port is opened.
QList<Command> historyCommands()
{
    using namespace history_commands;
    return {
        {"history",
         "history import LOCATION... | list [--object ID] | trend ID [--point P] [--corrected] "
         "| report [--older-than MONTHS] | sync | move OLD_ID NEW_ID",
         "The test history (--db or the local archive), tab-separated. import records every "
         "profile under the locations (exit 4 when one is unreadable); list, trend and report "
         "show it; sync pushes the waiting tests to the server of the settings (exit 3 when it "
         "does not answer); move gives an object's tests another id in the archive only.",
         1,
         100001,
         {"--object", "--point", "--older-than"},
         {"--corrected"},
         false,
         history,
         checkHistory},
    };
}
