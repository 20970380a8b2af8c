// Commands on a profile's assessment: its limits, pole groups and thresholds (kept in the side
// file next to the profile), the verdict of every row, and the comparison with the previous test.
#include "assessment/assessment_editor.h"
#include "assessment/assessment_settings.h"
#include "assessment/assessment_texts.h"
#include "assessment/measuring_points.h"
#include "assessment/previous_test.h"
#include "assessment/row_assessment.h"
#include "cli/assessment_output.h"
#include "cli/cli_session.h"
#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "platform/text_catalogue.h"
#include "profile/profile_files.h"

#include <QFile>

namespace assessment_commands {
namespace {

// Set, Default and Group take their values as positional words after BASE; the other value options
// carry their own value.
const QString Set = QStringLiteral("--set");
const QString Default = QStringLiteral("--default");
const QString Remove = QStringLiteral("--remove");
const QString Group = QStringLiteral("--group");
const QString Ungroup = QStringLiteral("--ungroup");
const QString Balance = QStringLiteral("--balance");
const QString Change = QStringLiteral("--change");
const QString Reference = QStringLiteral("--reference");
const QString Corrected = QStringLiteral("--corrected");
const QString AutoGroups = QStringLiteral("--auto-groups");
const QString MinCurrent = QStringLiteral("--min-current");
const QString Check = QStringLiteral("--check");

QString stripExtension(QString path)
{
    // The extension is matched without regard to case, so BASE may be given with or without it.
    if (path.endsWith(profile_files::MeasurementExtension, Qt::CaseInsensitive))
        path.chop(profile_files::MeasurementExtension.size());
    return path;
}

// The changes the options ask for, through the editor that owns the rules; the first refusal.
AssessmentEditor::Problem change(const CommandArguments& arguments, AssessmentEditor& editor)
{
    using Setting = assessment_rules::Setting;
    const QStringList& words = arguments.positional();
    AssessmentEditor::Problem problem;
    const auto take = [&problem](AssessmentEditor::Problem next) {
        if (!problem)
            problem = next;
    };
    if (arguments.has(Set))
        take(editor.setLimit(words[1], words[2], words[3]));
    if (arguments.has(Default))
        take(editor.setDefault(words[1], words[2]));
    if (arguments.has(Remove)) {
        // The word default, with any blanks around it, selects the default limit instead of a
        // point.
        if (arguments.value(Remove).trimmed() == QLatin1String("default"))
            editor.removeDefault();
        else
            editor.removeLimit(arguments.value(Remove));
    }
    if (arguments.has(Group))
        take(editor.setGroup(words[1], words[2]));
    if (arguments.has(Ungroup))
        editor.removeGroup(arguments.value(Ungroup));
    for (const auto& [option, setting] :
         {std::pair{Balance, Setting::Balance}, std::pair{Change, Setting::Change},
          std::pair{Reference, Setting::Reference}, std::pair{MinCurrent, Setting::MinimumCurrent}})
        if (arguments.has(option))
            take(editor.setNumber(setting, arguments.value(option)));
    if (arguments.has(Corrected))
        editor.setCheckCorrected(arguments.value(Corrected) == QLatin1String("on"));
    if (arguments.has(AutoGroups))
        editor.setAutoGroups(arguments.value(AutoGroups) == QLatin1String("on"));
    return problem;
}

// How many words after BASE each way of calling takes, and whether the values keep the rules
// (checked on empty settings, so a refusal comes before any file is looked at).
QString checkLimits(const CommandArguments& arguments, int language)
{
    const TextCatalogue tr(language, "assessment_commands");
    const int words = int(arguments.positional().size()) - 1;
    const int modes =
        int(arguments.has(Set)) + int(arguments.has(Default)) + int(arguments.has(Group));
    if (modes > 1)
        return tr("--set, --default and --group exclude each other");
    const int wanted = arguments.has(Set)                               ? 3
                       : arguments.has(Default) || arguments.has(Group) ? 2
                                                                        : 0;
    if (words != wanted)
        return arguments.has(Set)       ? tr("--set takes POINT VALUE UNIT")
               : arguments.has(Default) ? tr("--default takes VALUE UNIT")
               : arguments.has(Group)   ? tr("--group takes NAME \"POINT; POINT; ...\"")
                                        : tr("limits takes one profile");
    for (const QString& option : {Corrected, AutoGroups})
        if (arguments.has(option) && arguments.value(option) != QLatin1String("on") &&
            arguments.value(option) != QLatin1String("off"))
            return tr("%1 takes on or off").arg(option);
    // Rules that depend on the profile's own settings are checked again in limits, where a refusal
    // exits with the usage code before anything is written.
    AssessmentEditor scratch{AssessmentSettings{}};
    return change(arguments, scratch).text(language);
}

// The profile must be there (so a typing error leaves no stray side file).
bool profileExists(CliSession& cli, const QString& basePath)
{
    if (QFile::exists(findProfileFiles(basePath).measurements))
        return true;
    const TextCatalogue tr(cli.language(), "assessment_commands");
    cli.fail(exit_code::FileError, tr("no profile at %1").arg(basePath));
    return false;
}

bool changesSettings(const CommandArguments& arguments)
{
    for (const QString& option : {Set, Default, Remove, Group, Ungroup, Balance, Change, Reference,
                                  MinCurrent, Corrected, AutoGroups})
        if (arguments.has(option))
            return true;
    return false;
}

// A limit set for a point no row has is kept (limits are often set before measuring), but said,
// so a typing error shows.
void noteMissingRow(CliSession& cli, const QString& basePath, const QString& point)
{
    const profile_files::LoadResult loaded =
        profile_files::loadProfileFiles(basePath, profile_files::OpenThreshold);
    // A profile that cannot be loaded skips the note, since the limit is already saved.
    if (loaded.status != profile_files::LoadStatus::Loaded)
        return;
    const QStringList points = assessment::measuringPoints(loaded.content.rows);
    const TextCatalogue tr(cli.language(), "assessment_commands");
    if (!assessment::pointsWithoutRow({point}, points).isEmpty())
        cli.errors << "zadud-cli: "
                   << tr("no row of %1 has the point %2 yet").arg(basePath, point.trimmed())
                   << Qt::endl;
}

// Steps run in this order: the profile must exist, its settings load, changes apply and are saved,
// then the save is recorded and a missing row is noted. The settings are then printed, and with
// --check every row is checked. A refused change exits before the side file is touched.
int limits(CliSession& cli, const CommandArguments& arguments)
{
    const QString basePath = stripExtension(arguments.positional().first());
    if (!profileExists(cli, basePath))
        return exit_code::FileError;
    std::optional<AssessmentSettings> settings = assessment_output::loadSettings(cli, basePath);
    if (!settings)
        return exit_code::FileError;
    if (changesSettings(arguments)) {
        AssessmentEditor editor(*settings);
        if (const AssessmentEditor::Problem refused = change(arguments, editor))
            return cli.fail(exit_code::Usage, refused.text(cli.language()));
        *settings = editor.settings();
        if (const auto failed = side_file::save(basePath, *settings))
            return cli.fail(
                exit_code::FileError,
                cli_texts::cannotWrite(side_file::pathFor(basePath), *failed, cli.language()));
        // This runs only after a successful save.
        cli.recordSaved(basePath);
        if (arguments.has(Set))
            noteMissingRow(cli, basePath, arguments.positional()[1]);
    }
    assessment_output::printSettings(cli, *settings);
    if (!arguments.has(Check))
        return exit_code::Ok;
    // The check uses the settings just saved, not those read from the file before.
    return assessment_output::check(cli, basePath, *settings);
}

// An OLDBASE is read and used as given, with no same-object or date test. Without one, the
// session's previous-test source chooses.
int compare(CliSession& cli, const CommandArguments& arguments)
{
    const TextCatalogue tr(cli.language(), "assessment_commands");
    const QString basePath = stripExtension(arguments.positional().first());
    const auto rows = assessment_output::loadRows(cli, basePath);
    if (!rows)
        return exit_code::FileError;
    std::optional<PreviousTest> previous;
    if (arguments.positional().size() > 1) {
        const QString named = stripExtension(arguments.positional()[1]);
        previous = previous_test::read(named);
        if (!previous)
            return cli.fail(exit_code::FileError, tr("cannot read the profile %1").arg(named));
    } else {
        previous = previous_test::of(basePath, cli.previousTests());
    }
    // "previous=none" goes to standard output, the explanation to standard error, and the command
    // exits NotAssessed.
    if (!previous) {
        cli.out << "previous=none" << Qt::endl;
        cli.errors << "zadud-cli: "
                   << tr("no previous test of this object next to %1").arg(basePath) << Qt::endl;
        return exit_code::NotAssessed;
    }
    // Settings are loaded only once a previous test is found, so a missing previous test exits 7
    // even when the side file is unreadable.
    std::optional<AssessmentSettings> settings = assessment_output::loadSettings(cli, basePath);
    if (!settings)
        return exit_code::FileError;
    return assessment_output::compare(cli, *rows, *settings, *previous);
}

} // namespace
} // namespace assessment_commands

QList<Command> assessmentCommands()
{
    using namespace assessment_commands;
    // Each entry ties a command's name, usage line and help text to its handler. limits also gets
    // checkLimits, which validates its arguments against empty settings before any file is read.
    return {
        {"limits",
         "limits BASE [--set POINT VALUE UNIT | --default VALUE UNIT | --group NAME \"P1; P2\"] "
         "[--remove POINT|default] [--ungroup NAME] [--balance %] [--change %] [--reference C] "
         "[--min-current A|off] [--corrected on|off] [--auto-groups on|off] [--check]",
         "Shows or sets the profile's resistance limits (mOhm or uOhm), pole groups, thresholds "
         "(0 to 1000 %), reference temperature (-50 to 150 C) and minimum test current (up to "
         "600 A, off by default), kept in BASE.limits. Point names have at most 10 characters "
         "and are matched without regard to case; a value the side file would refuse exits 2. "
         "A limit for a point without a row is kept and noted on standard error, as are the "
         "side file's damaged lines (kept as written). --check also prints every row's "
         "verdict (with what could not be used), pole deviation and corrected value, limits of "
         "points no row has (no_row=) and points with a phase mark but no partner (ungrouped=); "
         "it exits 6 when a row fails its limit or its pole balance, else 7 when a verdict is "
         "unknown or no row could be assessed.",
         1,
         4,
         {Remove, Ungroup, Balance, Change, Reference, MinCurrent, Corrected, AutoGroups},
         {Set, Default, Group, Check},
         false,
         limits,
         checkLimits},
        {"compare",
         "compare BASE [OLDBASE]",
         "Prints each measuring point's value, the previous test's value and the change in "
         "percent against the previous test of the same object (the newest test of the same "
         "object id dated strictly before this one, in the test history or in the profile's "
         "folder) or against OLDBASE, using "
         "temperature-corrected values when both rows have one; \"rise\" marks a rise above "
         "the change threshold. Exits 6 on a rise, 7 when there is no previous test or nothing "
         "could be compared.",
         1,
         2,
         {},
         {},
         false,
         compare},
    };
}
